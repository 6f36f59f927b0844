#pragma once
// Starting this program again when the accessibility bus it was on was replaced by a new one:
// the new instance reads fields and shows its own windows over the new bus, at the place the
// user was (the settings pane that was open). A bus that keeps dying is not followed for ever:
// the times of the earlier such starts travel in the arguments, and a fourth within ten
// minutes is not made. Pure.

#include <QStringList>

#include <chrono>
#include <optional>

namespace tq {

namespace busrelaunch {

inline constexpr const char* kArgument = "--after-bus-restart";
inline constexpr int kMostInWindow = 3;
inline constexpr std::chrono::minutes kWindow{10};

// The times (milliseconds since the epoch) of the earlier starts this process's `arguments`
// carry; malformed entries are left out.
QList<qint64> earlierStarts(const QStringList& arguments);

// The arguments of the new instance at `nowMs`: the open settings pane (by name), the wait for
// this instance to end, and the starts of the last ten minutes with this one. None when that
// makes more than the most allowed.
std::optional<QStringList> arguments(const QList<qint64>& earlier, qint64 nowMs, const std::optional<QString>& openPane);

} // namespace busrelaunch

} // namespace tq
