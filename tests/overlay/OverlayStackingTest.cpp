#include "platform/x11/OverlayWindow.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

using overlay::StackedWindow;

// Two screens side by side; the overlay shows on the left one.
const QList<QRect> kScreens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
const QRect kOverlay(400, 500, 200, 24);

StackedWindow field() { return {1, QRect(100, 100, 800, 600), false, true}; }
StackedWindow window(quint64 id, QRect rect, bool fullScreenState, bool overrideRedirect = false, bool ours = false)
{
    return {id, rect, ours, false, fullScreenState, overrideRedirect};
}

TEST(OverlayStacking, StaysUnderAFullScreenWindowOfAnotherProgramAboveTheField)
{
    const QRect left = kScreens[0];
    const struct {
        const char* name;
        QList<StackedWindow> bottomToTop;
        std::optional<quint64> under;
    } cases[] = {
        {"nothing over the field", {field()}, std::nullopt},
        {"a window over part of the field", {field(), window(2, QRect(300, 300, 400, 400), false)}, std::nullopt},
        {"a full-screen video over it", {field(), window(2, left, true)}, 2},
        {"a full-screen window under the field", {window(2, left, true), field()}, std::nullopt},
        {"the field's own window is full screen", {{1, left, false, true, true, false}}, std::nullopt},
        {"full screen on the other screen", {field(), window(2, kScreens[1], true)}, std::nullopt},
        {"a screen saver covering the screen", {field(), window(3, left.adjusted(-10, -10, 10, 10), false, true)}, 3},
        {"an override-redirect menu", {field(), window(3, QRect(400, 450, 300, 200), false, true)}, std::nullopt},
        {"a maximised window that asks for no full screen", {field(), window(2, left, false)}, std::nullopt},
        {"our own full-screen window", {field(), window(2, left, true, false, true)}, std::nullopt},
        {"under the lowest of two", {field(), window(4, QRect(0, 0, 300, 30), false), window(2, left, true), window(3, left, false, true)}, 2},
        {"no focused window known", {window(2, left, true)}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(overlay::stackUnder(c.bottomToTop, kOverlay, kScreens), c.under) << c.name;
}

} // namespace
} // namespace tq
