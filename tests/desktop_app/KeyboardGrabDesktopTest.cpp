// While another program holds the keyboard (a password prompt that shows no password field,
// one that grabs while a fast typist's keys are still down), the program asks for nothing and
// shows no ghost; once the keyboard is let go, suggestions come again. A ghost under another program's window that fills the screen takes no key.
#include "RealProgram.h"
#include "support/AtSpi.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tq {

using namespace realprogram;

namespace {

// An active keyboard grab of a client of its own, as a pinentry or a screen locker holds one.
class KeyboardHolder {
public:
    KeyboardHolder() : conn_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(conn_))
            return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
        auto* r = xcb_grab_keyboard_reply(
            conn_, xcb_grab_keyboard(conn_, 1, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
        held_ = r && r->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(r);
    }
    ~KeyboardHolder() { xcb_disconnect(conn_); }
    bool held() const { return held_; }

private:
    xcb_connection_t* conn_;
    bool held_ = false;
};

// The first showing editable text below `root`.
desktoptest::Node editable(AtspiAccessible* root, int depth = 0)
{
    const int n = root && depth < 40 ? atspi_accessible_get_child_count(root, nullptr) : 0;
    for (int i = 0; i < n; ++i) {
        desktoptest::Node child(atspi_accessible_get_child_at_index(root, i, nullptr));
        if (!child)
            continue;
        AtspiEditableText* e = atspi_accessible_get_editable_text_iface(child.p);
        if (e) {
            g_object_unref(e);
            if (desktoptest::showing(child.p))
                return child;
        }
        if (desktoptest::Node deeper = editable(child.p, depth + 1))
            return deeper;
    }
    return {};
}

// Sets the field's text over accessibility, the caret at its end: keys would go to the holder.
bool setText(qint64 pid, const QString& text)
{
    const desktoptest::Node app = desktoptest::application(pid);
    const desktoptest::Node field = editable(app.p);
    if (!field)
        return false;
    AtspiEditableText* e = atspi_accessible_get_editable_text_iface(field.p);
    const bool set = atspi_editable_text_set_text_contents(e, text.toUtf8().constData(), nullptr);
    g_object_unref(e);
    AtspiText* t = atspi_accessible_get_text_iface(field.p);
    if (t) {
        atspi_text_set_caret_offset(t, int(text.size()), nullptr);
        g_object_unref(t);
    }
    return set;
}

// A window of its own client over the whole screen that never takes the focus, as a locker's
// or a full-screen video's.
class Cover {
public:
    Cover() : conn_(xcb_connect(nullptr, nullptr))
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data;
        const xcb_window_t w = xcb_generate_id(conn_);
        const std::uint32_t values[] = {screen->black_pixel, 1};
        xcb_create_window(conn_, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, screen->width_in_pixels,
                          screen->height_in_pixels, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(conn_, w);
        std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
    }
    ~Cover() { xcb_disconnect(conn_); }

private:
    xcb_connection_t* conn_;
};

// A GTK dialog with a visible entry that grabs the keyboard once shown, as unlock-code prompts
// do; says "grabbed" when it holds it.
constexpr char kGrabbingDialog[] = R"py(
import gi, sys
gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
from gi.repository import Gtk, Gdk, GLib
w = Gtk.Window(title="Unlock code")
w.set_default_size(320, 60)
entry = Gtk.Entry()
w.add(entry)
def grab():
    seat = Gdk.Display.get_default().get_default_seat()
    status = seat.grab(w.get_window(), Gdk.SeatCapabilities.KEYBOARD, False, None, None, None)
    print("grabbed" if status == Gdk.GrabStatus.SUCCESS else "not grabbed", flush=True)
    return status != Gdk.GrabStatus.SUCCESS
w.connect("map-event", lambda *a: GLib.timeout_add(20, grab) and False)
w.connect("destroy", Gtk.main_quit)
w.show_all()
entry.grab_focus()
Gtk.main()
)py";

// A fast typist: a key every 55 ms, each held 140 ms, so one is always down. Types "hello "
// over and over until the flag file exists, then the code "9317 " until it has typed 60 keys of
// it (or five times the count given).
constexpr char kRollingTypist[] = R"py(
import os, subprocess, sys, time
flag = sys.argv[1]
def keys():
    while not os.path.exists(flag):
        for k in "hello ":
            yield k
    for _ in range(int(sys.argv[2]) if len(sys.argv) > 2 else 12):
        for k in "9317 ":
            yield k
name = lambda k: "space" if k == " " else k
down = []
start = time.monotonic()
for i, k in enumerate(keys()):
    while time.monotonic() < start + i * 0.055:
        time.sleep(0.005)
    subprocess.run(["xdotool", "keydown", name(k)])
    down.append((start + i * 0.055 + 0.14, name(k)))
    while down and down[0][0] <= time.monotonic():
        subprocess.run(["xdotool", "keyup", down.pop(0)[1]])
for _, k in down:
    subprocess.run(["xdotool", "keyup", k])
print("done", flush=True)
)py";

// Processes that keep every core busy, the display's among them, for at most five minutes;
// ended with the object.
class Busy {
public:
    explicit Busy(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto& p = processes_.emplace_back(std::make_unique<QProcess>());
            p->start("/usr/bin/python3", {"-c", "import time\nend = time.monotonic() + 300\nwhile time.monotonic() < end: pass"});
        }
    }
    ~Busy()
    {
        for (auto& p : processes_) {
            p->kill();
            p->waitForFinished(5000);
        }
    }

private:
    std::vector<std::unique_ptr<QProcess>> processes_;
};

} // namespace

// The program and a field, then a fast typist whose keys still roll when a prompt grabs the keyboard.
class GrabbingPrompt : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs the desktop session";
        if (run("/usr/bin/python3", {"-c", "import gi; gi.require_version('Gtk', '3.0'); print('ok')"}).trimmed() != "ok")
            GTEST_SKIP() << "python3-gi is not installed";
        program.start();
        ASSERT_TRUE(program.waitUntilRunning()) << program.log().toStdString();
        field.emplace(Zenity::Kind::entry, "Before the prompt");
        ASSERT_TRUE(field->ready()) << field->problem;
    }
    // The typist's keys roll until `flag` exists; the prompt grabs once `asked` holds.
    void typeThenGrab(QProcess& typist, QProcess& dialog, const QString& flag, const QStringList& more,
                      const std::function<bool()>& asked)
    {
        typist.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        typist.start("/usr/bin/python3", QStringList{"-c", kRollingTypist, flag} + more);
        ASSERT_TRUE(waitFor(asked, testwait::kPatience)) << program.log().toStdString();
        dialog.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        dialog.start("/usr/bin/python3", {"-c", kGrabbingDialog});
        ASSERT_TRUE(waitFor([&] { return dialog.canReadLine(); }, testwait::kPatience));
        ASSERT_EQ(dialog.readLine().trimmed(), "grabbed");
    }

    Program program{" world is wide"};
    std::optional<Zenity> field;
};

TEST_F(GrabbingPrompt, ItsCodeIsNeverReadOrShownWhileKeysRoll)
{
    QTemporaryDir dir;
    const QString flag = dir.filePath("code");
    QProcess typist, dialog;
    typeThenGrab(typist, dialog, flag, {}, [&] { return program.asked(); });
    if (HasFatalFailure())
        return;
    QFile(flag).open(QIODevice::WriteOnly);
    // Until the typist is done: no ghost while the prompt holds the keyboard.
    bool ghostSeen = false;
    const bool done = waitFor([&] {
        ghostSeen = ghostSeen || program.ghost().has_value();
        return typist.canReadLine();
    }, 30000);
    const QByteArray prompts = program.prompts();
    dialog.kill();
    dialog.waitForFinished(5000);
    ASSERT_TRUE(done);
    EXPECT_FALSE(ghostSeen);
    EXPECT_FALSE(prompts.contains("931") || prompts.contains("317")) << prompts.right(400).toStdString();
    EXPECT_TRUE(program.log().contains("Secure input is on")) << program.log().toStdString();
}

// The same under load: the news of a grab reaches the program late, so it asks the display
// again after each read and before each request and ghost. Twenty prompts in a row.
TEST_F(GrabbingPrompt, UnderLoadItsCodeNeverLeavesTheProgramNorShows)
{
    const Busy busy(8);
    QStringList wrong;
    for (int round = 0; round < 20; ++round) {
        QTemporaryDir dir;
        const QString flag = dir.filePath("code");
        QProcess typist, dialog;
        const auto end = qScopeGuard([&] {
            for (QProcess* p : {&dialog, &typist}) {
                p->kill();
                p->waitForFinished(5000);
            }
        });
        const qsizetype asked = program.completions();
        typeThenGrab(typist, dialog, flag, {"4"}, [&] { return program.completions() > asked; });
        if (HasFatalFailure())
            return;
        // A ghost drawn since: a new one, or one moved.
        const std::optional<QRect> atGrab = program.ghost();
        QFile(flag).open(QIODevice::WriteOnly);
        bool drawn = false;
        ASSERT_TRUE(waitFor([&] {
            const std::optional<QRect> ghost = program.ghost();
            drawn = drawn || (ghost && ghost != atGrab);
            return typist.canReadLine();
        }, testwait::kPatience));
        const QByteArray prompts = program.prompts();
        if (prompts.contains("931") || prompts.contains("317"))
            wrong << QStringLiteral("round %1: a request carried the code").arg(round);
        if (drawn)
            wrong << QStringLiteral("round %1: a ghost was drawn").arg(round);
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString() << "\n"
                                 << testwait::tail(program.log(), 60);
}

TEST(KeyboardGrab, AGhostNobodySeesTakesNoKey)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the desktop session";
    Program program(" world, and more");
    program.start();
    ASSERT_TRUE(program.waitUntilRunning()) << program.log().toStdString();
    Zenity field(Zenity::Kind::textView, "Covered ghost");
    ASSERT_TRUE(field.ready()) << field.problem;
    Cover cover;
    run("xdotool", {"type", "--delay", "60", "Hello "});
    const bool shown = waitFor([&] { return program.ghostAtTheCaret(field.pid()); }, testwait::kPatience);
    screenshot("ghost-covered.png");
    ASSERT_TRUE(shown) << program.log().toStdString();
    // The text view takes Tab as a tab, and the key above Tab as itself.
    run("xdotool", {"key", "Tab", "grave"});
    EXPECT_TRUE(waitFor([&] { return field.text() == QStringLiteral("Hello \t`"); }, testwait::kPatience))
        << field.text().toStdString() << "\n" << program.log().toStdString();
}

TEST(KeyboardGrab, NothingIsAskedOrShownWhileAnotherProgramHoldsTheKeyboard)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the desktop session";
    Program program(" world is wide");
    program.start();
    ASSERT_TRUE(program.waitUntilRunning()) << program.log().toStdString();
    Zenity field(Zenity::Kind::entry, "Held keyboard");
    ASSERT_TRUE(field.ready()) << field.problem;
    // The program reads the empty field before the grab: a window that loses the keyboard to a
    // grab tells the desktop it is no longer focused, and a field never read is no field at all.
    ASSERT_TRUE(waitFor([&] { return program.log().contains("held in "); }, testwait::kPatience))
        << program.log().toStdString();

    {
        KeyboardHolder holder;
        ASSERT_TRUE(holder.held());
        ASSERT_TRUE(setText(field.pid(), "Hello "));
        const bool held = waitFor([&] { return program.log().contains("Secure input is on"); }, 10000);
        screenshot("keyboard-held.png");
        ASSERT_TRUE(held) << program.log().toStdString();
        EXPECT_FALSE(program.asked()) << program.prompts().toStdString();
        EXPECT_FALSE(program.ghost());
    }

    run("xdotool", {"type", "--delay", "60", "w"});
    const bool shown = waitFor([&] { return program.asked() && program.ghost(); }, 10000);
    screenshot("keyboard-let-go.png");
    EXPECT_TRUE(shown) << field.text().toStdString() << "\n" << program.log().toStdString();
    EXPECT_EQ(field.text(), QStringLiteral("Hello w"));
}

} // namespace tq
