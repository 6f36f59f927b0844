#include "platform/accessibility/ReportedWindow.h"

#include <gtest/gtest.h>

using namespace tq;

// Windows as programs report them over accessibility, against the X client and the window
// manager's frame around it (a title bar of 21 pixels where there is one).
TEST(ReportedWindow, ContentsMoveOnlyWhenTheWindowIsReportedShort)
{
    const QMarginsF titleBar(0, 21, 0, 0);
    const struct {
        const char* what;
        QRectF reported, client;
        QMarginsF frame;
        QPointF shift;
    } cases[] = {
        {"client-side decorations, reported as the client", {150, 100, 910, 756}, {150, 100, 910, 756}, {}, {}},
        {"reported with the frame", {0, 0, 1600, 1000}, {0, 21, 1600, 979}, titleBar, {}},
        {"reported as the client under a frame", {0, 21, 1600, 979}, {0, 21, 1600, 979}, titleBar, {}},
        {"a pixel of rounding", {1, 22, 1599, 978}, {0, 21, 1600, 979}, titleBar, {}},
        {"at the frame's corner with the client's height", {0, 0, 1600, 979}, {0, 21, 1600, 979}, titleBar, {0, 21}},
        {"the menu bar left out under a frame", {0, 0, 1600, 973}, {0, 21, 1600, 979}, titleBar, {0, 27}},
        {"the menu bar left out without a frame", {57, 50, 1485, 873}, {57, 50, 1485, 900}, {}, {0, 27}},
        {"a side bar left out", {300, 200, 760, 500}, {300, 200, 800, 500}, {}, {40, 0}},
        {"both axes off: another window", {0, 0, 1500, 973}, {0, 21, 1600, 979}, titleBar, {}},
        {"larger than the X window", {0, 21, 1600, 1100}, {0, 21, 1600, 979}, titleBar, {}},
        {"short but starting elsewhere", {0, 300, 1600, 600}, {0, 21, 1600, 979}, titleBar, {}},
        {"more than a bar short", {0, 21, 1600, 500}, {0, 21, 1600, 979}, titleBar, {}},
        {"nothing reported", {}, {0, 21, 1600, 979}, titleBar, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportedwindow::shift(c.reported, c.client, c.frame), c.shift) << c.what;
}

// A Qt 6 line edit's characters, reported from its corner, land in its text area.
TEST(ReportedWindow, QtLineEditCharactersMoveIntoTheTextArea)
{
    const struct {
        const char* what;
        QRectF character, box, drawn;
    } cases[] = {
        {"a box of its size hint", {100, 200, 9, 19}, {96, 200, 400, 25}, {104, 203, 9, 19}},
        {"a box stretched by its layout", {100, 200, 9, 19}, {96, 200, 400, 30}, {104, 206, 9, 19}},
        {"a box no taller than the line", {100, 200, 9, 19}, {96, 200, 400, 15}, {104, 200, 9, 19}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(reportedwindow::inQtLineEdit(c.character, c.box), c.drawn) << c.what;
}
