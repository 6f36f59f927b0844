#pragma once
// Where a window without a title bar is taken to resize it: a band a few pixels deep along
// each edge and a larger square at each corner, with the pointer shape of that edge. Pure.

#include <QList>
#include <QRect>
#include <QSize>

namespace tq::windowedges {

inline constexpr int kDepth = 5;   // a press this near an edge resizes
inline constexpr int kCorner = 12; // a corner's square, which resizes both of its edges

struct Grip {
    Qt::Edges edges;
    QRect rect;
};

// The four edges' bands and the four corners' squares of a window of `size`.
QList<Grip> grips(QSize size);
Qt::CursorShape cursor(Qt::Edges edges);

} // namespace tq::windowedges
