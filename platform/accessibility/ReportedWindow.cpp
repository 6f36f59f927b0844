#include "platform/accessibility/ReportedWindow.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tq::reportedwindow {

namespace {

bool near(double a, double b) { return std::abs(a - b) <= kTolerance; }

struct Span {
    double start = 0;
    double end = 0;
};

// One axis: 0 when the reported span is the client's or the frame's; the distance between the
// far edges when only those disagree in the contents' favour; nothing when it is another window.
std::optional<double> axisShift(Span reported, Span client, Span outer)
{
    if ((near(reported.start, client.start) && near(reported.end, client.end))
        || (near(reported.start, outer.start) && near(reported.end, outer.end)))
        return 0.0;
    const double d = client.end - reported.end;
    const bool startsOnAnEdge = near(reported.start, client.start) || near(reported.start, outer.start);
    if (!startsOnAnEdge || d <= kTolerance || d > kLargestShift)
        return std::nullopt;
    return d;
}

} // namespace

QPointF shift(const QRectF& reported, const QRectF& client, const QMarginsF& frame)
{
    if (!reported.isValid() || !client.isValid())
        return {};
    const QRectF outer = client.marginsAdded(frame);
    const auto horizontal = axisShift({reported.left(), reported.right()}, {client.left(), client.right()},
                                      {outer.left(), outer.right()});
    const auto vertical = axisShift({reported.top(), reported.bottom()}, {client.top(), client.bottom()},
                                    {outer.top(), outer.bottom()});
    // One axis agreeing tells the window is this one.
    if (!horizontal || !vertical || (*horizontal != 0 && *vertical != 0))
        return {};
    return {*horizontal, *vertical};
}

QRectF inQtLineEdit(const QRectF& character, const QRectF& box)
{
    const double top = box.top() + std::max(0.0, (box.height() - character.height()) / 2);
    return {character.x() + 4, std::round(top), character.width(), character.height()};
}

} // namespace tq::reportedwindow
