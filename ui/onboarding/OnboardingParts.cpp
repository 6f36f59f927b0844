#include "ui/onboarding/OnboardingParts.h"

#include "look/Palette.h"
#include "platform/language/Text.h"
#include "platform/x11/TrayHost.h"
#include "ui/design/Buttons.h"
#include "ui/design/Components.h"
#include "ui/design/Decoration.h"
#include "ui/design/Fonts.h"
#include "ui/design/Symbols.h"
#include "ui/design/Text.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cstdlib>

namespace tq {

StepHeader::StepHeader(const QString& title, const QString& detail, QWidget* parent) : QWidget(parent)
{
    auto* column = bareColumn(this, 10);
    auto* t = makeLabel(title, fonts::system(28, QFont::DemiBold), palette::paper(), true, this);
    t->setAccessibleName(title);
    t->setObjectName(QStringLiteral("stepTitle"));
    column->addWidget(t);
    column->addWidget(makeLabel(detail, fonts::Role::title3, palette::paperDim(), true, this));
}

Bullet::Bullet(const QString& symbol, const QString& text, QWidget* parent) : QWidget(parent)
{
    auto* row = bareRow(this, 12);
    auto* icon = new QLabel(this);
    icon->setFixedWidth(18);
    constexpr int kSymbol = 16;
    icon->setPixmap(symbols::pixmap(symbol, kSymbol, palette::gold(), devicePixelRatioF()));
    icon->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    markDecorative(icon);
    const QFont font = fonts::system(14);
    QLabel* label = makeLabel(text, font, palette::paper(), true, this);
    // On the first line's baseline: the symbol centred on the height of its capitals.
    const QFontMetricsF metrics(font);
    const int symbolTop = qRound(metrics.ascent() - metrics.capHeight() / 2 - kSymbol / 2.0);
    (symbolTop >= 0 ? static_cast<QWidget*>(icon) : label)->setContentsMargins(0, std::abs(symbolTop), 0, 0);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(label, 1);
}


InkCard::InkCard(double radius, QWidget* parent) : QWidget(parent), radius_(radius) {}

void InkCard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintCardBackground(p, QRectF(rect()), radius_);
}

} // namespace tq
