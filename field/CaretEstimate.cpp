// The last way to the caret: the field's own text laid out in its font inside its frame, on
// the row its character boxes give when they have no height.
#include "field/AXFieldSource.h"
#include "field/LaidOutText.h"

#include "platform/accessibility/FieldFont.h"
#include "platform/language/Chars.h"

#include <QFontMetricsF>

#include <cmath>
#include <limits>

namespace tq {

namespace {
constexpr double kAreaInset = 10;
constexpr double kAreaTop = 6;
} // namespace

std::optional<AXFieldSource::FlatLine> AXFieldSource::flatLine(const AXElement& element, qint64 location, const QString& before)
{
    // A box of no height: KTextEditor's top and advances hold, its x may be off by its margin.
    auto flat = [&](qint64 p, qint64 n) -> std::optional<QRectF> {
        if (p < 0)
            return std::nullopt;
        const auto r = axvalue::rect(element.parameterized(QString::fromLatin1(ax::kBoundsForRange), QVariant::fromValue(AXRange{p, n})));
        if (!r || std::abs(r->height()) >= 0.5 || r->width() < 0 || (r->x() <= 0 && r->y() <= 0))
            return std::nullopt;
        return element.appKitRect(*r);
    };
    auto top = [](const QRectF& r) { return r.y() + r.height(); };
    const QStringView line = chars::lastLine(before);
    if (line.isEmpty()) {
        const std::optional<QRectF> at = flat(location, 1);
        if (!at)
            return std::nullopt;
        return FlatLine{top(*at), 0.0, 0, std::nullopt};
    }
    const qint64 n = line.size();
    const qint64 lastLength = chars::last(line).size();
    const std::optional<QRectF> last = flat(location - lastLength, lastLength);
    if (!last)
        return std::nullopt;
    FlatLine out{top(*last), std::nullopt, 0, std::nullopt};
    const qint64 firstLength = n > 1 && line[0].isHighSurrogate() && line[1].isLowSurrogate() ? 2 : 1;
    const std::optional<QRectF> first = n > lastLength ? flat(location - n, firstLength) : last;
    // A line that wraps gives its row alone.
    if (!first || std::abs(top(*first) - out.top) >= 0.5 || last->x() + last->width() - first->x() <= 0)
        return out;
    out.width = last->x() + last->width() - first->x();
    qsizetype half = n / 2;
    if (half > 0 && line[half].isLowSurrogate())
        --half;
    if (n >= 4 && half > 0) {
        if (const std::optional<QRectF> mid = flat(location - n + half, 1); mid && std::abs(top(*mid) - out.top) < 0.5) {
            out.half = half;
            out.halfWidth = mid->x() - first->x();
        }
    }
    return out;
}

std::optional<AXFieldSource::FittedFont> AXFieldSource::fitFont(QStringView line, double width, qsizetype half, double halfWidth)
{
    if (!(width > 0) || half <= 0 || half >= line.size() || line.contains(QLatin1Char('\t')))
        return std::nullopt;
    // The fixed-pitch face or the general one, whichever puts the line's middle where the
    // field has it; its size makes the whole line as wide.
    std::optional<FittedFont> best;
    double bestError = std::numeric_limits<double>::infinity();
    for (const std::optional<QString>& name : {std::optional<QString>(QStringLiteral("monospace")), std::optional<QString>()}) {
        const QFontMetricsF metrics(fieldFont(name.value_or(QString()), 100));
        const double whole = metrics.horizontalAdvance(line.toString());
        if (!(whole > 0))
            continue;
        const double error = std::abs(metrics.horizontalAdvance(line.first(half).toString()) / whole * width - halfWidth);
        if (error < bestError) {
            bestError = error;
            best = FittedFont{100 * width / whole, name};
        }
    }
    if (!best || best->size < 6 || best->size > 96)
        return std::nullopt;
    return best;
}

std::optional<AXFieldSource::Estimate> AXFieldSource::estimateCaret(const QString& before, const QString& after,
                                                                    std::optional<double> fontSize,
                                                                    const std::optional<QString>& fontName, const QRectF& f,
                                                                    const std::optional<FlatLine>& flat)
{
    if (f.width() <= 0 || f.height() <= 0 || containsRightToLeft(before) || containsRightToLeft(after))
        return std::nullopt;
    double size = 13;
    if (fontSize)
        size = *fontSize;
    else if (f.height() < 30)
        size = std::clamp(std::round(f.height() * 0.58), 11.0, 17.0);
    const QFont font = fieldFont(fontName.value_or(QString()), size);
    const QFontMetricsF metrics(font);
    const double lineHeight = std::max(1.0, std::ceil(metrics.ascent() + metrics.descent() + std::max(0.0, metrics.leading())));
    Estimate e;
    e.lineStartX = f.x() + 4;
    e.fontSize = size;
    // The row and the line's width from boxes of no height: no layout of the whole text.
    if (flat && flat->width) {
        e.caret = QRectF(e.lineStartX + std::min(*flat->width, f.width() - 8), flat->top - lineHeight, 1, lineHeight);
        return e;
    }
    const bool singleLine = f.height() < 2.2 * lineHeight;
    // A text area pads its text further in (Qt Quick's by 10 and 6): a guess too far in keeps
    // the ghost off the typed text, one too little would cover it.
    if (!singleLine)
        e.lineStartX = f.x() + kAreaInset;
    const double width = singleLine ? 1'000'000 : std::max(f.width() - 2 * kAreaInset, 10.0);
    const LaidOutText laid = LaidOutText::layout(before + after, font, width);
    const auto& lines = laid.lines();

    const qsizetype c = before.size();
    const bool newLine = chars::endsWithLineBreak(before);
    int row = -1;
    for (int i = 0; i < int(lines.size()); ++i) {
        if (lines[i].start + lines[i].length > c) {
            row = i;
            break;
        }
    }
    if (row < 0 && !newLine && !lines.empty())
        row = int(lines.size()) - 1;
    double caretX = 0;
    if (row >= 0)
        caretX = laid.offsetFor(row, c);
    else
        row = int(lines.size());
    const int rows = int(lines.size()) + (newLine ? 1 : 0);

    double top;
    if (flat) {
        top = flat->top;
    } else if (singleLine || (rows < 2 && f.height() < 3 * lineHeight)) {
        top = f.y() + f.height() / 2 + 0.5 * lineHeight;
    } else {
        if (f.height() + 0.5 < lineHeight * rows + 8)
            return std::nullopt;
        top = f.y() + f.height() - kAreaTop - lineHeight * row;
    }
    e.caret = QRectF(e.lineStartX + std::min(caretX, f.x() + f.width() - 4 - e.lineStartX), top - lineHeight, 1, lineHeight);
    return e;
}

} // namespace tq
