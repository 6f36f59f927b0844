#pragma once
// Which texts of a shown window the reader does not see whole: a label or button whose text is
// cut with "…" or runs past the control, a control that runs past its parent, and a page wider
// than a scroll area that does not scroll sideways. Give it a window after show(); it renders
// the window once, so that texts drawn by hand say whether they were cut.

#include "ui/design/Text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>

namespace tq::testing {

inline QString shownText(const QWidget* w)
{
    if (const auto* e = qobject_cast<const ElidedLabel*>(w))
        return e->fullText();
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    return w->accessibleName();
}

inline QString fitName(const QWidget* w)
{
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += QLatin1Char('#') + w->objectName();
    return name + QStringLiteral(" \"") + shownText(w).simplified() + QLatin1Char('"');
}

inline bool carriesText(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return !l->text().trimmed().isEmpty() && l->pixmap().isNull();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return !b->text().trimmed().isEmpty();
    return textCut(w);
}

// Why `w`'s own text is not seen whole, or empty.
inline QString cutOf(const QWidget* w)
{
    if (textCut(w))
        return QStringLiteral("cut with …");
    if (const auto* e = qobject_cast<const ElidedLabel*>(w)) {
        QString shown = e->text(), full = e->fullText();
        shown.remove(QRegularExpression(QStringLiteral("\\s")));
        full.remove(QRegularExpression(QStringLiteral("\\s")));
        return shown == full ? QString() : QStringLiteral("cut with …");
    }
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->wordWrap()) {
            return l->heightForWidth(l->width()) > l->height() + 1 ? QStringLiteral("wrapped lines cut at the bottom")
                                                                   : QString();
        }
        return l->minimumSizeHint().width() > l->width() + 1 ? QStringLiteral("runs past its control") : QString();
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->minimumSizeHint().width() > b->width() + 1 ? QStringLiteral("runs past its control") : QString();
    return {};
}

inline bool inScrolledPage(const QWidget* w)
{
    return w->parentWidget() && qobject_cast<const QAbstractScrollArea*>(w->parentWidget()->parentWidget()) &&
           w->parentWidget() == static_cast<const QAbstractScrollArea*>(w->parentWidget()->parentWidget())->viewport();
}

// One line per fault: "<window>: <widget> "<text>": <why>".
inline QStringList textFitFaults(QWidget* window, const QString& windowName)
{
    QStringList faults;
    if (!window)
        return {windowName + QStringLiteral(": not shown")};
    QCoreApplication::processEvents();
    (void)window->grab(); // texts drawn by hand say whether they were cut as they paint
    const QRect inWindow = window->rect().adjusted(-1, -1, 1, 1);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->width() <= 0 || w->height() <= 0)
            continue;
        if (auto* area = qobject_cast<QScrollArea*>(w); area && area->widget() &&
            area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
            area->widget()->width() > area->viewport()->width() + 1) {
            // Named by the widest thing on it.
            const QWidget* widest = area->widget();
            int widestWidth = 0;
            for (const QWidget* c : area->widget()->findChildren<QWidget*>())
                if (c->isVisibleTo(area->widget()) && c->minimumSizeHint().width() > widestWidth && carriesText(c)) {
                    widest = c;
                    widestWidth = c->minimumSizeHint().width();
                }
            faults << QStringLiteral("%1: the page is %3 px wide in a view of %4 px that does not scroll sideways (%2 needs %5 px)")
                          .arg(windowName, fitName(widest))
                          .arg(area->widget()->width())
                          .arg(area->viewport()->width())
                          .arg(widestWidth);
        }
        if (!carriesText(w))
            continue;
        if (const QString why = cutOf(w); !why.isEmpty())
            faults << QStringLiteral("%1: %2: %3").arg(windowName, fitName(w), why);
        const QWidget* parent = w->parentWidget();
        if (parent && !inScrolledPage(w) && !parent->rect().adjusted(-1, -1, 1, 1).contains(w->geometry()))
            faults << QStringLiteral("%1: %2: runs past %3").arg(windowName, fitName(w), fitName(parent));
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        bool scrolled = false;
        for (const QWidget* a = w->parentWidget(); a && a != window && !scrolled; a = a->parentWidget())
            scrolled = inScrolledPage(a);
        if (!scrolled && !inWindow.contains(r))
            faults << QStringLiteral("%1: %2: clipped by the window").arg(windowName, fitName(w));
    }
    return faults;
}

} // namespace tq::testing
