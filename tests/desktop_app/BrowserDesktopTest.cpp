// Firefox ESR with a fresh profile and no network, its accessibility on through the session's
// AT-SPI bus: a textarea on a page served from 127.0.0.1 gets the first-run program's ghost,
// Tab and the key above Tab insert it, and the page's text reaches the prompt as context.

#include "RealProgram.h"

#include <QtTest/QTest>

#include <iostream>

#include <gtest/gtest.h>

namespace tq {

using namespace realprogram;

namespace {

class Browser : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs the desktop session";
        if (!Firefox::installed())
            GTEST_SKIP() << "firefox-esr is not installed";
        ASSERT_TRUE(compositor.ready());
        program.serveNotesPage();
    }

    QString shot(const QString& stem) const { return stem + (GetParam() ? "-xcompmgr.png" : "-plain.png"); }

    Compositor compositor{GetParam()};
    Program program{" world is wide"};
    Firefox firefox;
};

} // namespace

TEST_P(Browser, TextareaGetsTheGhostAndThePageAsContext)
{
    program.start();
    ASSERT_TRUE(program.waitUntilRunning()) << program.log().toStdString();

    const QString window = firefox.open(program.server.base() + "/notes.html", "Harbour notes");
    ASSERT_FALSE(window.isEmpty()) << "Firefox showed no window";
    run("xdotool", {"windowactivate", "--sync", window});
    // The screen is read when a field takes focus, so the page's text is painted first: dark
    // pixels in the window's lower half, where the heading and paragraph stand.
    const QRect w = windowGeometry(window);
    const QRect text(w.x(), w.y() + w.height() / 2, w.width() * 4 / 5, w.height() * 3 / 10);
    const bool painted = waitFor(
        [&] {
            const QImage grab = screenshot(shot("browser-page"));
            int dark = 0;
            for (int y = text.top(); y <= text.bottom() && y < grab.height(); y += 2)
                for (int x = std::max(text.left(), 0); x <= text.right() && x < grab.width(); x += 2)
                    dark += qGray(grab.pixel(x, y)) < 100;
            return dark > 100;
        }, testwait::kPatience);
    ASSERT_TRUE(painted) << "Firefox did not paint the page";
    run("xdotool", {"mousemove", QString::number(w.x() + 200), QString::number(w.y() + 200), "click", "1"});
    const bool focusedField = waitFor([&] { return readField(firefox.pid()).ok; }, testwait::kPatience);
    ASSERT_TRUE(focusedField) << "the textarea is not reachable over accessibility\n" << program.log().toStdString();
    // Focus starts the screen read; under load it can outlast the typing below.
    ASSERT_TRUE(waitFor([&] { return program.log().contains("screen read: "); }, testwait::kPatience)) << program.log().toStdString();

    run("xdotool", {"type", "--delay", "60", "Hello "});
    const bool ghostShown = waitFor([&] { return bool(program.ghost()); }, testwait::kPatience);
    if (!ghostShown)
        screenshot(shot("browser-no-ghost"));
    ASSERT_TRUE(ghostShown) << program.log().toStdString();
    const std::optional<QRect> ghost = program.ghost();
    ASSERT_TRUE(ghost);
    // Measured once the ghost's ink is on screen: a loaded desktop paints it late.
    FieldState field;
    RowPixels px;
    waitFor([&] {
        field = readField(firefox.pid());
        px = field.ok ? measureRow(screenshot(shot("browser-ghost")), *ghost, field.lineStartX, field.caretX) : RowPixels();
        return px.greyGhostPixels > 40 && px.typedGlyphHeight > 4; // a read of the field may fail while it settles
    }, testwait::kPatience);
    EXPECT_GT(px.greyGhostPixels, 40);
    EXPECT_LT(px.longestDarkRun, 12);
    ASSERT_GT(px.typedGlyphHeight, 4);
    EXPECT_NEAR(px.ghostGlyphHeight, px.typedGlyphHeight, 0.1 * px.typedGlyphHeight);

    // The page's own text went out with the request (the screen source is on by default).
    EXPECT_TRUE(program.prompts().contains("seventeen herons")) << program.prompts().left(2000).toStdString();

    run("xdotool", {"key", "Tab"});
    EXPECT_TRUE(waitFor([&] { return readField(firefox.pid()).text.trimmed() == QStringLiteral("Hello world"); }, testwait::kPatience))
        << readField(firefox.pid()).text.toStdString();
    run("xdotool", {"key", "grave"});
    EXPECT_TRUE(waitFor([&] { return readField(firefox.pid()).text == QStringLiteral("Hello world is wide"); }, testwait::kPatience))
        << readField(firefox.pid()).text.toStdString();
    screenshot(shot("browser-accepted"));
}

// The caret in the last paragraph of a rich editor: the ghost comes, Tab inserts its next word
// into that paragraph and the key above Tab the rest.
TEST_P(Browser, ARichEditorsParagraphIsTheField)
{
    program.start();
    ASSERT_TRUE(program.waitUntilRunning()) << program.log().toStdString();
    const QString window = firefox.open(program.server.base() + "/letter.html", "Letter");
    ASSERT_FALSE(window.isEmpty()) << "Firefox showed no window";
    run("xdotool", {"windowactivate", "--sync", window});
    const QRect w = windowGeometry(window);
    const auto title = [&] {
        const QString name = QString::fromUtf8(run("xdotool", {"getwindowname", window})).trimmed();
        return name.left(name.lastIndexOf(QString::fromUtf8(" — "))); // the browser's name after the page's
    };
    // Into the editor, then to its end: the empty third paragraph.
    ASSERT_TRUE(waitFor([&] {
        run("xdotool", {"mousemove", QString::number(w.x() + 300), QString::number(w.y() + 200), "click", "1"});
        run("xdotool", {"key", "ctrl+End"});
        return readField(firefox.pid()).ok;
    }, testwait::kPatience)) << program.log().toStdString();
    run("xdotool", {"type", "--delay", "60", "Hello "});
    ASSERT_TRUE(waitFor([&] { return title().endsWith("|Hello"); }, testwait::kPatience)) << title().toStdString();
    const bool ghostShown = waitFor([&] { return bool(program.ghost()); }, testwait::kPatience);
    screenshot(shot("browser-rich-ghost"));
    ASSERT_TRUE(ghostShown) << program.log().toStdString();
    run("xdotool", {"key", "Tab"});
    EXPECT_TRUE(waitFor([&] { return title() == "Letter: Dear Anna,|Thanks for the map.|Hello world"; }, testwait::kPatience))
        << title().toStdString();
    EXPECT_TRUE(waitFor([&] { return bool(program.ghost()); }, testwait::kPatience)); // the rest, seen before its key
    run("xdotool", {"key", "grave"});
    EXPECT_TRUE(waitFor([&] { return title() == "Letter: Dear Anna,|Thanks for the map.|Hello world is wide"; }, testwait::kPatience))
        << title().toStdString();
    screenshot(shot("browser-rich-accepted"));
    if (HasFailure())
        std::cout << program.log().toStdString() << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Desktop, Browser, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "xcompmgr" : "noCompositor"; });

} // namespace tq
