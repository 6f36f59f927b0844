#include "ui/design/Decoration.h"

#include "ui/design/Formatters.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QLabel>
#include <QScrollBar>
#include <QWidget>

namespace tq {

namespace {
const char* kProperty = "tqDecorative";

class DecorationAccessible final : public QAccessibleWidget {
public:
    explicit DecorationAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.focusable = false;
        return s;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

const char* kGroupRole = "tqGroupRole";

// One element for a whole group: its name speaks for the children, which stay out of the tree.
class GroupAccessible final : public QAccessibleWidget {
public:
    GroupAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

const char* kSelectable = "tqSelectable";

// One element for a choice card: its name and description speak for the labels inside, and
// what those labels add (a status line) follows the description.
class SelectableAccessible final : public QAccessibleWidget {
public:
    SelectableAccessible(QAbstractButton* b, QAccessible::Role role) : QAccessibleWidget(b, role) {}
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty())
            return button()->text();
        if (t != QAccessible::Description)
            return own;
        const QString name = QAccessibleWidget::text(QAccessible::Name);
        QStringList parts{own};
        for (QWidget* w : widget()->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(widget()) || isDecorative(w))
                continue;
            QString said = w->accessibleName();
            if (said.isEmpty())
                if (auto* label = qobject_cast<QLabel*>(w))
                    said = label->text();
            if (!said.isEmpty() && said != name && !parts.contains(said))
                parts << said;
        }
        return spokenParts(parts);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // A radio button says its choice by its checked state, a card by being selected.
        const bool radio = role() == QAccessible::RadioButton;
        s.checkable = radio;
        s.checked = radio && button()->isChecked();
        s.selectable = !radio;
        s.selected = !radio && button()->isChecked();
        return s;
    }
    QStringList actionNames() const override { return {QAccessibleActionInterface::pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == QAccessibleActionInterface::pressAction() && button()->isEnabled())
            button()->click();
    }
};

// A scroll area as the toolkit presents it (its viewport, its shown scroll bars, its corner),
// whose children are given by index only within their count: a scroll bar that hides between
// a screen reader's count and its question is read past the end of the list otherwise, and the
// program crashes.
class ScrollAreaAccessible final : public QAccessibleWidget {
public:
    explicit ScrollAreaAccessible(QAbstractScrollArea* area) : QAccessibleWidget(area, QAccessible::Client) {}
    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QWidgetList list = children();
        return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(children().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    QWidgetList children() const
    {
        QWidgetList list;
        const auto* area = static_cast<const QAbstractScrollArea*>(widget());
        if (!area)
            return list;
        if (QWidget* viewport = area->viewport())
            list << viewport;
        for (const QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
            if (bar && bar->isVisible() && bar->parentWidget())
                list << bar->parentWidget();
        if (QWidget* corner = area->cornerWidget(); corner && corner->isVisible())
            list << corner;
        return list;
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (object->property(kProperty).toBool())
        return new DecorationAccessible(widget);
    if (const QVariant selectable = object->property(kSelectable); selectable.isValid())
        if (auto* b = qobject_cast<QAbstractButton*>(object))
            return new SelectableAccessible(b, QAccessible::Role(selectable.toInt()));
    const QVariant group = object->property(kGroupRole);
    if (group.isValid())
        return new GroupAccessible(widget, QAccessible::Role(group.toInt()));
    // Asked class by class from the object's own up: item views and text editors are met
    // by their own classes first.
    if (className == QLatin1String("QScrollArea") || className == QLatin1String("QAbstractScrollArea"))
        return new ScrollAreaAccessible(static_cast<QAbstractScrollArea*>(widget));
    return nullptr;
}

void installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}
} // namespace

void markDecorative(QWidget* widget)
{
    installFactory();
    widget->setProperty(kProperty, true);
}

void groupForAccessibility(QWidget* group, const QString& name, QAccessible::Role role)
{
    installFactory();
    group->setProperty(kGroupRole, int(role));
    group->setAccessibleName(name);
}

void guardScrollAreas() { installFactory(); }

void markSelectable(QAbstractButton* button, QAccessible::Role role)
{
    installFactory();
    button->setProperty(kSelectable, int(role));
}

void selectionChanged(QAbstractButton* button)
{
    if (button->property(kSelectable).toInt() == int(QAccessible::RadioButton)) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(button, changed);
        QAccessible::updateAccessibility(&event);
        return;
    }
    // The bridge tells a change of the selected state from a selection event only.
    QAccessibleEvent event(button, button->isChecked() ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    QAccessible::updateAccessibility(&event);
}

bool isDecorative(const QWidget* widget)
{
    return widget->property(kProperty).toBool();
}

} // namespace tq
