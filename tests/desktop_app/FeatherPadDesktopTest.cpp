// FeatherPad (a Qt 5 plain text editor): "Hello " typed, the ghost's ink begins at the caret
// the editor draws and stands on the typed baseline, Tab and the key above Tab take the
// suggestion, and the text is read back with the window kept.

#include "CaretPixels.h"
#include "RealProgram.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

namespace tq {

using namespace realprogram;
using desktoptest::fieldOnScreen;

TEST(FeatherPad, GhostAtTheDrawnCaretOnTheTypedBaseline)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the desktop session";
    if (QStandardPaths::findExecutable("featherpad").isEmpty())
        GTEST_SKIP() << "FeatherPad is not installed";
    Program program{" world, more"};
    program.start();
    ASSERT_TRUE(program.waitUntilRunning()) << program.log().toStdString();
    QTemporaryDir config;
    QProcess pad;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    pad.setProcessEnvironment(env);
    pad.start("featherpad", {"--standalone"});
    ASSERT_TRUE(pad.waitForStarted(10000));
    const QString window =
        QString::fromUtf8(run("xdotool", {"search", "--sync", "--onlyvisible", "--class", "featherpad"}, 60000)).split('\n').value(0).trimmed();
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(waitFor([&] { return desktoptest::activate(window); }, testwait::kPatience));
    const qint64 pid = pad.processId();
    ASSERT_TRUE(program.until("the editor as the field", [&] { return readField(pid).ok; }));

    run("xdotool", {"type", "--delay", "60", "Hello "});
    ASSERT_TRUE(program.until("the ghost at the caret", [&] { return readField(pid).text == "Hello " && program.ghostAtTheCaret(pid); }));
    const std::optional<QRect> field = fieldOnScreen(pid);
    ASSERT_TRUE(field);
    std::optional<CaretPixels> px;
    std::optional<QRect> ghost;
    waitFor([&] {
        ghost = program.ghost();
        px = ghost ? findCaretAndGhost(screenshot("featherpad-ghost.png"), *field, *ghost) : std::nullopt;
        return px && px->ghostLeft;
    }, testwait::kPatience);
    ASSERT_TRUE(px && px->ghostLeft) << "no caret and ghost ink found in featherpad-ghost.png\n" << program.seen();
    std::cout << "FeatherPad: caret drawn at x " << px->caret.x() << ", ghost ink from x " << *px->ghostLeft << "; baselines typed "
              << px->typedBaseline << ", ghost " << px->ghostBaseline << std::endl;
    EXPECT_GE(*px->ghostLeft, px->caret.x());
    EXPECT_LE(*px->ghostLeft, px->caret.x() + 6);
    EXPECT_LE(std::abs(px->ghostBaseline - px->typedBaseline), 2);
    run("xdotool", {"key", "Tab"});
    ASSERT_TRUE(program.until("Tab's word", [&] { return readField(pid).text == "Hello world, "; }));
    ASSERT_TRUE(program.until("the rest of the ghost", [&] { return program.ghostAtTheCaret(pid); }));
    run("xdotool", {"key", "grave"});
    ASSERT_TRUE(program.until("the rest", [&] { return readField(pid).text == "Hello world, more"; }));
    EXPECT_EQ(focusedWindow(), window) << describeWindow(focusedWindow());
    pad.kill();
    pad.waitForFinished(5000);
}

} // namespace tq
