// The program started again over a replaced accessibility bus: what the new instance is
// given, in which order it happens, and where it stops following a bus that keeps dying.
#include "AppFixture.h"

#include "app/BusRelaunch.h"
#include "completion/CompletionEngine.h"
#include "platform/desktop/SessionEnd.h"
#include "platform/fakes/FakeTrayHost.h"
#include "platform/system/SingleInstance.h"
#include "services/AppLanguage.h"
#include "ui/menubar/MenuContent.h"
#include "ui/menubar/MenuPanel.h"
#include "ui/menubar/PanelControls.h"
#include "ui/menubar/StatusItem.h"
#include "ui/settings/SettingsPane.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace tq {

namespace {

constexpr qint64 kMinute = 60 * 1000;
constexpr qint64 kNow = 1'800'000'000'000;

class RecordingRelauncher final : public Relauncher {
public:
    explicit RecordingRelauncher(QStringList& events, bool starts) : events_(events), starts_(starts) {}
    void flushStores() override { events_ << QStringLiteral("flush"); }
    bool startNewInstance(const QStringList& arguments, QString*) override
    {
        events_ << QStringLiteral("start ") + arguments.join(u' ');
        return starts_;
    }
    void quit() override { events_ << QStringLiteral("quit"); }

private:
    QStringList& events_;
    bool starts_;
};

TEST(BusRelaunch, TheStartsOfTheLastTenMinutesTravelAlongAndAFourthIsNotMade)
{
    struct Case {
        std::optional<QString> earlier; // the argument the running process was given
        std::optional<QString> carried; // the new instance's; none: not started
    };
    const QString now = QString::number(kNow);
    const QString two = QString::number(kNow - 2 * kMinute), nine = QString::number(kNow - 9 * kMinute);
    const QString eleven = QString::number(kNow - 11 * kMinute), ahead = QString::number(kNow + kMinute);
    const QList<Case> cases = {
        {std::nullopt, now},
        {QString(), now},
        {QStringLiteral("junk,-5,,"), now},
        {two, two + u',' + now},
        {nine + u',' + two, nine + u',' + two + u',' + now},
        {nine + u',' + two + u',' + two, std::nullopt},
        {eleven + u',' + nine + u',' + two, nine + u',' + two + u',' + now},
        {ahead + u',' + nine + u',' + two, std::nullopt}, // a clock set back does not reopen the door
    };
    for (const Case& c : cases) {
        QStringList running = {QStringLiteral("tessaquill")};
        if (c.earlier)
            running << QString::fromLatin1(busrelaunch::kArgument) << *c.earlier;
        const auto arguments = busrelaunch::arguments(busrelaunch::earlierStarts(running), kNow, {});
        ASSERT_EQ(arguments.has_value(), c.carried.has_value()) << c.earlier.value_or(QStringLiteral("none")).toStdString();
        if (!arguments)
            continue;
        EXPECT_EQ(*arguments, (QStringList{QStringLiteral("--wait-for-instance"), QString::fromLatin1(busrelaunch::kArgument),
                                           *c.carried}));
        // What the new instance reads back is what it was given.
        QStringList times;
        for (qint64 t : busrelaunch::earlierStarts(*arguments))
            times << QString::number(t);
        EXPECT_EQ(times.join(u','), *c.carried);
    }
}

TEST_F(AppFixture, AReplacedBusStartsTheProgramAgainAtTheOpenPaneWithTheStoresWrittenFirst)
{
    enum class Settings { closed, behind, active };
    struct Case {
        Settings settings;
        bool starts;
        QStringList earlier; // starts carried by this process
        QStringList events;  // what the relauncher saw, with "<now>" for this start's time
    };
    const QString recent = QString::number(clock.now().toMSecsSinceEpoch() - kMinute);
    const QStringList threeRecent = {QString::fromLatin1(busrelaunch::kArgument), QStringList(3, recent).join(u',')};
    const QString tail = QStringLiteral("--wait-for-instance ") + QString::fromLatin1(busrelaunch::kArgument);
    const QList<Case> cases = {
        {Settings::active, true, {}, {"flush", "start --open-settings keys " + tail + " <now>", "quit"}},
        {Settings::behind, true, {}, {"flush", "start --open-settings keys --in-background " + tail + " <now>", "quit"}},
        {Settings::closed, true, {}, {"flush", "start " + tail + " <now>", "quit"}},
        {Settings::closed, false, {}, {"flush", "start " + tail + " <now>"}},
        {Settings::active, true, threeRecent, {}},
    };
    for (const Case& c : cases) {
        QStringList events;
        options.relauncher = [&events, starts = c.starts](AppModel&) {
            return std::make_unique<RecordingRelauncher>(events, starts);
        };
        options.arguments = QStringList{QStringLiteral("tessaquill")} + c.earlier;
        AppModel& m = build();
        m.start();
        QWidget other;
        if (c.settings != Settings::closed) {
            m.windows().showSettings(SettingsPane::keys);
            if (c.settings == Settings::behind) {
                other.show();
                other.activateWindow();
            }
            QCoreApplication::processEvents();
            ASSERT_TRUE(m.windows().settingsWindow()->isVisible());
            ASSERT_EQ(m.windows().settingsWindow()->isActiveWindow(), c.settings == Settings::active);
        }
        ax.replaceBus();
        QStringList expected = c.events;
        expected.replaceInStrings(QStringLiteral("<now>"), QString::number(clock.now().toMSecsSinceEpoch()));
        EXPECT_EQ(events, expected);
        // Staying on means fields stay unread: the engine says so, in a whole sentence.
        const bool stays = !expected.contains(QStringLiteral("quit"));
        EXPECT_EQ(m.engine().status().kind == EngineStatus::Kind::blocked, stays);
        if (stays) {
            EXPECT_TRUE(m.engine().status().text.contains(QStringLiteral("Quit Tessaquill and open it again")))
                << m.engine().status().text.toStdString();
        }
        model.reset();
        ax.replacedHandlers.clear();
    }
}

// Reading stopped for good shows on the tray icon; the panel says it in a few words, and its
// card says the whole sentence and quits.
TEST_F(AppFixture, ReadingStoppedForGoodShowsOnTheIconAndThePanelOffersQuit)
{
    const QString recent = QString::number(clock.now().toMSecsSinceEpoch() - kMinute);
    options.arguments = {QStringLiteral("tessaquill"), QString::fromLatin1(busrelaunch::kArgument),
                         QStringList(3, recent).join(u',')};
    AppModel& m = build();
    FakeSingleInstance instance;
    FakeSessionEnd sessionEnd;
    FakeTrayHost trayHost;
    int exits = 0;
    AppDelegate delegate(m, instance, sessionEnd, trayHost, desktopSettings, clock, [&](int) { ++exits; });
    delegate.didFinishLaunching({});
    ASSERT_EQ(delegate.tray()->glyph(), menu::GlyphVariant::active);
    ax.replaceBus();
    ASSERT_TRUE(m.stopped());
    EXPECT_EQ(delegate.tray()->glyph(), menu::GlyphVariant::attention);
    delegate.tray()->toggle(QPoint(200, 10));
    ASSERT_NE(delegate.tray()->panel(), nullptr);
    menu::MenuContent* panel = delegate.tray()->panel()->content();
    EXPECT_EQ(panel->statusLabel()->accessibleName(), QStringLiteral("Needs a restart"));
    EXPECT_EQ(panel->attentionCard()->label()->text(), *m.stopped());
    panel->attentionCard()->button()->click();
    EXPECT_EQ(exits, 1);
}

} // namespace

} // namespace tq
