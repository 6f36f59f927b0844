// The running program against what the session does to it: the accessibility bus killed and
// started again (the program starts anew over the new bus, at the settings pane it showed,
// reads fields there and shows its own windows on it), and the program killed outright
// (nothing it started outlives it). This process's own libatspi is first used after the
// restart: it keeps the first bus it reaches.
#include "desktop_app/RealProgram.h"
#include "support/A11yBus.h"
#include "support/DesktopApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace tq {

using namespace realprogram;
using desktoptest::countMatching;
using desktoptest::focusedWindow;
using desktoptest::heardLines;
using desktoptest::windowTitled;

namespace {

constexpr auto kLauncher = "/usr/libexec/at-spi-bus-launcher";

QString commandOf(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll().replace('\0', ' ')).trimmed() : QString();
}

bool skipWithoutBus()
{
    return qEnvironmentVariableIsEmpty("DISPLAY") || !QFileInfo(QString::fromLatin1(kLauncher)).isExecutable();
}

// Whether the program has ended, waiting for it (waitForFinished() is false once it has).
bool ended(Program& program)
{
    return program.process.state() == QProcess::NotRunning || program.process.waitForFinished(testwait::kPatience);
}

// The program, started at `pane` of its settings, with a field read and a suggestion asked
// for in a window over the settings; then the bus restarted. The instance started anew once
// the first has ended.
struct Restarted {
    // `title`: the settings window's title at that pane.
    Restarted(const QString& pane, const QString& title) : title(title), program(" again")
    {
        program.start({QStringLiteral("--open-settings"), pane});
    }
    ~Restarted()
    {
        if (pid > 0) {
            ::kill(pid_t(pid), SIGTERM);
            waitFor([&] { return !a11ybus::alive(pid); }, 10000);
        }
    }
    void run()
    {
        ASSERT_TRUE(program.waitUntilRunning()) << program.log().toStdString();
        QString settings;
        ASSERT_TRUE(program.window(title, settings));
        before.emplace(Zenity::Kind::entry, "Before the restart");
        ASSERT_TRUE(before->ready()) << before->problem;
        realprogram::run("xdotool", {"type", "--delay", "60", "Hello wor"});
        ASSERT_TRUE(program.until("a suggestion asked for before the restart", [&] { return program.asked(); }));
        asked = program.completions();
        const std::string restarted = a11ybus::restart();
        ASSERT_TRUE(restarted.empty()) << restarted;
        // The first ends by its own quit path, its stores written, once the new one has started.
        ASSERT_TRUE(ended(program)) << program.seen();
        EXPECT_EQ(program.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.process.exitCode(), 0);
        EXPECT_TRUE(program.log().contains("accessibility bus: starting again over the new bus")) << program.seen();
        EXPECT_TRUE(program.log().contains("quitting: writing the stores")) << program.seen();
        ASSERT_TRUE(testwait::until("the program started again", [&] { return (pid = program.instanceWith("--after-bus-restart")) > 0; }));
    }

    QString title;
    Program program;
    std::optional<Zenity> before;
    qsizetype asked = 0;
    qint64 pid = 0;
};

} // namespace

TEST(BusRestart, TheProgramStartsAgainOverTheNewBusAtItsSettingsPaneAndReadsFieldsThere)
{
    if (skipWithoutBus())
        GTEST_SKIP() << "needs the desktop session and the accessibility bus launcher";
    Restarted r(QStringLiteral("keys"), QStringLiteral("Keys"));
    ASSERT_NO_FATAL_FAILURE(r.run());

    // Its windows are on the new bus: embedded by the registry, and a screen reader hears the
    // settings window at the Keys pane, its controls named.
    const QString bus = a11ybus::address();
    QString own;
    ASSERT_TRUE(testwait::until("the new instance embedded on the new bus",
                                [&] { return !(own = a11ybus::embedded(bus).key(r.pid)).isEmpty(); }));
    EXPECT_TRUE(a11ybus::rootAnswers(bus, own));
    EXPECT_TRUE(testwait::until("its settings window", [&] { return !windowTitled(r.title, r.pid).isEmpty(); }));
    // Without taking the keyboard from the window that had it.
    EXPECT_EQ(focusedWindow(), r.before->window);
    screenshot(QStringLiteral("bus-restart-settings.png"));
    r.before.reset();
    QStringList heard;
    EXPECT_TRUE(testwait::until("the Keys pane heard over the new bus", [&] {
        heard = heardLines(r.pid, QStringLiteral("bus-restart-settings.txt"));
        return countMatching(heard, QStringLiteral("Keys.*\\[selected\\]")) > 0;
    })) << heard.join(u'\n').toStdString();
    EXPECT_GT(countMatching(heard, QStringLiteral("^ *push button: \\S")), 0) << heard.join(u'\n').toStdString();
    EXPECT_EQ(countMatching(heard, QStringLiteral("^ *push button: $")), 0) << heard.join(u'\n').toStdString();

    // It reads a field over the new bus and asks for a suggestion.
    Zenity after(Zenity::Kind::entry, "After the restart");
    ASSERT_TRUE(after.ready()) << after.problem;
    realprogram::run("xdotool", {"type", "--delay", "60", "Hello wor"});
    EXPECT_TRUE(testwait::until("a suggestion asked for over the new bus", [&] { return r.program.completions() > r.asked; }));
}

TEST(BusRestart, InLocalOnlyModeTheSettingsWindowIsOnTheNewBusToo)
{
    if (skipWithoutBus())
        GTEST_SKIP() << "needs the desktop session and the accessibility bus launcher";
    Program program(" again");
    QProcessEnvironment env = program.environment();
    env.insert("TESSAQUILL_LOCAL_ONLY", "1");
    program.start({QStringLiteral("--open-settings"), QStringLiteral("about")}, env);
    QString settings;
    ASSERT_TRUE(program.window(QStringLiteral("About"), settings));
    const std::string restarted = a11ybus::restart();
    ASSERT_TRUE(restarted.empty()) << restarted;
    ASSERT_TRUE(ended(program)) << program.seen();
    EXPECT_EQ(program.process.exitCode(), 0);
    qint64 pid = 0;
    ASSERT_TRUE(testwait::until("the program started again", [&] { return (pid = program.instanceWith("--after-bus-restart")) > 0; }));
    const auto end = qScopeGuard([pid] { ::kill(pid_t(pid), SIGTERM); });
    // Its windows are on the new bus (asked over plain D-Bus: this process's libatspi stays on
    // the bus of the test before).
    const QString bus = a11ybus::address();
    QString own;
    ASSERT_TRUE(testwait::until("the new instance embedded on the new bus",
                                [&] { return !(own = a11ybus::embedded(bus).key(pid)).isEmpty(); }));
    EXPECT_TRUE(a11ybus::rootAnswers(bus, own));
    EXPECT_TRUE(testwait::until("its settings window", [&] { return !windowTitled(QStringLiteral("About"), pid).isEmpty(); }));
}

TEST(BusRestart, AMousepadOpenedAfterTheAccessibilityBusRestartedGetsSuggestions)
{
    if (skipWithoutBus() || QStandardPaths::findExecutable("mousepad").isEmpty())
        GTEST_SKIP() << "needs the desktop session, the accessibility bus launcher and Mousepad";
    Restarted r(QStringLiteral("general"), QStringLiteral("General"));
    ASSERT_NO_FATAL_FAILURE(r.run());

    QTemporaryDir dir;
    desktoptest::DesktopApp mousepad(QStringLiteral("mousepad"), {}, {{"XDG_CONFIG_HOME", dir.filePath("config")},
                                                                     {"GDK_BACKEND", "x11"}, {"GSETTINGS_BACKEND", "memory"}});
    QString window;
    ASSERT_TRUE(testwait::until("a Mousepad window", [&] {
        window = desktoptest::visibleWindows(mousepad.pid(), QStringLiteral("Mousepad")).value(0);
        return !window.isEmpty();
    }));
    ASSERT_TRUE(desktoptest::activate(window));
    realprogram::run("xdotool", {"type", "--delay", "60", "Hello wor"});
    EXPECT_TRUE(testwait::until("a suggestion asked for in Mousepad", [&] { return r.program.completions() > r.asked; }));
}

TEST(BusRestart, NothingTheProgramStartedOutlivesItsKill)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the desktop session";
    for (int round = 0; round < 5; ++round) {
        Program program(" world");
        program.start();
        ASSERT_TRUE(program.waitUntilRunning()) << program.log().toStdString();
        const QList<qint64> own = a11ybus::descendantsOf(program.pid());
        QStringList commands;
        for (qint64 pid : own)
            commands << commandOf(pid);
        program.end(); // SIGKILL
        const bool gone = waitFor([&] { return std::none_of(own.begin(), own.end(), a11ybus::alive); }, 5000);
        EXPECT_TRUE(gone) << "round " << round << ": left running: " << commands.join(QStringLiteral(", ")).toStdString();
        for (qint64 pid : own)
            if (a11ybus::alive(pid))
                ::kill(pid_t(pid), SIGKILL);
    }
}

} // namespace tq
