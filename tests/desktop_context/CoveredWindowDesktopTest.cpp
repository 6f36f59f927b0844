// Text recognised from a field's window is the window's own: a window of another program
// laid over part of it never reaches a prompt, with and without a compositing manager.
#include "desktop_app/RealProgram.h"
#include "field/AXElement.h"
#include "field/AXFieldSource.h"
#include "platform/Platform.h"
#include "platform/x11/WindowCapture.h"

#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <dlfcn.h>

#include <atomic>

// Every server grab of this process is counted: a grab stalls every other program.
static std::atomic<int> serverGrabs{0};
extern "C" xcb_void_cookie_t xcb_grab_server(xcb_connection_t* c)
{
    ++serverGrabs;
    using Grab = xcb_void_cookie_t (*)(xcb_connection_t*);
    static const auto real = reinterpret_cast<Grab>(dlsym(RTLD_NEXT, "xcb_grab_server"));
    return real(c);
}

namespace tq {

using namespace realprogram;

namespace {

// The focused field of the process on screen (top-left coordinates), as accessibility has it.
QRect fieldRect(qint64 pid)
{
    SystemPlatform platform;
    AXFieldSource source(nullptr, platform.accessibility(), platform.activeApp(), platform.screenGeometry(), platform.clock());
    source.attach(pid);
    std::optional<FieldSnapshot> snap;
    waitFor([&] { return (snap = source.snapshot()) && snap->fieldFrame; }, 5000);
    return snap && snap->fieldFrame ? AXElement::appKitRect(*snap->fieldFrame, platform.screenGeometry()).toRect() : QRect();
}

class CoveredWindow : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs the desktop session";
        ASSERT_TRUE(compositor.ready()) << "compositing manager " << GetParam();
        QJsonObject s = program.settings();
        s.insert("contextScreen", true);
        program.writeSettings(s);
    }

    QString suffix() const { return GetParam() ? QStringLiteral("xcompmgr") : QStringLiteral("plain"); }

    Compositor compositor{GetParam()};
    Program program{" 42"};
};

} // namespace

TEST_P(CoveredWindow, TextOfAWindowOverTheFieldsWindowStaysOutOfThePrompt)
{
    Zenity field(Zenity::Kind::entry, "Covered", QProcessEnvironment::systemEnvironment(), {"--width=520"});
    ASSERT_TRUE(field.ready()) << field.problem;
    const QRect entry = fieldRect(field.pid());
    ASSERT_FALSE(entry.isEmpty());

    // A popup of another program over the row of the dialog's label, right above the entry,
    // there before the program first looks; the entry keeps the keyboard focus.
    QLabel popup(QStringLiteral("SECRET-123"));
    popup.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    popup.setAttribute(Qt::WA_ShowWithoutActivating);
    popup.setStyleSheet("background: white; color: black; font-size: 22px; padding: 2px");
    popup.setGeometry(entry.x() + 140, entry.y() - 36, 300, 34);
    popup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
    ASSERT_TRUE(waitFor([&] { return focusedWindow() == field.window; }, 5000)) << describeWindow(focusedWindow());
    screenshot("covered-" + suffix() + ".png");

    // What the program's capture is given, kept beside the test's screenshots.
    const QString dumps = QDir(qEnvironmentVariable("TQ_ARTIFACTS", QDir::tempPath())).filePath("covered-" + suffix());
    QDir(dumps).removeRecursively();
    QDir().mkpath(dumps);
    QProcessEnvironment env = program.environment();
    env.insert("TESSAQUILL_CAPTURE_DUMP", dumps);
    program.start({}, env);
    ASSERT_TRUE(program.waitUntilRunning()) << program.log().toStdString();
    ASSERT_TRUE(waitFor([&] { return program.log().contains("screen read: "); }, 20000)) << program.log().toStdString();

    run("xdotool", {"type", "--delay", "60", "The secret code is "});
    ASSERT_TRUE(waitFor([&] { return program.asked(); }, 15000)) << program.log().toStdString();
    screenshot("covered-" + suffix() + "-asked.png");

    // The window itself was captured, through the compositing manager's pixmap where one runs.
    const QStringList shots = QDir(dumps).entryList({GetParam() ? "capture-*-own.png" : "capture-*-screen.png"});
    EXPECT_FALSE(shots.isEmpty()) << QDir(dumps).entryList().join(' ').toStdString();
    const QByteArray prompts = program.prompts();
    EXPECT_TRUE(prompts.contains("[On screen]") || prompts.contains("Text visible on screen")) << prompts.left(3000).toStdString();
    EXPECT_FALSE(prompts.contains("SECRET")) << prompts.left(3000).toStdString();
}

// A window of another program that comes and goes over the field's window while its screen
// pixels are read: each image holds it painted out or not at all, never its pixels.
TEST(CoveredWindowBlinking, AWindowThatComesAndGoesIsNeverInTheImage)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the desktop session";
    Compositor plain{false};
    ASSERT_TRUE(plain.ready()) << "a compositing manager runs";
    Zenity field(Zenity::Kind::entry, "Blinking", QProcessEnvironment::systemEnvironment(), {"--width=520"});
    ASSERT_TRUE(field.ready()) << field.problem;
    const QRect area = windowGeometry(field.window);

    // Pure red over the middle of the window, mapped and unmapped as fast as xdotool goes.
    const QString geometry = QStringLiteral("200x40+%1+%2").arg(area.x() + 100).arg(area.y() + 20);
    QProcess popup;
    popup.start("xmessage", {"-xrm", "*overrideRedirect: True", "-bg", "red", "-fg", "red", "-geometry", geometry, "SECRET-123"});
    // It names itself nothing: found by where it lies.
    const QRegularExpression listed("^\\s+(0x[0-9a-f]+) .* " + QRegularExpression::escape(geometry) + " ", QRegularExpression::MultilineOption);
    QString popupWindow;
    ASSERT_TRUE(waitFor([&] {
        popupWindow = listed.match(QString::fromUtf8(run("xwininfo", {"-root", "-children"}))).captured(1);
        return !popupWindow.isEmpty();
    }, 10000)) << "xmessage showed no window";
    // Read once before it blinks: a capture learns of windows that go only from its first read on.
    SystemPlatform platform;
    WindowCapture& capture = platform.windowCapture();
    ASSERT_FALSE(capture.capture(field.window.toULongLong(), QRectF(area), 1.0).image.isNull());
    QProcess blinker;
    blinker.start("sh", {"-c", QStringLiteral("while :; do xdotool windowunmap %1; xdotool windowmap %1; done").arg(popupWindow)});
    ASSERT_TRUE(blinker.waitForStarted(5000));

    const int grabsBefore = serverGrabs;
    int reads = 0, paintedOut = 0, leaked = 0;
    QImage leak;
    for (; reads < 150; ++reads) {
        const WindowShot shot = capture.capture(field.window.toULongLong(), QRectF(area), 1.0);
        ASSERT_FALSE(shot.image.isNull());
        ASSERT_FALSE(shot.own);
        paintedOut += shot.covering.isEmpty() ? 0 : 1;
        int red = 0;
        for (int y = 0; y < shot.image.height(); ++y)
            for (int x = 0; x < shot.image.width(); ++x)
                red += shot.image.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
        if (red > 20 && ++leaked == 1)
            leak = shot.image;
    }
    blinker.kill();
    blinker.waitForFinished(3000);
    popup.kill();
    popup.waitForFinished(3000);
    if (!leak.isNull())
        leak.save(QDir(qEnvironmentVariable("TQ_ARTIFACTS", QDir::tempPath())).filePath("blinking-leak.png"));
    EXPECT_GT(paintedOut, 0) << "the window never lay over the field while it was read";
    EXPECT_EQ(leaked, 0) << "of " << reads << " reads (" << paintedOut << " with it painted out)";
    EXPECT_EQ(serverGrabs - grabsBefore, 0) << "the reads held the server from every other program";
}

INSTANTIATE_TEST_SUITE_P(Compositing, CoveredWindow, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "xcompmgr" : "plain"; });

} // namespace tq
