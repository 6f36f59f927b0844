// The real program with a keyring that does not answer (the session's gnome-keyring held with
// SIGSTOP). Stopped mid-run: typing in a field, opening the Engine pane and quitting each answer
// well before a call to the keyring would give up (25 s), and the server is still asked with the
// key read before the stall. Stopped before the start: the key costs one wait in the run.

#include "RealProgram.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <optional>

namespace tq {

using namespace realprogram;
using desktoptest::application;
using desktoptest::find;
using desktoptest::Node;

namespace {

constexpr qint64 kAnswerMs = 10000; // a loaded desktop is slow; a wait for the keyring is slower

// The session's secret service held still for as long as this lives.
class StoppedKeyring {
public:
    explicit StoppedKeyring(qint64 pid) : pid_(pid) { stopped_ = pid_ > 0 && ::kill(pid_t(pid_), SIGSTOP) == 0; }
    ~StoppedKeyring()
    {
        if (stopped_)
            ::kill(pid_t(pid_), SIGCONT);
    }
    bool stopped() const { return stopped_; }

private:
    qint64 pid_;
    bool stopped_ = false;
};

qint64 secretServicePid()
{
    const auto reply = QDBusConnection::sessionBus().interface()->servicePid(QStringLiteral("org.freedesktop.secrets"));
    return reply.isValid() ? qint64(reply.value()) : -1;
}

QByteArray lastKeyOnTheWire(const Program& program)
{
    const auto requests = program.server.requestsTo("/v1/completions");
    return requests.isEmpty() ? QByteArray() : requests.last().headers.value("authorization");
}

bool storeKey(const QByteArray& key)
{
    QProcess store;
    store.start("secret-tool", {"store", "--label=server key", "service", "com.morvenfax.tessaquill", "account",
                                "server-api-key"});
    if (!store.waitForStarted(5000))
        return false;
    store.write(key);
    store.closeWriteChannel();
    return store.waitForFinished(testwait::kPatience) && store.exitCode() == 0;
}

// The first completion request from `from` on whose prompt holds `typed` (the prompt leaves a
// typed space at its end out); none yet.
std::optional<test::FakeHttpServer::Request> requestFor(const Program& program, qsizetype from, const QByteArray& typed)
{
    const auto requests = program.server.requestsTo("/v1/completions");
    for (qsizetype i = from; i < requests.size(); ++i)
        if (requests[i].body.contains(typed.trimmed()))
            return requests[i];
    return std::nullopt;
}

} // namespace

TEST(KeyringStall, TypingTheEnginePaneAndQuittingNeverWaitForIt)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the desktop session";
    const qint64 keyring = secretServicePid();
    ASSERT_GT(keyring, 0) << "no secret service in the session";
    ASSERT_TRUE(storeKey("sk-stall"));

    Program program(" world");
    program.start();
    ASSERT_TRUE(program.waitUntilRunning()) << program.log().toStdString();
    Zenity field(Zenity::Kind::entry, "Keyring stall");
    ASSERT_TRUE(field.ready()) << field.problem;
    run("xdotool", {"type", "--delay", "60", "Hello "});
    ASSERT_TRUE(waitFor([&] { return lastKeyOnTheWire(program) == "Bearer sk-stall"; }, testwait::kPatience))
        << lastKeyOnTheWire(program).toStdString() << "\n" << program.log().toStdString();

    StoppedKeyring stall(keyring);
    ASSERT_TRUE(stall.stopped());

    // Typing: the request for the new words goes out at once, with the key kept in memory.
    QElapsedTimer timer;
    timer.start();
    run("xdotool", {"type", "--delay", "60", "there "});
    waitFor([&] { return program.prompts().contains("Hello there"); }, 60000);
    const qint64 typing = timer.elapsed();
    EXPECT_EQ(lastKeyOnTheWire(program), QByteArray("Bearer sk-stall"));

    // The Engine pane, opened by a second launch that hands over.
    timer.restart();
    QProcess second;
    second.setProcessEnvironment(program.process.processEnvironment());
    second.start(QStringLiteral(TQ_BINARY_DIR "/app/tessaquill"), {"--open-settings", "engine"});
    QString engine;
    waitFor([&] { return !(engine = desktoptest::windowTitled("Engine", program.pid())).isEmpty(); }, 60000);
    const qint64 pane = timer.elapsed();
    screenshot("keyring-stall-ghost.png"); // the suggestion came while the keyring was stopped
    QTest::qWait(800); // drawn
    screenshot("keyring-stall-engine.png");
    second.waitForFinished(5000);

    // Quitting.
    timer.restart();
    ::kill(pid_t(program.pid()), SIGTERM);
    program.process.waitForFinished(60000);
    const qint64 quit = timer.elapsed();

    std::cout << "with the keyring stopped: request after typing " << typing << " ms, Engine pane " << pane
              << " ms, quit " << quit << " ms" << std::endl;
    EXPECT_LT(typing, kAnswerMs);
    EXPECT_FALSE(engine.isEmpty());
    EXPECT_LT(pane, kAnswerMs);
    EXPECT_EQ(program.process.state(), QProcess::NotRunning);
    EXPECT_LT(quit, kAnswerMs);
    EXPECT_EQ(program.process.exitCode(), 0);
}

// The keyring stopped before the program starts: the stored key is waited for once, from its
// first read; every pause after that asks the server at once, without the key, and the Engine
// pane says the key has not arrived. Once the keyring answers, the key is sent.
TEST(KeyringStall, StoppedFromTheStartTheKeyIsWaitedForOnce)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the desktop session";
    const qint64 keyring = secretServicePid();
    ASSERT_GT(keyring, 0) << "no secret service in the session";
    ASSERT_TRUE(storeKey("sk-late"));
    std::optional<StoppedKeyring> stall(std::in_place, keyring);
    ASSERT_TRUE(stall->stopped());

    Program program(" world");
    // Used with the server before: its model chosen, as the key was stored.
    ASSERT_TRUE(program.writeSettings(desktoptest::firstRunDone(
        {{"engine", "openAI"}, {"serverURL", program.serverURL()}, {"serverModel", "fixed"}})));
    QElapsedTimer sinceStart;
    sinceStart.start();
    program.start();
    ASSERT_TRUE(program.waitUntilRunning()) << program.seen();
    Zenity field(Zenity::Kind::entry, "Keyring stopped");
    ASSERT_TRUE(field.ready()) << field.problem;
    run("xdotool", {"type", "--delay", "60", "Hello "});
    ASSERT_TRUE(program.until("the first request", [&] { return requestFor(program, 0, "Hello ").has_value(); }));
    std::cout << "first request " << sinceStart.elapsed() << " ms after the start" << std::endl;

    // Each word's last key starts a pause: the request for the whole text follows it at once.
    QByteArray typed = "Hello ";
    for (const QByteArray word : {"there", " we", " go", " again", " now"}) {
        run("xdotool", {"type", "--delay", "60", QString::fromLatin1(word.chopped(1))});
        typed += word;
        const qsizetype before = program.server.requestsTo("/v1/completions").size();
        QElapsedTimer pause;
        pause.start();
        run("xdotool", {"type", QString::fromLatin1(word.right(1))});
        std::optional<test::FakeHttpServer::Request> request;
        ASSERT_TRUE(program.until("a request for \"" + typed.toStdString() + "\"",
                                  [&] { return (request = requestFor(program, before, typed)).has_value(); }));
        const qint64 ms = pause.elapsed();
        std::cout << "pause after \"" << typed.toStdString() << "\": request " << ms << " ms after its last key, key "
                  << (request->headers.contains("authorization") ? "sent" : "not sent") << std::endl;
        EXPECT_LT(ms, 500);
        EXPECT_FALSE(request->headers.contains("authorization"));
    }

    // The Engine pane, opened by a second launch that hands over, says the key has not arrived.
    const QString notArrived = QStringLiteral("The API key has not arrived from the keyring yet, so your server is asked "
                                              "without it. It is used as soon as the keyring hands it over.");
    QProcess second;
    second.setProcessEnvironment(program.process.processEnvironment());
    second.start(QStringLiteral(TQ_BINARY_DIR "/app/tessaquill"), {"--open-settings", "engine"});
    QString engine;
    ASSERT_TRUE(program.window("Engine", engine));
    Node note;
    EXPECT_TRUE(program.control(notArrived, note));
    const QRect pane = windowGeometry(engine);
    run("xdotool", {"mousemove", QString::number(pane.center().x()), QString::number(pane.center().y())});
    for (int i = 0; i < 10; ++i)
        run("xdotool", {"click", "5"}); // down to the server's key
    QTest::qWait(500); // drawn
    screenshot("keyring-stopped-engine.png");
    second.waitForFinished(5000);

    // The keyring answers: the key is used from then on and the note goes.
    stall.reset();
    ASSERT_TRUE(program.until("the note gone", [&] {
        Node app = application(program.pid());
        return app && !find(app.p, notArrived, ATSPI_ROLE_INVALID);
    }));
    QTest::qWait(500); // drawn
    screenshot("keyring-answered-engine.png");
    ASSERT_TRUE(desktoptest::activate(field.window));
    const qsizetype before = program.server.requestsTo("/v1/completions").size();
    run("xdotool", {"type", "--delay", "60", " then"});
    ASSERT_TRUE(program.until("a request with the key", [&] {
        const auto request = requestFor(program, before, typed + " then");
        return request && request->headers.value("authorization") == "Bearer sk-late";
    }));
    std::cout << "after the keyring answered: key sent" << std::endl;
}

} // namespace tq
