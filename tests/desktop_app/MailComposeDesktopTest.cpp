// Thunderbird's compose body, an editable document: a new paragraph under "Dear Anna" gets the
// ghost, Tab inserts its next word there and the key above Tab the rest. A profile of its own with one account and
// no network but the loopback.

#include "RealProgram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tq {

using namespace realprogram;

namespace {

const char* const kThunderbird = "/usr/lib/thunderbird/thunderbird";
const QString kComposeTitle = QStringLiteral("Write: Harbour - Thunderbird");

const char kProfile[] = R"(user_pref("network.proxy.type", 1);
user_pref("network.proxy.http", "127.0.0.1");
user_pref("network.proxy.http_port", 9);
user_pref("network.proxy.ssl", "127.0.0.1");
user_pref("network.proxy.ssl_port", 9);
user_pref("app.update.auto", false);
user_pref("mail.provider.suppress_dialog_on_startup", true);
user_pref("mailnews.start_page.enabled", false);
user_pref("mail.shell.checkDefaultClient", false);
user_pref("mail.accountmanager.accounts", "account1,account2");
user_pref("mail.accountmanager.defaultaccount", "account1");
user_pref("mail.accountmanager.localfoldersserver", "server2");
user_pref("mail.account.account1.identities", "id1");
user_pref("mail.account.account1.server", "server1");
user_pref("mail.account.account2.server", "server2");
user_pref("mail.identity.id1.fullName", "Orla Test");
user_pref("mail.identity.id1.useremail", "orla@example.org");
user_pref("mail.identity.id1.valid", true);
user_pref("mail.identity.id1.compose_html", true);
user_pref("mail.server.server1.type", "pop3");
user_pref("mail.server.server1.hostname", "127.0.0.1");
user_pref("mail.server.server1.port", 9);
user_pref("mail.server.server1.userName", "orla");
user_pref("mail.server.server1.login_at_startup", false);
user_pref("mail.server.server1.check_new_mail", false);
user_pref("mail.server.server2.type", "none");
user_pref("mail.server.server2.hostname", "Local Folders");
user_pref("mail.server.server2.userName", "nobody");
)";

class MailCompose : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs the desktop session";
        if (!QFile::exists(kThunderbird))
            GTEST_SKIP() << "thunderbird is not installed";
    }
    void TearDown() override
    {
        if (thunderbird.state() != QProcess::NotRunning) {
            thunderbird.kill();
            thunderbird.waitForFinished(5000);
            // Its window goes with its helpers: the next test must not find it.
            waitFor([] { return desktoptest::windowTitled(kComposeTitle).isEmpty(); }, testwait::kPatience);
        }
    }

    // Starts the program and a compose window, and puts the caret at the end of its body.
    void openBody()
    {
        program.start();
        ASSERT_TRUE(program.waitUntilRunning()) << program.log().toStdString();
        QFile prefs(QDir(profile.path()).filePath("user.js"));
        ASSERT_TRUE(prefs.open(QIODevice::WriteOnly) && prefs.write(kProfile) > 0);
        prefs.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("GDK_BACKEND", "x11");
        env.insert("MOZ_CRASHREPORTER_DISABLE", "1");
        thunderbird.setProcessEnvironment(env);
        thunderbird.start(kThunderbird, {"--no-remote", "--profile", profile.path(), "-compose", "subject=Harbour,body=Dear Anna"});
        ASSERT_TRUE(thunderbird.waitForStarted(10000));
        QString window;
        ASSERT_TRUE(waitFor([&] { return !(window = desktoptest::windowTitled(kComposeTitle)).isEmpty(); }, 60000))
            << "no compose window";
        run("xdotool", {"windowactivate", "--sync", window});
        ASSERT_TRUE(waitFor([&] {
            const QRect w = windowGeometry(window); // a window just shown may still be resized
            run("xdotool", {"mousemove", "--sync", QString::number(w.x() + 300), QString::number(w.y() + w.height() * 2 / 3), "click", "1"});
            run("xdotool", {"key", "ctrl+End"});
            return readField(thunderbird.processId()).text.contains("Dear Anna");
        }, testwait::kPatience)) << program.log().toStdString();
    }

    Program program{" world is wide"};
    QTemporaryDir profile;
    QProcess thunderbird;
};

} // namespace

TEST_F(MailCompose, TheBodyIsTheField)
{
    openBody();
    if (HasFatalFailure())
        return;
    run("xdotool", {"key", "Return"});
    run("xdotool", {"type", "--delay", "60", "Hello "});
    const bool ghostShown = waitFor([&] { return bool(program.ghost()); }, testwait::kPatience);
    screenshot(ghostShown ? "thunderbird-compose-ghost.png" : "thunderbird-compose-no-ghost.png");
    ASSERT_TRUE(ghostShown) << program.log().toStdString();
    run("xdotool", {"key", "Tab"});
    EXPECT_TRUE(waitFor([&] { return readField(thunderbird.processId()).text.trimmed().endsWith("Hello world"); },
                        testwait::kPatience))
        << readField(thunderbird.processId()).text.toStdString();
    EXPECT_TRUE(waitFor([&] { return bool(program.ghost()); }, testwait::kPatience)); // the rest, seen before its key
    run("xdotool", {"key", "grave"});
    EXPECT_TRUE(waitFor([&] { return readField(thunderbird.processId()).text.trimmed().endsWith("Hello world is wide"); },
                        testwait::kPatience))
        << readField(thunderbird.processId()).text.toStdString();
    screenshot("thunderbird-compose-accepted.png");

    // The key above Tab a moment after a Tab, line after line: it takes the rest however quickly
    // it follows, while the paragraph still tells of its caret before the Tab's word.
    constexpr int kLines = 50;
    QStringList wrong;
    for (int line = 0; line < kLines; ++line) {
        const int gapMs = 10 + line * 80 / (kLines - 1); // 10 ms to 90 ms
        const qsizetype logged = program.log().size();
        run("xdotool", {"key", "Return"});
        run("xdotool", {"type", "--delay", "60", "Hello "});
        if (!waitFor([&] { return program.ghostAtTheCaret(thunderbird.processId()); }, testwait::kPatience)) {
            wrong << QStringLiteral("%1 ms: no ghost").arg(gapMs);
            continue;
        }
        // xdotool waits half the gap after each press and after each release.
        run("xdotool", {"key", "--delay", QString::number(gapMs), "Tab", "grave"});
        QString text;
        if (!waitFor([&] { return (text = readField(thunderbird.processId()).text.trimmed()).endsWith("Hello world is wide"); }, 5000))
            wrong << QStringLiteral("%1 ms: \"%2\"\n%3").arg(gapMs).arg(text.right(30), program.log().mid(logged));
    }
    screenshot("thunderbird-compose-quick-keys.png");
    EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " of " << kLines << " lines wrong:\n"
                                 << wrong.join(QLatin1Char('\n')).toStdString() << "\n" << program.seen();
}

} // namespace tq
