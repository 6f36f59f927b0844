#include "ui/design/Text.h"

#include "look/Palette.h"
#include "platform/language/Chars.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QEvent>
#include <QStyle>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tq {

void setLabelColour(QWidget* label, const QColor& colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, colour);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, palette::withOpacity(colour, 0.45));
    label->setPalette(pal);
    // Inside a button (a toggle row) a label would take the button's text role.
    label->setForegroundRole(QPalette::WindowText);
}

QLabel* makeLabel(const QString& text, fonts::Role role, const QColor& colour, bool wrap, QWidget* parent)
{
    return makeLabel(text, fonts::font(role), colour, wrap, parent);
}

QLabel* makeLabel(const QString& text, const QFont& font, const QColor& colour, bool wrap, QWidget* parent)
{
    const double px = fonts::pixels(font);
    auto* l = px == std::floor(px) ? new QLabel(text, parent) : new HalfPixelLabel(text, font, parent);
    l->setFont(font);
    l->setWordWrap(wrap);
    l->setTextFormat(Qt::PlainText);
    setLabelColour(l, colour);
    return l;
}

void setTextCut(QWidget* widget, bool cut)
{
    if (widget->property("tqTextCut").toBool() != cut)
        widget->setProperty("tqTextCut", cut);
}

bool textCut(const QWidget* widget) { return widget->property("tqTextCut").toBool(); }

QStringList wrapLines(const QString& text, const QFont& font, double width, int maxLines, bool* cut)
{
    QStringList out;
    if (cut)
        *cut = false;
    if (text.isEmpty() || width <= 0 || maxLines <= 0)
        return out;
    const QFontMetricsF metrics(font);
    const auto elide = [&](const QString& s) {
        const QString shown = metrics.elidedText(s, Qt::ElideRight, width);
        if (cut && shown != s)
            *cut = true;
        return shown;
    };
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (out.size() + 1 == maxLines) {
            out << elide(text.mid(line.textStart()).simplified());
            break;
        }
        // A word longer than the line overflows it: elided at its end like the last line.
        out << elide(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return out;
}

QString wordsAround(const QStringList& words, qsizetype head, qsizetype tail)
{
    return QStringList(words.mid(0, head)).join(QLatin1Char(' ')) + QStringLiteral(" … ") +
           QStringList(words.mid(words.size() - tail)).join(QLatin1Char(' '));
}

QString shortenPart(const QString& whole, const QString& part, const std::function<bool(const QString&)>& fits)
{
    const qsizetype at = part.isEmpty() ? -1 : whole.indexOf(part);
    if (at < 0 || fits(whole))
        return whole;
    const QString before = whole.left(at), after = whole.mid(at + part.size());
    const QStringList words = part.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype keep = words.size() - 1; keep >= 1; --keep) {
        for (qsizetype head : {(keep + 1) / 2, keep / 2}) {
            const QString s = before + wordsAround(words, head, keep - head).trimmed() + after;
            if (fits(s))
                return s;
        }
    }
    const QList<qsizetype> ends = chars::boundaries(part); // ends[n]: where the first n characters end
    const qsizetype count = ends.size() - 1;
    for (qsizetype keep = count - 1; keep >= 1; --keep) {
        const qsizetype head = (keep + 1) / 2;
        // Inside a word the ellipsis joins its two halves.
        const QString s = before + part.left(ends[head]) + QChar(0x2026) + part.mid(ends[count - (keep - head)]) + after;
        if (fits(s))
            return s;
    }
    return before + QChar(0x2026) + after;
}

ElidedLabel::ElidedLabel(const QString& text, const QFont& font, const QColor& colour, Qt::TextElideMode mode, int maxLines,
                         QWidget* parent)
    : QLabel(parent), mode_(mode), maxLines_(std::max(1, maxLines))
{
    setFont(font);
    setLabelColour(this, colour);
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setFullText(text);
}

void ElidedLabel::setFullText(const QString& text)
{
    full_ = text;
    setAccessibleName(text);
    fit();
    updateGeometry();
}

int ElidedLabel::linesAt(int width) const
{
    return maxLines_ > 1 && width > 0 ? std::max(1, int(wrapLines(full_, font(), width, maxLines_).size())) : 1;
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics m(font());
    return {m.horizontalAdvance(full_) + 1, m.lineSpacing() * linesAt(width())};
}

int ElidedLabel::heightForWidth(int width) const
{
    return QFontMetrics(font()).lineSpacing() * linesAt(width);
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QFontMetrics m(font());
    return {m.horizontalAdvance(QStringLiteral("…")) * 3, sizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

void ElidedLabel::fit()
{
    const int w = std::max(1, width());
    QString shown;
    if (maxLines_ == 1)
        shown = fontMetrics().elidedText(full_, mode_, w);
    else
        shown = wrapLines(full_, font(), w, maxLines_).join(QLatin1Char('\n'));
    if (shown != text()) {
        QLabel::setText(shown);
        // One line at least; over several lines the height for the width says how tall, as the
        // width now may be a stand-in the layout has not set yet.
        setMinimumHeight(fontMetrics().lineSpacing());
    }
}

HalfPixelLabel::HalfPixelLabel(const QString& text, const QFont& font, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setFont(font);
}

void HalfPixelLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        doubled_ = font();
        doubled_.setPixelSize(std::max(1, int(std::lround(2 * fonts::pixels(font())))));
        updateGeometry();
    }
    QLabel::changeEvent(event);
}

QSizeF HalfPixelLabel::layOut(QTextLayout& layout, std::optional<double> width, QTextOption::WrapMode wrap) const
{
    QString shown = text();
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(shown);
    layout.setFont(doubled_);
    QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask);
    option.setWrapMode(width && wordWrap() ? wrap : QTextOption::NoWrap);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0, widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width ? std::max(1.0, 2 * *width) : 1e6);
        line.setPosition(QPointF(0, y));
        y += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return {widest / 2, y / 2};
}

double HalfPixelLabel::textWidth() const
{
    QTextLayout layout;
    return layOut(layout, std::nullopt).width();
}

QSize HalfPixelLabel::sizeHint() const
{
    QTextLayout layout;
    const QSizeF one = layOut(layout, std::nullopt);
    const QMargins m = contentsMargins();
    int width = int(std::ceil(one.width())) + m.left() + m.right();
    if (!wordWrap())
        return {width, int(std::ceil(one.height())) + m.top() + m.bottom()};
    // Wrapped, as a label does: at most 80 average characters wide, as tall as that needs.
    width = std::min(width, int(std::ceil(QFontMetricsF(doubled_).averageCharWidth() * 40)) + m.left() + m.right());
    return {width, heightForWidth(width)};
}

QSize HalfPixelLabel::minimumSizeHint() const
{
    if (!wordWrap())
        return sizeHint();
    // Wrapped: as wide as its widest word, or character where a script sets no spaces.
    QTextLayout layout;
    const double widest = layOut(layout, 1, QTextOption::WordWrap).width();
    const QMargins m = contentsMargins();
    const int w = int(std::ceil(widest)) + m.left() + m.right();
    return {w, heightForWidth(w)};
}

int HalfPixelLabel::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    QTextLayout layout;
    return int(std::ceil(layOut(layout, std::max(1, width - m.left() - m.right())).height())) + m.top() + m.bottom();
}

void HalfPixelLabel::paintEvent(QPaintEvent*)
{
    const QRectF box = contentsRect();
    QTextLayout layout;
    const QSizeF size = layOut(layout, box.width());
    double top = box.top();
    if (alignment() & Qt::AlignVCenter)
        top += (box.height() - size.height()) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += box.height() - size.height();
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(palette().color(foregroundRole()));
    p.translate(box.left(), top);
    p.scale(0.5, 0.5);
    layout.draw(&p, QPointF(0, 0));
}

} // namespace tq
