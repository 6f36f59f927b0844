#pragma once
// How far a program's accessibility rectangles stand from where it draws: its window (or the
// root pane that holds the window's contents) as it reports it, held against the X window's
// real place. Pure.
//
// A window reported as the X client or as the client with the window manager's frame is
// right, and nothing is moved. A window whose one axis agrees with the X window and whose other
// ends short of the X window's far edge left something out above or left of its contents (the
// title bar, a menu bar of the toolkit's own): its contents lie that much further down or
// right, aligned with the far edge. Anything else (both axes off, a window larger than the X
// window, a shift larger than a bar) is another window or a moment of a move, and is left alone.

#include <QMarginsF>
#include <QPointF>
#include <QRectF>

namespace tq::reportedwindow {

// Edges closer than this agree.
inline constexpr double kTolerance = 2.0;
// No title bar and menu bar together are taller or wider.
inline constexpr double kLargestShift = 160.0;

// The shift to add to every rectangle of the window's contents; (0, 0) when it reports right.
// `client` is the X client window, `frame` the window manager's frame around it (its
// _NET_FRAME_EXTENTS), both in the same pixels as `reported`.
QPointF shift(const QRectF& reported, const QRectF& client, const QMarginsF& frame);

// A character's rectangle as Qt's line edit reports it (from its own corner, as tall as a line)
// moved to where it draws it in `box`, the line edit on screen: the line stands centred in it,
// 4 pixels right of where it says (the frame of Qt's own styles, 2, and the line edit's margin, 2).
QRectF inQtLineEdit(const QRectF& character, const QRectF& box);

} // namespace tq::reportedwindow
