// A suggestion in scripts the keyboard layout lacks, taken whole with typing insertion: more
// such characters than the keymap has spare key codes, typed into zenity's entry, which may be
// busy (stopped) while the keys arrive. The field ends up holding exactly the suggestion.

#include "RealProgram.h"

#include <QElapsedTimer>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <signal.h>

namespace tq {

using namespace realprogram;

namespace {

struct Case {
    const char* name;
    const char* suggestion;
    bool busy; // the field's program is stopped for a while as the keys come
};

const Case kCases[] = {
    {"chinese", "我们明天下午三点在图书馆门口见面，然后一起去吃晚饭好吗？", false},
    {"mixedScripts",
     "Καλημέρα φίλε μου, Привет друзья мои, שלום לכולם חברים, สวัสดีครับ เพื่อน ทุกคน, မင်္ဂလာပါ ခင်ဗျာ, ευχαριστώ πολύ "
     "και до свидания",
     false},
    {"chineseBusy", "我们明天下午三点在图书馆门口见面，然后一起去吃晚饭好吗？", true},
    {"mixedScriptsBusy", "café naïve señor über Привет друзья мои, สวัสดีครับ เพื่อน ทุกคน, Καλημέρα φίλε μου", true},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

constexpr qint64 kBusyMs = 2500;

class TypingInsertion : public ::testing::TestWithParam<Case> {};

} // namespace

TEST_P(TypingInsertion, TheFieldHoldsExactlyTheSuggestionTakenWhole)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the desktop session";
    const Case c = GetParam();
    const QString suggestion = QString::fromUtf8(c.suggestion);
    Program program(" " + suggestion.toUtf8());
    QJsonObject settings = program.settings();
    settings.insert("insertion", "typing");
    settings.insert("length", "long");
    ASSERT_TRUE(program.writeSettings(settings));
    program.start();
    ASSERT_TRUE(program.waitUntilRunning()) << program.seen();
    Zenity field(Zenity::Kind::entry, "Typing insertion");
    ASSERT_TRUE(field.ready()) << field.problem;

    run("xdotool", {"type", "--delay", "60", "Note "});
    ASSERT_TRUE(program.until("the ghost at the caret",
                              [&] { return field.text() == QStringLiteral("Note ") && program.ghostAtTheCaret(field.pid()); },
                              15000));

    const qsizetype typings = program.log().count("type: ");
    QElapsedTimer stopped;
    if (c.busy) {
        ::kill(pid_t(field.pid()), SIGSTOP);
        stopped.start();
    }
    run("xdotool", {"key", "grave"});
    if (c.busy) {
        const auto sent = program.until("the suggestion typed", [&] { return program.log().count("type: ") > typings; });
        // The scenario itself: the field's program stays busy this long after the keys came.
        QTest::qWait(int(std::max<qint64>(0, kBusyMs - stopped.elapsed())));
        ::kill(pid_t(field.pid()), SIGCONT);
        ASSERT_TRUE(sent);
    }
    EXPECT_TRUE(program.until("the whole suggestion in the field",
                              [&] { return field.text() == QStringLiteral("Note ") + suggestion; }))
        << "field: \"" << field.text().toStdString() << "\"";
    EXPECT_FALSE(program.log().contains("were not typed")) << program.seen();
    screenshot(QStringLiteral("typing-insertion-%1.png").arg(QString::fromLatin1(c.name)));
}

INSTANTIATE_TEST_SUITE_P(Desktop, TypingInsertion, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace tq
