// The real program on its first run: the onboarding window opens, is walked through by
// keyboard and over AT-SPI, the practice field gets a ghost suggestion from a fake
// OpenAI-compatible server and Tab takes a word; "Start Writing" closes the window and
// marks the onboarding done. A screenshot of every step goes to the artifacts folder.

#include "support/AtSpi.h"
#include "support/Desktop.h"
#include "support/Program.h"
#include "support/ScreenReader.h"
#include "support/Wait.h"

#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QtTest/QTest>

#include <atspi/atspi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace tq {
namespace {

const QByteArray kReply = " world is wide";

using namespace desktoptest;
using testwait::run;
using testwait::waitFor;

class Onboarding : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs the desktop session";
        atspi_init();
        ASSERT_TRUE(program.isValid());
        // First run: no onboarding flag. Only the engine points at the fake server.
        ASSERT_TRUE(program.writeSettings(QJsonObject{{"engine", "openAI"},
                                                      {"serverURL", program.serverURL()},
                                                      {"serverModel", "fixed"},
                                                      {"delayMilliseconds", 0.0}}));
    }
    void startApp() { ASSERT_TRUE(program.start()); }
    QString appLog() { return program.log(); }
    QString onboardingWindow() { return windowTitled("Welcome to Tessaquill"); }
    QImage screenshot(const QString& name)
    {
        QTest::qWait(400); // the step has settled and drawn
        return desktoptest::screenshot(name);
    }
    QRect extents(const Node& node)
    {
        AtspiComponent* component = atspi_accessible_get_component_iface(node.p);
        if (!component)
            return {};
        AtspiRect* r = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, nullptr);
        const QRect rect(r->x, r->y, r->width, r->height);
        g_free(r);
        g_object_unref(component);
        return rect;
    }
    // The control, awaited; a failure says what the windows showed instead.
    Node control(const QString& name, AtspiRole role = ATSPI_ROLE_INVALID)
    {
        Node found;
        if (const auto ok = program.control(name, found, role); !ok)
            ADD_FAILURE() << ok.message();
        return found;
    }
    // The intro plays first on a first run; "Skip" leaves it at once.
    bool skipIntro(const char* shot = nullptr)
    {
        Node skip = control("Skip", ATSPI_ROLE_PUSH_BUTTON);
        if (!skip)
            return false;
        if (shot)
            screenshot(shot);
        return press(skip.p);
    }
    // The step's title is on screen.
    bool onStep(const QString& title) { return bool(control(title)); }

    // Clicks into the practice field and types; true once the ghost window shows.
    bool typeIntoPracticeField(Node& field, const QString& text)
    {
        field = control("Practice field");
        if (!field)
            return false;
        AtspiComponent* component = atspi_accessible_get_component_iface(field.p);
        if (!component)
            return false;
        AtspiRect* r = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, nullptr);
        fieldAt = QRect(r->x, r->y, r->width, r->height);
        run("xdotool", {"mousemove", "--sync", QString::number(r->x + 40), QString::number(r->y + 30), "click", "1"});
        g_free(r);
        atspi_component_grab_focus(component, nullptr);
        g_object_unref(component);
        if (!waitFor([&] { return hasState(field.p, ATSPI_STATE_FOCUSED); }, testwait::kPatience))
            return false;
        run("xdotool", {"type", "--delay", "60", text});
        return waitFor([&] { return program.windows().size() >= 2; }, testwait::kPatience);
    }

    // What a screen reader reads: every showing element's name, one line each, also kept in
    // the artifacts folder.
    QStringList readAloud(const QString& artifact)
    {
        QStringList lines;
        Node app = application(program.pid());
        const std::function<void(AtspiAccessible*, int)> walk = [&](AtspiAccessible* at, int depth) {
            const int n = depth > 40 ? 0 : atspi_accessible_get_child_count(at, nullptr);
            for (int i = 0; i < n; ++i) {
                Node child(atspi_accessible_get_child_at_index(at, i, nullptr));
                if (!child || !showing(child.p))
                    continue;
                if (!nameOf(child.p).isEmpty())
                    lines.append(QString(depth * 2, ' ') + nameOf(child.p));
                walk(child.p, depth + 1);
            }
        };
        if (app)
            walk(app.p, 0);
        QFile out(qEnvironmentVariable("TQ_ARTIFACTS", "/tmp") + "/" + artifact);
        if (out.open(QIODevice::WriteOnly))
            out.write(lines.join('\n').toUtf8());
        return lines;
    }
    static int mentions(const QStringList& lines, const QString& fragment)
    {
        return int(std::count_if(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(fragment); }));
    }

    QRect fieldAt;
    Program program{kReply};
};

TEST_F(Onboarding, FirstRunWalksToPracticeWhereTabTakesAWordAndStartWritingEnds)
{
    startApp();
    ASSERT_TRUE(waitFor([&] { return !onboardingWindow().isEmpty(); }, testwait::kPatience)) << appLog().toStdString();
    const QString window = onboardingWindow();
    ASSERT_TRUE(desktoptest::activate(window)) << desktoptest::describeWindow(desktoptest::focusedWindow());

    // The intro is read as its name and its controls; the stage is a picture.
    ASSERT_TRUE(control("Skip", ATSPI_ROLE_PUSH_BUTTON));
    const QStringList intro = heard(application(program.pid()).p, "onboarding-0-intro-a11y.txt");
    EXPECT_EQ(desktoptest::mentions(intro, "<unnamed>"), 0) << intro.join('\n').toStdString();
    EXPECT_EQ(desktoptest::mentions(intro, "push button: Skip"), 1) << intro.join('\n').toStdString();
    // "Get Started" stays out of the tree before its cue: checked in virtual time by the intro's
    // own tests, as a loaded desktop may reach this read past the cue.
    ASSERT_TRUE(skipIntro("onboarding-0-intro.png")) << appLog().toStdString();
    ASSERT_TRUE(onStep("Finish your sentences in any app.")) << appLog().toStdString();
    screenshot("onboarding-1-welcome.png");
    const QStringList welcomeHeard = heard(application(program.pid()).p, "onboarding-1-welcome-heard.txt");
    EXPECT_EQ(desktoptest::mentions(welcomeHeard, "<unnamed>"), 0) << welcomeHeard.join('\n').toStdString();
    // Groups are read once, by their own name: the privacy row, the ghost demo (its key hint
    // inside it is not read again).
    const QStringList welcome = readAloud("onboarding-1-welcome-a11y.txt");
    EXPECT_EQ(mentions(welcome, "Sees what you see"), 1) << welcome.join('\n').toStdString();
    EXPECT_EQ(mentions(welcome, "Example: after typing"), 1) << welcome.join('\n').toStdString();
    EXPECT_EQ(mentions(welcome, "takes the next word"), 0) << welcome.join('\n').toStdString();

    // Over AT-SPI: "Continue" moves to the access step.
    Node next = control("Continue", ATSPI_ROLE_PUSH_BUTTON);
    ASSERT_TRUE(next);
    ASSERT_TRUE(press(next.p));
    ASSERT_TRUE(onStep("Let Tessaquill see what you type."));
    // The session's accessibility is on: the green panel instead of the button.
    EXPECT_TRUE(control("Continue", ATSPI_ROLE_PUSH_BUTTON));
    const QImage access = screenshot("onboarding-2-access.png");
    const QStringList granted = readAloud("onboarding-2-access-a11y.txt");
    EXPECT_EQ(mentions(granted, "Accessibility is on"), 1) << granted.join('\n').toStdString();
    // The bullets' symbols are decoration: only their sentences are heard.
    const QStringList accessHeard = heard(application(program.pid()).p, "onboarding-2-access-heard.txt");
    EXPECT_EQ(desktoptest::mentions(accessHeard, "<unnamed>"), 0) << accessHeard.join('\n').toStdString();
    // The footer's buttons are drawn dark whatever the desktop's style: "Back" on an ink face
    // (a few points in from its left edge), the language button without chrome.
    for (const char* name : {"Back", "Change the app language"}) {
        const QRect at = extents(control(name, ATSPI_ROLE_PUSH_BUTTON));
        ASSERT_FALSE(at.isEmpty()) << name;
        QColor face = access.pixelColor(at.left() + 6, at.center().y());
        waitFor([&] { // once the step's entrance has settled on screen
            face = desktoptest::screenshot("onboarding-2-access.png").pixelColor(at.left() + 6, at.center().y());
            return face.lightnessF() < 0.35;
        }, testwait::kPatience);
        EXPECT_LT(face.lightnessF(), 0.35) << name << " " << face.name().toStdString();
    }

    // By keyboard: Return is the primary button, Escape goes back.
    ASSERT_TRUE(desktoptest::activate(window)) << desktoptest::describeWindow(desktoptest::focusedWindow());
    run("xdotool", {"key", "--window", window, "Return"});
    ASSERT_TRUE(onStep("Pick what writes your suggestions."));
    run("xdotool", {"key", "Escape"});
    ASSERT_TRUE(onStep("Let Tessaquill see what you type."));
    run("xdotool", {"key", "Return"});
    ASSERT_TRUE(onStep("Pick what writes your suggestions."));
    screenshot("onboarding-3-engine.png");
    run("xdotool", {"key", "Return"});
    ASSERT_TRUE(onStep("Give it a try."));
    screenshot("onboarding-4-practice.png");

    // The practice field: focus it, type, a ghost suggestion comes from the server.
    Node field;
    const bool ghost = typeIntoPracticeField(field, "Hello ");
    const QImage practice = screenshot("onboarding-5-practice-ghost.png");
    ASSERT_TRUE(field);
    ASSERT_TRUE(ghost) << appLog().toStdString();
    // Without a compositing manager the ghost's edges blend into the field: inside the field
    // no pixel is darker than the field itself (the ghost is a lighter grey).
    const QRect inside = fieldAt.adjusted(8, 8, -8, -8);
    const QColor fieldColour = practice.pixelColor(inside.bottomRight());
    int darker = 0;
    for (int y = inside.top(); y < inside.top() + 40; ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            darker += practice.pixelColor(x, y).lightness() < fieldColour.lightness() - 3;
    EXPECT_EQ(darker, 0) << "field " << fieldColour.name().toStdString();
    EXPECT_TRUE(program.asked());

    // Return stays in the field (a new line), then Tab takes a word.
    run("xdotool", {"key", "Tab"});
    EXPECT_TRUE(waitFor([&] { return textOf(field.p).startsWith("Hello world"); }, testwait::kPatience)) << textOf(field.p).toStdString();
    QTest::qWait(600);
    screenshot("onboarding-6-practice-accepted.png");
    run("xdotool", {"key", "Return"});
    EXPECT_TRUE(waitFor([&] { return textOf(field.p).endsWith("\n"); }, testwait::kPatience)) << textOf(field.p).toStdString();
    EXPECT_TRUE(onStep("Give it a try."));

    // "Start Writing" ends the onboarding.
    Node start = control("Start Writing", ATSPI_ROLE_PUSH_BUTTON);
    ASSERT_TRUE(start);
    ASSERT_TRUE(press(start.p));
    screenshot("onboarding-7-burst.png");
    EXPECT_TRUE(waitFor([&] { return onboardingWindow().isEmpty(); }, testwait::kPatience));
    EXPECT_TRUE(waitFor([&] { return program.settings().value("onboardingDone").toBool(); }, testwait::kPatience));
    screenshot("onboarding-8-closed.png");

    // The typed text never reaches the log.
    EXPECT_FALSE(appLog().contains("Hello")) << appLog().toStdString();
}

// Screen readers' events of the session, by kind and source name, while alive.
class HeardEvents {
public:
    explicit HeardEvents(const char* kind)
    {
        events().clear();
        listener_ = atspi_event_listener_new_simple(
            [](const AtspiEvent* e) {
                events() << QString::fromUtf8(e->type) + QStringLiteral(" ") + QString::number(e->detail1) + QStringLiteral(" ")
                                + (e->source ? nameOf(e->source) : QString());
            },
            nullptr);
        atspi_event_listener_register(listener_, kind, nullptr);
        kind_ = kind;
    }
    ~HeardEvents()
    {
        atspi_event_listener_deregister(listener_, kind_.constData(), nullptr);
        g_object_unref(listener_);
    }
    static QStringList& events()
    {
        static QStringList all;
        return all;
    }

private:
    AtspiEventListener* listener_;
    QByteArray kind_;
};

// The engine step as a screen reader hears it: each card once with its status, the chosen one
// selected and heard becoming so; the built-in model's download, failed for want of a network,
// heard as its sentence and its button with no unnamed picture beside them.
TEST_F(Onboarding, TheEngineStepAndAFailedDownloadAreHeard)
{
    startApp();
    ASSERT_TRUE(waitFor([&] { return !onboardingWindow().isEmpty(); }, testwait::kPatience)) << appLog().toStdString();
    ASSERT_TRUE(desktoptest::activate(onboardingWindow()));
    ASSERT_TRUE(skipIntro()) << appLog().toStdString();
    ASSERT_TRUE(onStep("Finish your sentences in any app."));
    ASSERT_TRUE(press(control("Continue", ATSPI_ROLE_PUSH_BUTTON).p));
    ASSERT_TRUE(onStep("Let Tessaquill see what you type."));
    ASSERT_TRUE(press(control("Continue", ATSPI_ROLE_PUSH_BUTTON).p));
    ASSERT_TRUE(onStep("Pick what writes your suggestions."));

    HeardEvents heard("object:state-changed:selected");
    const Node card = control("Tessaquill model", ATSPI_ROLE_PUSH_BUTTON);
    ASSERT_TRUE(card);
    ASSERT_TRUE(press(card.p));
    EXPECT_TRUE(waitFor([&] { return HeardEvents::events().contains("object:state-changed:selected 1 Tessaquill model"); },
                        testwait::kPatience))
        << HeardEvents::events().join('\n').toStdString();
    QStringList lines;
    ASSERT_TRUE(waitFor([&] { return countMatching(lines = heardLines(program.pid(), "onboarding-3-engine-heard.txt"), "Download") >= 1; },
                        testwait::kPatience))
        << lines.join('\n').toStdString();
    screenshot("onboarding-3-engine-chosen.png");
    EXPECT_EQ(countMatching(lines, "^ *push button: Tessaquill model — Runs on this computer.*\\[selected\\]$"), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(countMatching(lines, "^ *push button: On-device model — .+"), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(countMatching(lines, "\\[selected\\]"), 1) << lines.join('\n').toStdString();

    // No network in the session: the download stops at once and says so.
    ASSERT_TRUE(press(control("Download", ATSPI_ROLE_PUSH_BUTTON).p));
    ASSERT_TRUE(control("Try Again", ATSPI_ROLE_PUSH_BUTTON)) << appLog().toStdString();
    lines = heardLines(program.pid(), "onboarding-3-download-failed-heard.txt");
    screenshot("onboarding-3-download-failed.png");
    EXPECT_EQ(countMatching(lines, "^ *label: The download stopped"), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(countMatching(lines, "^ *(label|image|icon): *$"), 0) << "no unnamed picture\n" << lines.join('\n').toStdString();
}

// Without a title bar the window still resizes by its corner, down to its minimum and no
// further, moves by its background, and minimises from its own control.
TEST_F(Onboarding, TheWindowResizesByItsCornerMovesByItsBackgroundAndMinimises)
{
    startApp();
    ASSERT_TRUE(waitFor([&] { return !onboardingWindow().isEmpty(); }, testwait::kPatience)) << appLog().toStdString();
    const QString window = onboardingWindow();
    ASSERT_TRUE(desktoptest::activate(window)) << desktoptest::describeWindow(desktoptest::focusedWindow());
    ASSERT_TRUE(skipIntro());
    ASSERT_TRUE(onStep("Finish your sentences in any app."));
    const auto drag = [](QPoint from, QPoint to) {
        const auto at = [](QPoint p) { return QStringList{QString::number(p.x()), QString::number(p.y())}; };
        // From a pixel away: a synced move to where the pointer already is would wait for ever.
        run("xdotool", QStringList{"mousemove", "--sync"} + at(from - QPoint(1, 1)));
        run("xdotool", QStringList{"mousemove", "--sync"} + at(from) + QStringList{"mousedown", "1"});
        // The window manager takes over from the first move on: every later one resizes or moves.
        for (int step = 1; step <= 8; ++step)
            run("xdotool", QStringList{"mousemove", "--sync"} + at(from + (to - from) * step / 8));
        run("xdotool", {"mouseup", "1"});
    };
    // The frame once the window manager has done with it: the same on two looks in a row.
    const auto settled = [&](const std::function<bool(const QRect&)>& wanted) {
        return waitFor([&] {
            const QRect frame = desktoptest::windowGeometry(window);
            QTest::qWait(150);
            return wanted(frame) && desktoptest::windowGeometry(window) == frame;
        }, testwait::kPatience);
    };
    const QRect opened = desktoptest::windowGeometry(window);
    ASSERT_EQ(opened.size(), QSize(640, 660));

    const QPoint corner = opened.bottomRight() - QPoint(2, 2);
    drag(corner, corner + QPoint(100, 60)); // the first of its eight steps may go to the press
    EXPECT_TRUE(settled([](const QRect& frame) { return frame.width() >= 720; })) << desktoptest::windowGeometry(window).width();
    const QRect grown = desktoptest::windowGeometry(window);
    EXPECT_GE(grown.height(), 705);
    EXPECT_EQ(grown.topLeft(), opened.topLeft()) << "the opposite corner stays";
    screenshot("onboarding-resized-larger.png");

    drag(grown.bottomRight() - QPoint(2, 2), grown.bottomRight() - QPoint(400, 400));
    EXPECT_TRUE(settled([](const QRect& frame) { return frame.size() == QSize(560, 540); }))
        << desktoptest::windowGeometry(window).width() << "x" << desktoptest::windowGeometry(window).height();
    screenshot("onboarding-resized-smallest.png");

    const QRect small = desktoptest::windowGeometry(window);
    drag(small.topLeft() + QPoint(small.width() / 2, 40), small.topLeft() + QPoint(small.width() / 2 + 60, 90));
    EXPECT_TRUE(settled([&](const QRect& frame) { return frame.topLeft() == small.topLeft() + QPoint(60, 50); }))
        << "moved to " << desktoptest::windowGeometry(window).x() << "," << desktoptest::windowGeometry(window).y();
    EXPECT_EQ(desktoptest::windowGeometry(window).size(), small.size());

    ASSERT_TRUE(press(control("Minimize", ATSPI_ROLE_PUSH_BUTTON).p));
    EXPECT_TRUE(waitFor([&] { return onboardingWindow().isEmpty(); }, testwait::kPatience)) << "still shown";
    EXPECT_TRUE(run("xprop", {"-id", window, "WM_STATE"}).contains("Iconic"));
}

// The same ghost over our own window with a compositing manager running.
TEST_F(Onboarding, GhostOverThePracticeFieldWithACompositor)
{
    QProcess compositor;
    compositor.start("xcompmgr", {});
    if (!compositor.waitForStarted(3000))
        GTEST_SKIP() << "xcompmgr is not installed";
    startApp();
    ASSERT_TRUE(waitFor([&] { return !onboardingWindow().isEmpty(); }, testwait::kPatience)) << appLog().toStdString();
    ASSERT_TRUE(desktoptest::activate(onboardingWindow())) << desktoptest::describeWindow(desktoptest::focusedWindow());
    ASSERT_TRUE(skipIntro());
    ASSERT_TRUE(onStep("Finish your sentences in any app."));
    for (int i = 0; i < 3; ++i)
        run("xdotool", {"key", "Return"});
    ASSERT_TRUE(onStep("Give it a try."));
    Node field;
    const bool ghost = typeIntoPracticeField(field, "Hello ");
    screenshot("onboarding-ghost-composited.png");
    EXPECT_TRUE(ghost) << appLog().toStdString() << " field " << fieldAt.x() << "," << fieldAt.y() << " "
                       << fieldAt.width() << "x" << fieldAt.height() << " text " << textOf(field.p).toStdString()
                       << " focus " << run("xdotool", {"getwindowfocus", "getwindowname"}).toStdString();
    run("xdotool", {"key", "Tab"});
    EXPECT_TRUE(waitFor([&] { return textOf(field.p).startsWith("Hello world"); }, testwait::kPatience));
    QTest::qWait(600);
    screenshot("onboarding-ghost-composited-accepted.png");
    compositor.terminate();
    compositor.waitForFinished(3000);
}

} // namespace
} // namespace tq
