#include "CaretPixels.h"

#include <algorithm>

namespace tq::realprogram {

namespace {

bool dark(QRgb p) { return std::max({qRed(p), qGreen(p), qBlue(p)}) < 100; }

// The ghost's neutral grey, away from the edges of dark glyphs (their smoothing is grey too).
bool ghostInk(const QImage& shot, int x, int y)
{
    const QRgb p = shot.pixel(x, y);
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    if (std::max({std::abs(r - g), std::abs(g - b), std::abs(r - b)}) >= 20 || r < 100 || r > 215)
        return false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (shot.rect().contains(x + dx, y + dy) && dark(shot.pixel(x + dx, y + dy)))
                return false;
    return true;
}

} // namespace

std::optional<CaretPixels> findCaretAndGhost(const QImage& shot, const QRect& field, const QRect& ghost)
{
    // Rows around the ghost, inside the field.
    const QRect area = QRect(field.left(), ghost.top() - ghost.height(), field.width(), 3 * ghost.height()) & field & shot.rect();
    if (area.isEmpty())
        return std::nullopt;
    struct Stroke {
        int x = 0, top = 0, length = 0;
    };
    std::vector<Stroke> strokes; // the longest dark vertical run of each column
    for (int x = area.left(); x <= area.right(); ++x) {
        // The ghost's own keycap, right of its first characters, is no caret.
        if (x > ghost.left() + 8 && x <= ghost.right())
            continue;
        // The ghost may cover part of the caret: a stroke runs on through the ghost window.
        Stroke best{x, 0, 0};
        int start = -1;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (dark(shot.pixel(x, y))) {
                if (start < 0)
                    start = y;
                if (y - start + 1 > best.length)
                    best = {x, start, y - start + 1};
            } else if (!ghost.contains(x, y)) {
                start = -1;
            }
        }
        strokes.push_back(best);
    }
    const auto tallest = std::max_element(strokes.begin(), strokes.end(), [](const Stroke& a, const Stroke& b) { return a.length < b.length; });
    if (tallest == strokes.end() || tallest->length < 6)
        return std::nullopt;
    int letters = 0; // the tallest stroke of the letters, away from the caret
    for (const Stroke& s : strokes)
        if (std::abs(s.x - tallest->x) > 2)
            letters = std::max(letters, s.length);
    if (tallest->length < 1.25 * letters)
        return std::nullopt;

    CaretPixels out;
    out.caret = QRect(tallest->x, tallest->top, 1, tallest->length);
    const int top = out.caret.top(), bottom = out.caret.bottom();
    for (int x = field.left(); x < out.caret.left() - 1; ++x)
        for (int y = top; y <= bottom; ++y)
            if (dark(shot.pixel(x, y))) {
                out.typedBaseline = std::max(out.typedBaseline, y);
                out.typedTop = out.typedTop < 0 ? y : std::min(out.typedTop, y);
            }
    // Ghost ink on the caret's row and a little around it, within the ghost window; its first
    // characters only for the baseline (the keycap further right is taller).
    const QRect inGhost = QRect(ghost.left(), top - 4, ghost.width(), bottom - top + 9) & shot.rect();
    for (int x = inGhost.left(); x <= inGhost.right(); ++x)
        for (int y = inGhost.top(); y <= inGhost.bottom(); ++y)
            if (ghostInk(shot, x, y)) {
                if (!out.ghostLeft)
                    out.ghostLeft = x;
                if (x <= *out.ghostLeft + 24)
                    out.ghostBaseline = std::max(out.ghostBaseline, y);
                if (x > out.caret.right() + 1 && x <= *out.ghostLeft + 3 * out.caret.height() && y > top)
                    out.ghostTop = out.ghostTop < 0 ? y : std::min(out.ghostTop, y);
            }
    return out;
}

} // namespace tq::realprogram
