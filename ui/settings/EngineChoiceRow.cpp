#include "ui/settings/EngineChoiceRow.h"

#include "look/Palette.h"
#include "platform/language/Text.h"
#include "ui/design/Components.h"
#include "ui/design/Decoration.h"
#include "ui/design/Fonts.h"
#include "ui/design/SettingsRows.h"
#include "ui/design/Symbols.h"
#include "ui/design/Text.h"
#include "ui/settings/SettingsStyle.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace tq {

namespace {
QString symbolFor(EngineKind kind)
{
    switch (kind) {
    case EngineKind::builtIn: return QStringLiteral("cpu");
    case EngineKind::apple: return QStringLiteral("apple.intelligence");
    case EngineKind::ollama: return QStringLiteral("shippingbox");
    case EngineKind::openAI: return QStringLiteral("server.rack");
    }
    return QStringLiteral("cpu");
}
} // namespace

EngineChoiceRow::EngineChoiceRow(EngineKind kind, MotionContext& motion, QWidget* parent)
    : EngineChoiceButton(parent), kind_(kind)
{
    setCursor(Qt::PointingHandCursor);
    markSelectable(this); // one engine of several: selected or not, heard once with its status
    setCheckable(true);
    setAccessibleName(title(kind));
    setAccessibleDescription(detail(kind));
    setFocusPolicy(Qt::StrongFocus);
    // Narrower than its one-line texts where the pane is: the detail wraps.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(12);
    symbol_ = new SymbolView(symbolFor(kind), 17, palette::paperDim(), this);
    symbol_->setFixedWidth(24); // the symbols of all rows share one column
    row->addWidget(symbol_, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(makeLabel(title(kind), fonts::font(fonts::Role::body, QFont::Medium), palette::paper(), false, this));
    column->addWidget(makeLabel(detail(kind), fonts::Role::callout, palette::paperDim(), true, this));
    status_ = new StatusLine(motion, this);
    column->addWidget(status_);
    row->addLayout(column, 1);
    mark_ = new SymbolView(QStringLiteral("circle"), 17, palette::withOpacity(palette::paperDim(), 0.6), this);
    row->addWidget(mark_, 0, Qt::AlignTop);
    for (QWidget* child : findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Inside a button a label would take the button's text role (dark on ink).
    for (QLabel* label : findChildren<QLabel*>())
        label->setForegroundRole(QPalette::WindowText);
}

void EngineChoiceRow::setSelected(bool selected)
{
    // A click checks the row before the choice reaches here: the event follows the choice.
    const bool changed = selected != selected_;
    selected_ = selected;
    symbol_->setSymbol(symbolFor(kind_), selected ? palette::gold() : palette::paperDim());
    mark_->setSymbol(selected ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"),
                     selected ? palette::gold() : palette::withOpacity(palette::paperDim(), 0.6));
    setChecked(selected);
    if (changed)
        selectionChanged(this);
}

void EngineChoiceRow::paintEvent(QPaintEvent*)
{
    if (!underMouse() && !hasFocus())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(hasFocus() ? QPen(palette::withOpacity(palette::gold(), 0.6), 1) : Qt::NoPen);
    p.setBrush(QColor::fromRgbF(1, 1, 1, 0.04f));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

} // namespace tq
