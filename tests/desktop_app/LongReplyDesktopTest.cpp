// A server that ignores the token limit and answers 64 KB of letters with hardly a space: the
// program lives on and shows a ghost that stays on the screen, with and without a compositing
// manager.

#include "RealProgram.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>

#include <gtest/gtest.h>

namespace tq {

using namespace realprogram;

namespace {

// A first word wider than the screen, then a run of 65,540 letters: 64 KB of text, sent once
// in the answer as a completions server does.
const QByteArray kReply = " " + QByteArray(230, 'w') + " " + QByteArray(65540, 'x');

class LongReply : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs the desktop session";
        ASSERT_TRUE(compositor.ready()) << "compositing manager " << GetParam();
    }

    Compositor compositor{GetParam()};
    Program program{kReply};
};

} // namespace

TEST_P(LongReply, TheProgramLivesAndItsGhostStaysOnTheScreen)
{
    program.server.on("/v1/completions", [](const test::FakeHttpServer::Request&) {
        const QJsonObject choice{{"text", QString::fromLatin1(kReply)}, {"index", 0}, {"finish_reason", "length"}};
        return test::FakeHttpServer::Response{200, QJsonDocument(QJsonObject{{"choices", QJsonArray{choice}}}).toJson()};
    });
    program.start();
    ASSERT_TRUE(program.waitUntilRunning()) << program.seen();
    Zenity field(Zenity::Kind::entry, "Long reply");
    ASSERT_TRUE(field.ready()) << field.problem;

    run("xdotool", {"type", "--delay", "60", "Hello "});
    ASSERT_TRUE(program.until("the ghost at the caret", [&] { return program.ghostAtTheCaret(field.pid()); }));
    const QString shot = GetParam() ? QStringLiteral("long-reply-xcompmgr.png") : QStringLiteral("long-reply-plain.png");
    screenshot(shot);
    EXPECT_EQ(program.process.state(), QProcess::Running) << program.seen();
    const QRect ghost = program.ghost().value_or(QRect());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_TRUE(screen.contains(ghost)) << "ghost " << ghost.x() << "," << ghost.y() << " " << ghost.width() << "x"
                                        << ghost.height() << " on a screen " << screen.width() << " wide";

    // The suggestion is the first word alone: the run without spaces is no word.
    run("xdotool", {"key", "Tab"});
    EXPECT_TRUE(waitFor([&] { return field.text() == "Hello " + QString(230, u'w'); }, testwait::kPatience))
        << field.text().size() << " characters\n" << program.seen();
    EXPECT_EQ(program.process.state(), QProcess::Running) << program.seen();
}

INSTANTIATE_TEST_SUITE_P(Desktop, LongReply, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "xcompmgr" : "noCompositor"; });

} // namespace tq
