#include "app/WindowEdges.h"

namespace tq::windowedges {

QList<Grip> grips(QSize size)
{
    const int w = size.width(), h = size.height();
    const int along = std::max(0, w - 2 * kCorner), down = std::max(0, h - 2 * kCorner);
    return {
        {Qt::TopEdge, QRect(kCorner, 0, along, kDepth)},
        {Qt::BottomEdge, QRect(kCorner, h - kDepth, along, kDepth)},
        {Qt::LeftEdge, QRect(0, kCorner, kDepth, down)},
        {Qt::RightEdge, QRect(w - kDepth, kCorner, kDepth, down)},
        {Qt::TopEdge | Qt::LeftEdge, QRect(0, 0, kCorner, kCorner)},
        {Qt::TopEdge | Qt::RightEdge, QRect(w - kCorner, 0, kCorner, kCorner)},
        {Qt::BottomEdge | Qt::LeftEdge, QRect(0, h - kCorner, kCorner, kCorner)},
        {Qt::BottomEdge | Qt::RightEdge, QRect(w - kCorner, h - kCorner, kCorner, kCorner)},
    };
}

Qt::CursorShape cursor(Qt::Edges edges)
{
    const bool top = edges & Qt::TopEdge, bottom = edges & Qt::BottomEdge;
    const bool left = edges & Qt::LeftEdge, right = edges & Qt::RightEdge;
    if ((top && left) || (bottom && right))
        return Qt::SizeFDiagCursor;
    if ((top && right) || (bottom && left))
        return Qt::SizeBDiagCursor;
    if (left || right)
        return Qt::SizeHorCursor;
    return Qt::SizeVerCursor;
}

} // namespace tq::windowedges
