// Qt Quick's TextField and TextArea (Qt 6), which give no character boxes: "Hello " typed in
// each, the ghost's ink begins at the caret the field draws and stands on the typed baseline,
// Tab and the key above Tab take the suggestion, and the text is read back.

#include "CaretPixels.h"
#include "RealProgram.h"

#include <QFile>

#include <gtest/gtest.h>

#include <iostream>

namespace tq {

using namespace realprogram;
using desktoptest::fieldOnScreen;

TEST(QtQuick, GhostAtTheDrawnCaretInALineAndATextArea)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the desktop session";
    const QString runner = "/usr/lib/qt6/bin/qml";
    if (!QFile::exists(runner) || !QFile::exists("/usr/lib/x86_64-linux-gnu/qt6/qml/QtQuick/Controls/qmldir"))
        GTEST_SKIP() << "the Qt Quick runner or its Controls are not installed";
    Program program{" world, more"};
    program.start();
    ASSERT_TRUE(program.waitUntilRunning()) << program.log().toStdString();
    QProcess quick;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    quick.setProcessEnvironment(env);
    quick.start(runner, {QStringLiteral(TQ_SOURCE_DIR "/tests/desktop_app/QuickFields.qml")});
    ASSERT_TRUE(quick.waitForStarted(10000));
    const QString window =
        QString::fromUtf8(run("xdotool", {"search", "--sync", "--onlyvisible", "--name", "Qt Quick fields"}, 60000)).split('\n').value(0).trimmed();
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(desktoptest::activate(window));
    const qint64 pid = quick.processId();

    for (const char* name : {"qtquick-textfield", "qtquick-textarea"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(program.until("an empty field", [&] { return readField(pid).ok && readField(pid).text.isEmpty(); }));
        run("xdotool", {"type", "--delay", "60", "Hello "});
        ASSERT_TRUE(program.until("the ghost at the caret", [&] { return readField(pid).text == "Hello " && program.ghostAtTheCaret(pid); }));
        const std::optional<QRect> field = fieldOnScreen(pid);
        ASSERT_TRUE(field);
        std::optional<CaretPixels> px;
        std::optional<QRect> ghost;
        const QString shot = QString::fromLatin1(name) + "-ghost.png";
        waitFor([&] {
            ghost = program.ghost();
            px = ghost ? findCaretAndGhost(screenshot(shot), *field, *ghost) : std::nullopt;
            return px && px->ghostLeft;
        }, testwait::kPatience);
        ASSERT_TRUE(px && px->ghostLeft) << "no caret and ghost ink found in " << shot.toStdString() << "\n" << program.seen();
        std::cout << name << ": caret drawn at x " << px->caret.x() << ", ghost ink from x " << *px->ghostLeft << "; baselines typed "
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
        // On to the text area below.
        const QRect w = windowGeometry(window);
        run("xdotool", {"mousemove", QString::number(w.center().x()), QString::number(w.bottom() - 60), "click", "1"});
    }
    quick.kill();
    quick.waitForFinished(5000);
}

} // namespace tq
