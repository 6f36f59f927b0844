// Every window of the program in every language, in the states that make its longest texts:
// each settings pane with a long app name and a typical wait, paused everywhere, a download that
// failed; the tray panel in each status; every onboarding step; the prompts. Lists each text
// the reader does not see whole, with the language, the window and the text.

#include "AppFixture.h"

#include "app/BusRelaunch.h"

#include "input/RivalWatcher.h"
#include "platform/desktop/SessionEnd.h"
#include "platform/fakes/FakeTrayHost.h"
#include "platform/system/SingleInstance.h"
#include "services/AppLanguage.h"
#include "settings/AppRules.h"
#include "settings/Preferences.h"
#include "stores/StatsStore.h"
#include "support/TextFit.h"
#include "ui/menubar/MenuPanel.h"
#include "ui/menubar/StatusItem.h"
#include "ui/onboarding/OnboardingFlow.h"
#include "ui/onboarding/OnboardingView.h"
#include "ui/settings/AppsPane.h"
#include "ui/settings/SettingsPane.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <iterator>

namespace tq {
namespace {

constexpr qint64 kRivalPid = 700;
constexpr qint64 kNamelessRivalPid = 701;

class TextFit : public AppFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        const QString language = QLatin1String(GetParam());
        if (language != QLatin1String("en")) {
            ASSERT_TRUE(translator_.load(QStringLiteral(TQ_BINARY_DIR "/app/tessaquill_") + language + QStringLiteral(".qm")));
            QCoreApplication::installTranslator(&translator_);
        }
        QLocale::setDefault(QLocale(language));
        qApp->setLayoutDirection(AppLanguage::isRightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight);
        platform.reduceMotion().set(true);
        activeApp.running[kEditorPid].localizedName = QStringLiteral("Thunderbird Mail");
        platform.installedApps().list = {{QStringLiteral("org.example.Editor"), QStringLiteral("Thunderbird Mail"), {}}};
        // Started three times in the last minutes: a replaced bus stops the reading for good.
        const QString recent = QString::number(clock.now().toMSecsSinceEpoch() - 60'000);
        options.arguments = {QStringLiteral("tessaquill"), QString::fromLatin1(busrelaunch::kArgument),
                             QStringList(3, recent).join(u',')};
    }
    void TearDown() override
    {
        if (model)
            delete model->windows().hiddenIconWindow();
        delegate_.reset();
        QCoreApplication::removeTranslator(&translator_);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        qApp->setLayoutDirection(Qt::LeftToRight);
    }

    AppModel& started()
    {
        AppModel& m = build();
        delegate_ = std::make_unique<AppDelegate>(m, instance_, sessionEnd_, trayHost_, desktopSettings, clock, [](int) {});
        m.start();
        for (int ms : {420, 380, 1380})
            m.stats().recordLatency(ms);
        settle();
        return m;
    }
    void settle()
    {
        for (int i = 0; i < 40; ++i)
            advance(std::chrono::milliseconds(16));
    }
    void look(QWidget* window, const QString& name)
    {
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        faults_ << testing::textFitFaults(window, name);
        keepShot(window, name);
    }
    void lookAtSettings(const QString& state, const std::vector<SettingsPane>& panes)
    {
        for (SettingsPane p : panes) {
            model->windows().showSettings(p);
            if (auto* apps = model->windows().settingsWindow()->findChild<AppsPane*>())
                apps->select(QStringLiteral("app:org.example.Editor"));
            look(model->windows().settingsWindow(), QStringLiteral("settings %1 (%2)").arg(paneTitle(p), state));
            // The wait's value keeps its column of 58 px at least, wider where a language needs it.
            if (auto* wait = model->windows().settingsWindow()->findChild<QLabel*>(QStringLiteral("waitValue"));
                wait && wait->width() < 58)
                faults_ << QStringLiteral("the wait's value is %1 px wide").arg(wait->width());
        }
    }
    void lookAtPanel(const QString& state)
    {
        menu::StatusItem* tray = delegate_->tray();
        tray->toggle(QPoint(200, 10));
        look(tray->panel(), QStringLiteral("tray panel (%1)").arg(state));
        tray->toggle(QPoint(200, 10));
        settle();
    }

    // A few states kept as screenshots for looking at, one per language where the longest texts are.
    void keepShot(QWidget* window, const QString& name)
    {
        static const QList<std::pair<QString, QString>> kept = {
            {"hu", "settings Áttekintés (on)"}, {"uk", "tray panel (paused everywhere)"}, {"en", "tray panel (stopped)"}, {"el", "tray panel (stopped)"},
            {"en", "settings Overview (paused everywhere)"}, {"el", "competing app prompt, no name"}};
        const QString language = QLatin1String(GetParam());
        const bool smallest = name == QStringLiteral("settings %1 (smallest)").arg(paneTitle(SettingsPane::general))
                              && (language == QLatin1String("hu") || language == QLatin1String("el"));
        if (!window || (!kept.contains({language, name}) && !smallest))
            return;
        const QString dir = qEnvironmentVariable("TQ_ARTIFACTS", QDir::tempPath());
        QDir().mkpath(dir);
        QString file = QStringLiteral("text-fit-%1-%2.png").arg(language, name);
        file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("-"));
        EXPECT_TRUE(window->grab().save(QDir(dir).filePath(file)));
    }

    QTranslator translator_;
    FakeSingleInstance instance_;
    FakeSessionEnd sessionEnd_;
    FakeTrayHost trayHost_;
    std::unique_ptr<AppDelegate> delegate_;
    QStringList faults_;
};

TEST_P(TextFit, EveryTextShowsWholeInItsControl)
{
    AppModel& m = started();
    WindowManager& w = m.windows();

    lookAtSettings(QStringLiteral("on"), {kAllSettingsPanes.begin(), kAllSettingsPanes.end()});
    // At its smallest the sidebar scrolls: its scroll bar takes no name's room. (Some languages
    // still make wider pages than the 480 px there of the Overview (its streak), Apps (the rule
    // editor), Keys and About (their buttons).)
    QWidget* settings = w.settingsWindow();
    settings->resize(settings->minimumSize());
    std::vector<SettingsPane> whole;
    std::copy_if(kAllSettingsPanes.begin(), kAllSettingsPanes.end(), std::back_inserter(whole), [](SettingsPane p) {
        return p != SettingsPane::overview && p != SettingsPane::apps && p != SettingsPane::keys && p != SettingsPane::about;
    });
    lookAtSettings(QStringLiteral("smallest"), whole);
    settings->resize(900, 640);
    lookAtPanel(QStringLiteral("on"));

    m.pauseFrontApp(std::nullopt);
    lookAtPanel(QStringLiteral("paused in the app"));
    m.rules().pauseEverywhere(std::nullopt, clock.now());
    lookAtSettings(QStringLiteral("paused everywhere"), {SettingsPane::overview, SettingsPane::apps});
    lookAtPanel(QStringLiteral("paused everywhere"));
    m.rules().pauseEverywhere(0, clock.now());
    m.rules().setRule(AppRule{RuleMode::off, false, InsertionMethod::paste, CompletionLength::short_, false},
                      QStringLiteral("app:org.example.Editor"));
    lookAtPanel(QStringLiteral("off in the app"));

    platform.diskSpace().available = 1;
    m.modelStore().download();
    lookAtSettings(QStringLiteral("download failed"), {SettingsPane::engine});
    lookAtPanel(QStringLiteral("download failed"));
    ax.replaceBus();
    lookAtPanel(QStringLiteral("stopped"));

    access.trusted = false;
    m.permissions().refresh();
    lookAtPanel(QStringLiteral("needs access"));
    lookAtSettings(QStringLiteral("needs access"), {SettingsPane::overview});
    w.settingsWindow()->close();

    w.showOnboarding();
    auto* view = w.onboardingWindow()->findChild<OnboardingView*>();
    ASSERT_NE(view, nullptr);
    for (OnboardingStep step : {OnboardingStep::welcome, OnboardingStep::access, OnboardingStep::engine,
                                OnboardingStep::practice}) {
        view->flow().goTo(step);
        look(w.onboardingWindow(), QStringLiteral("onboarding step %1").arg(int(step)));
    }
    w.onboardingWindow()->close();
    w.showHiddenIconPrompt();
    look(w.hiddenIconWindow(), QStringLiteral("hidden icon prompt"));

    workspace.launch(WorkspaceApp{kRivalPid, QStringLiteral("com.example.friendware"), QStringLiteral("Friendware"), QIcon()});
    m.rivals().refresh(true);
    look(w.rivalWindow(), QStringLiteral("competing app prompt"));
    lookAtPanel(QStringLiteral("another app has Tab"));
    w.rivalWindow()->close();
    workspace.exit(kRivalPid);
    workspace.launch(WorkspaceApp{kNamelessRivalPid, QStringLiteral("app.quarmel.inline"), QString(), QIcon()});
    m.rivals().refresh(true);
    look(w.rivalWindow(), QStringLiteral("competing app prompt, no name"));

    EXPECT_TRUE(faults_.isEmpty()) << GetParam() << ":\n" << faults_.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::ValuesIn([] {
                             static std::vector<std::string> names;
                             static std::vector<const char*> list;
                             for (const QString& l : AppLanguage::supported())
                                 names.push_back(l.toStdString());
                             for (const std::string& n : names)
                                 list.push_back(n.c_str());
                             return list;
                         }()),
                         [](const auto& info) {
                             std::string n = info.param;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

} // namespace
} // namespace tq
