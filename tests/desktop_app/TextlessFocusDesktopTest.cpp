// A program that draws its text itself (as Emacs and AbiWord do): its focused element holds no
// text, and the program says it shares none instead of waiting for a field.

#include "RealProgram.h"
#include "support/ChildRole.h"

#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace tq {

using namespace realprogram;

namespace {

// A canvas that takes the keyboard and paints what is typed, sharing nothing of it.
class Canvas : public QWidget {
public:
    Canvas() { setFocusPolicy(Qt::StrongFocus); }
    QString typed;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        typed += event->text();
        update();
    }
    void paintEvent(QPaintEvent*) override { QPainter(this).drawText(rect().adjusted(8, 8, -8, -8), typed); }
};

const testing::RegisterChildRole canvasRole("textless-canvas", [] {
    QWidget window;
    window.setWindowTitle("Canvas road");
    auto* layout = new QVBoxLayout(&window);
    auto* canvas = new Canvas;
    canvas->setMinimumSize(500, 300);
    layout->addWidget(canvas);
    window.show();
    canvas->setFocus();
    QTest::qWait(120000);
    return 0;
});

} // namespace

TEST(TextlessFocus, AProgramWhoseFocusHoldsNoTextSharesNone)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the desktop session";
    Program program{" world"};
    program.start();
    ASSERT_TRUE(program.waitUntilRunning()) << program.log().toStdString();
    QProcess canvas;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TQ_TEST_CHILD", "textless-canvas");
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    canvas.setProcessEnvironment(env);
    canvas.start(QCoreApplication::applicationFilePath(), {});
    ASSERT_TRUE(canvas.waitForStarted(10000));
    const QString window =
        desktoptest::searchWindow({"--name", "Canvas road"}, 60000);
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(desktoptest::activate(window));
    run("xdotool", {"type", "--delay", "60", "Hello "});
    EXPECT_TRUE(program.until("the canvas told to share no text", [&] { return program.log().contains("focused AXGroup holds no text"); }));
    EXPECT_FALSE(program.ghost());
    canvas.kill();
    canvas.waitForFinished(5000);
}

} // namespace tq
