// What the overview's hero card says, decided without widgets.

#include "ui/settings/OverviewText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <gtest/gtest.h>

#include <functional>

namespace tq {

TEST(OverviewTextTest, StateLineTakesTheFirstThatHolds)
{
    const QDateTime now(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
    struct Case {
        const char* what;
        std::function<void(StateInputs&)> change;
        StateKind kind;
    };
    const Case cases[] = {
        {"all well", [](StateInputs&) {}, StateKind::on},
        {"no access and a rival", [](StateInputs& in) { in.accessibility = false; in.firstRival = QStringLiteral("Typeahead"); }, StateKind::needsAccess},
        {"a rival and a failure", [](StateInputs& in) { in.firstRival = QStringLiteral("Typeahead"); in.engineFailure = QStringLiteral("x"); }, StateKind::rivalRunning},
        {"failure and off", [](StateInputs& in) { in.engineFailure = QStringLiteral("The model took too long to answer"); in.isEnabled = false; }, StateKind::engineFailed},
        {"off and paused", [&](StateInputs& in) { in.isEnabled = false; in.globalPauseUntil = now.addSecs(60); }, StateKind::turnedOff},
        {"paused", [&](StateInputs& in) { in.globalPauseUntil = now.addSecs(60); }, StateKind::pausedEverywhere},
        {"pause over", [&](StateInputs& in) { in.globalPauseUntil = now.addSecs(-1); }, StateKind::on},
    };
    for (const Case& c : cases) {
        StateInputs in;
        in.accessibility = true;
        in.now = now;
        c.change(in);
        EXPECT_EQ(stateLine(in).kind, c.kind) << c.what;
    }
    StateInputs in;
    in.accessibility = true;
    in.now = now;
    in.firstRival = QString(); // running, but known only by its id
    EXPECT_EQ(stateLine(in).text, QStringLiteral("Waiting for the other app to quit"));
    in.firstRival.reset();
    in.engineFailure = QStringLiteral("The model took too long to answer");
    EXPECT_EQ(stateLine(in).text, QStringLiteral("The model took too long to answer"));
    EXPECT_TRUE(stateLine(in).speed.isEmpty()); // no latency yet
    in.medianLatencyMs = 420;
    EXPECT_EQ(stateLine(in).speed, QStringLiteral("Tessaquill model, 420 ms typical wait"));
    EXPECT_EQ(stateLine(in).spokenSpeed, QStringLiteral("Tessaquill model, 420 milliseconds typical wait"));
    in.accessibility = false;
    EXPECT_TRUE(stateLine(in).speed.isEmpty());
}

TEST(OverviewTextTest, CaptionCountsAndStreak)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        qint64 today;
        qint64 week;
        const char* caption;
    };
    const Case cases[] = {
        {0, 0, "Start typing anywhere. Tessaquill keeps count here."},
        {0, 12, "12 words this week."},
        {39, 39, "Under a minute of typing saved today. 39 words this week."},
        {40, 41, "About 1 min of typing saved today. 41 words this week."},
        {1, 1, "Under a minute of typing saved today. 1 word this week."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(heroCaption(c.today, c.week), QString::fromUtf8(c.caption)) << c.today << " " << c.week;
    EXPECT_EQ(heroCaption(1234, 1234, Reading::heard),
              QStringLiteral("About 31 minutes of typing saved today. 1,234 words this week."));
    EXPECT_EQ(wordsSavedLabel(1), QStringLiteral("word saved today"));
    EXPECT_EQ(wordsSavedLabel(0), QStringLiteral("words saved today"));
    EXPECT_EQ(wordsSavedLabel(2), QStringLiteral("words saved today"));
    EXPECT_EQ(streakText(0), QStringLiteral("Start your streak today."));
    EXPECT_EQ(streakText(1), QStringLiteral("1 day streak"));
    EXPECT_EQ(streakText(12), QStringLiteral("12 day streak"));
    EXPECT_EQ(streakText(2), QStringLiteral("2 day streak"));
}

TEST(OverviewTextTest, TheTwoDayStreakWritesTwoAsTheFormatsDo)
{
    // A translation that wrote its own digit: shown in the digits of the formats in use.
    struct Bengali : QTranslator {
        bool isEmpty() const override { return false; }
        QString translate(const char*, const char* source, const char*, int) const override
        {
            return QLatin1String(source) == QLatin1String("2 day streak") ? QStringLiteral("টানা ২ দিন") : QString();
        }
    } bengali;
    QCoreApplication::installTranslator(&bengali);
    const QLocale before;
    for (const auto& [locale, shown] : {std::pair{QLocale(QLocale::English, QLocale::UnitedStates), "টানা 2 দিন"},
                                        std::pair{QLocale(QLocale::Bengali, QLocale::Bangladesh), "টানা ২ দিন"}}) {
        QLocale::setDefault(locale);
        EXPECT_EQ(streakText(2), QString::fromUtf8(shown));
    }
    QLocale::setDefault(before);
    QCoreApplication::removeTranslator(&bengali);
}

} // namespace tq
