// Qt editors that give no character boxes or misplace their rows: Qt Quick's TextField and
// TextArea (Qt 6) and FeatherPad (a Qt 5 plain text editor). In each field "Hello " is typed,
// the ghost's ink begins at the caret the field draws and stands on the typed baseline, Tab and
// the key above Tab take the suggestion, and the text is read back with the window kept.

#include "CaretPixels.h"
#include "RealProgram.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

namespace tq {

using namespace realprogram;

TEST(QtEditors, GhostAtTheDrawnCaretOnTheTypedBaseline)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the desktop session";
    const QString quick = "/usr/lib/qt6/bin/qml";
    const bool controls = QFile::exists("/usr/lib/x86_64-linux-gnu/qt6/qml/QtQuick/Controls/qmldir");
    const struct {
        QString program;
        QStringList args;
        QStringList xdotoolSearch;
        QStringList fields; // screenshot stems, one field after the other (a click below moves on)
        bool installed;
    } rows[] = {
        {quick, {QStringLiteral(TQ_SOURCE_DIR "/tests/desktop_app/QuickFields.qml")}, {"--name", "Qt Quick fields"},
         {"qtquick-textfield", "qtquick-textarea"}, QFile::exists(quick) && controls},
        {"featherpad", {"--standalone"}, {"--class", "featherpad"}, {"featherpad"}, !QStandardPaths::findExecutable("featherpad").isEmpty()},
    };
    Program program{" world, more"};
    program.start();
    ASSERT_TRUE(program.waitUntilRunning()) << program.log().toStdString();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.program.toStdString());
        if (!r.installed) {
            std::cout << r.program.toStdString() << " is not installed: skipped" << std::endl;
            continue;
        }
        QTemporaryDir config;
        QProcess editor;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_CONFIG_HOME", config.path());
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        editor.setProcessEnvironment(env);
        editor.start(r.program, r.args);
        ASSERT_TRUE(editor.waitForStarted(10000));
        const qint64 pid = editor.processId();
        const QString window =
            desktoptest::searchWindow(r.xdotoolSearch, 60000);
        ASSERT_FALSE(window.isEmpty());
        ASSERT_TRUE(waitFor([&] { return desktoptest::activate(window); }, testwait::kPatience));
        for (const QString& stem : r.fields) {
            SCOPED_TRACE(stem.toStdString());
            ASSERT_TRUE(program.until("an empty field", [&] { return readField(pid).ok && readField(pid).text.isEmpty(); }));
            run("xdotool", {"type", "--delay", "60", "Hello "});
            ASSERT_TRUE(program.until("the ghost at the caret", [&] { return readField(pid).text == "Hello " && program.ghostAtTheCaret(pid); }));
            const std::optional<QRect> field = desktoptest::fieldOnScreen(pid);
            ASSERT_TRUE(field);
            std::optional<CaretPixels> px;
            waitFor([&] {
                const std::optional<QRect> ghost = program.ghost();
                px = ghost ? findCaretAndGhost(screenshot(stem + "-ghost.png"), *field, *ghost) : std::nullopt;
                return px && px->ghostLeft;
            }, testwait::kPatience);
            ASSERT_TRUE(px && px->ghostLeft) << "no caret and ghost ink found in " << stem.toStdString() << "-ghost.png\n" << program.seen();
            std::cout << stem.toStdString() << ": caret drawn at x " << px->caret.x() << ", ghost ink from x " << *px->ghostLeft
                      << "; baselines typed " << px->typedBaseline << ", ghost " << px->ghostBaseline << std::endl;
            EXPECT_GE(*px->ghostLeft, px->caret.x());
            EXPECT_LE(*px->ghostLeft, px->caret.x() + 6);
            EXPECT_LE(std::abs(px->ghostBaseline - px->typedBaseline), 2);
            run("xdotool", {"key", "Tab"});
            ASSERT_TRUE(program.until("Tab's word", [&] { return readField(pid).text == "Hello world, "; }));
            ASSERT_TRUE(program.until("the rest of the ghost", [&] { return program.ghostAtTheCaret(pid); }));
            run("xdotool", {"key", "grave"});
            ASSERT_TRUE(program.until("the rest", [&] { return readField(pid).text == "Hello world, more"; }));
            EXPECT_EQ(focusedWindow(), window) << describeWindow(focusedWindow());
            const QRect w = windowGeometry(window);
            run("xdotool", {"mousemove", QString::number(w.center().x()), QString::number(w.bottom() - 60), "click", "1"});
        }
        editor.kill();
        editor.waitForFinished(5000);
    }
}

} // namespace tq
