#pragma once
// Where an editor draws its caret and where the ghost's ink begins, read from a screenshot
// alone: some programs report their caret elsewhere than they draw it.

#include <QImage>
#include <QRect>

#include <optional>

namespace tq::realprogram {

struct CaretPixels {
    QRect caret;                  // the drawn caret bar: the tallest dark stroke in the field
    std::optional<int> ghostLeft; // first column of grey ghost ink on the caret's row
    int typedBaseline = -1;       // lowest dark ink left of the caret on its row
    int ghostBaseline = -1;       // lowest ghost ink in its first characters
    int typedTop = -1;            // highest dark ink left of the caret on its row
    int ghostTop = -1;            // highest ghost ink below the caret's top, near its start
};

// `field` is the text area on screen, `ghost` the ghost window. Nothing while no stroke in
// the field stands clearly taller than the typed letters (a blinking caret that is off).
std::optional<CaretPixels> findCaretAndGhost(const QImage& shot, const QRect& field, const QRect& ghost);

} // namespace tq::realprogram
