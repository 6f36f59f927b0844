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
// With --open-settings: the window opens without taking the keyboard from another window.
inline constexpr const char* kBehind = "--in-background";
inline constexpr int kMostInWindow = 3;
inline constexpr std::chrono::minutes kWindow{10};

// The times (milliseconds since the epoch) of the earlier starts this process's `arguments`
// carry; malformed entries are left out.
QList<qint64> earlierStarts(const QStringList& arguments);

// Where the user was: the settings pane open (by name), and whether its window had the keyboard.
struct Place {
    std::optional<QString> pane;
    bool active = false;
};

// The arguments of the new instance at `nowMs`: the open settings pane (not taking the keyboard
// unless its window had it), the wait for this instance to end, and the starts of the last ten
// minutes with this one. None when that makes more than the most allowed.
std::optional<QStringList> arguments(const QList<qint64>& earlier, qint64 nowMs, const Place& place);

} // namespace busrelaunch

} // namespace tq
