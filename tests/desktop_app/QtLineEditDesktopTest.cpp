// A Qt 6 line edit in another process: "Hello " typed, the ghost's ink begins at the caret the
// line edit draws (found in the screenshot) and stands on the typed text's baseline.

#include "CaretPixels.h"
#include "RealProgram.h"
#include "support/ChildRole.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <iostream>

namespace tq {

using namespace realprogram;
using desktoptest::fieldOnScreen;

namespace {

const testing::RegisterChildRole lineEditRole("qt-line-edit", [] {
    QWidget window;
    window.setWindowTitle("Qt line edit");
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    edit->setAccessibleName("Subject");
    QFont font = edit->font();
    font.setPixelSize(16);
    edit->setFont(font);
    edit->setMinimumWidth(500);
    layout->addWidget(edit);
    window.show();
    edit->setFocus();
    QTest::qWait(120000);
    return 0;
});

} // namespace

TEST(QtLineEdit, GhostAtTheDrawnCaretOnTheTypedBaseline)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the desktop session";
    Program program{" world is wide"};
    program.start();
    ASSERT_TRUE(program.waitUntilRunning()) << program.log().toStdString();
    QProcess edit;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TQ_TEST_CHILD", "qt-line-edit");
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("QT_ACCESSIBILITY", "1");
    env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    edit.setProcessEnvironment(env);
    edit.start(QCoreApplication::applicationFilePath(), {});
    ASSERT_TRUE(edit.waitForStarted(10000));
    const QString window =
        desktoptest::searchWindow({"--name", "Qt line edit"}, 60000);
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(desktoptest::activate(window));
    ASSERT_TRUE(waitFor([&] { return readField(edit.processId()).ok; }, testwait::kPatience)) << program.log().toStdString();
    run("xdotool", {"type", "--delay", "60", "Hello "});
    ASSERT_TRUE(waitFor([&] { return program.ghostAtTheCaret(edit.processId()); }, testwait::kPatience)) << program.log().toStdString();
    const std::optional<QRect> field = fieldOnScreen(edit.processId());
    ASSERT_TRUE(field);
    std::optional<CaretPixels> px;
    std::optional<QRect> ghost;
    waitFor([&] {
        ghost = program.ghost();
        px = ghost ? findCaretAndGhost(screenshot("qt-line-edit-ghost.png"), *field, *ghost) : std::nullopt;
        return px && px->ghostLeft;
    }, testwait::kPatience);
    ASSERT_TRUE(px && px->ghostLeft) << "no caret and ghost ink found in qt-line-edit-ghost.png";
    std::cout << "Qt line edit: caret drawn at x " << px->caret.x() << ", ghost ink from x " << *px->ghostLeft << "; baselines typed "
              << px->typedBaseline << ", ghost " << px->ghostBaseline << std::endl;
    EXPECT_GE(*px->ghostLeft, px->caret.x());
    EXPECT_LE(*px->ghostLeft, px->caret.x() + 6);
    EXPECT_LE(std::abs(px->ghostBaseline - px->typedBaseline), 2);
    run("xdotool", {"key", "Tab"});
    EXPECT_TRUE(waitFor([&] { return readField(edit.processId()).text == "Hello world "; }, testwait::kPatience))
        << readField(edit.processId()).text.toStdString();
    edit.kill();
    edit.waitForFinished(5000);
}

} // namespace tq
