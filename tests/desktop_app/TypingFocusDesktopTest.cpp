// Firefox ESR and gedit, each focused by the window manager (the X focus on GTK's focus child)
// and directly on its toplevel (`xdotool windowfocus`, where Gecko answers any focus event with
// activations), and the name field of Thunderbird's account setup on its toplevel: the ghost
// comes, Tab and the key above Tab take it, and in the ten seconds after the typing no focus
// event reaches the editor's windows while the program rests.

#include "RealProgram.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStandardPaths>
#include <QtTest/QTest>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <iostream>

namespace tq {

using namespace realprogram;

namespace {

// Focus events on the focus window and every window above it.
class FocusEvents {
public:
    FocusEvents() : conn_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(conn_))
            return;
        const std::uint32_t mask = XCB_EVENT_MASK_FOCUS_CHANGE;
        for (xcb_window_t w = focus(); w > XCB_INPUT_FOCUS_POINTER_ROOT;) {
            xcb_change_window_attributes(conn_, w, XCB_CW_EVENT_MASK, &mask);
            auto* tree = xcb_query_tree_reply(conn_, xcb_query_tree(conn_, w), nullptr);
            w = tree && tree->parent != tree->root ? tree->parent : XCB_NONE;
            std::free(tree);
        }
        xcb_flush(conn_);
    }
    ~FocusEvents() { xcb_disconnect(conn_); }

    xcb_window_t focus()
    {
        auto* r = xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr);
        const xcb_window_t w = r ? r->focus : XCB_NONE;
        std::free(r);
        return w;
    }
    QStringList read()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) {
            const int type = e->response_type & 0x7f;
            if (type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT) {
                const auto* f = reinterpret_cast<xcb_focus_in_event_t*>(e);
                events_ << QString("%1 0x%2 mode %3").arg(type == XCB_FOCUS_IN ? "in" : "out").arg(f->event, 0, 16).arg(f->mode);
            }
            std::free(e);
        }
        return events_;
    }

private:
    xcb_connection_t* conn_;
    QStringList events_;
};

enum class App { firefox, gedit, thunderbird };

struct Editor {
    const char* name;
    App app;
    bool direct; // focused on its toplevel by `xdotool windowfocus`; else by the window manager
};

const char* const kThunderbird = "/usr/lib/thunderbird/thunderbird";

class TypingFocus : public ::testing::TestWithParam<Editor> {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs the desktop session";
        const App app = GetParam().app;
        if (app == App::firefox ? !Firefox::installed()
                                : app == App::gedit ? QStandardPaths::findExecutable("gedit").isEmpty() : !QFile::exists(kThunderbird))
            GTEST_SKIP() << GetParam().name << ": not installed";
        program.serveNotesPage();
    }
    void TearDown() override
    {
        if (other.state() != QProcess::NotRunning) {
            other.kill();
            other.waitForFinished(5000);
        }
    }

    // The editor's window, its field focused.
    QString open()
    {
        QString window;
        const App app = GetParam().app;
        if (app == App::firefox) {
            window = firefox.open(program.server.base() + "/notes.html", "Harbour notes");
        } else {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("GDK_BACKEND", "x11");
            env.insert("MOZ_CRASHREPORTER_DISABLE", "1");
            other.setProcessEnvironment(env);
            if (app == App::gedit) {
                other.start("gedit", {"--standalone", "--new-window"});
            } else {
                // A fresh profile opens the account setup, its name field focused; the start page
                // and updates are refused at once (no network but the loopback).
                QFile prefs(QDir(profile.path()).filePath("user.js"));
                if (!prefs.open(QIODevice::WriteOnly)
                    || prefs.write("user_pref(\"network.proxy.type\", 1);\n"
                                   "user_pref(\"network.proxy.http\", \"127.0.0.1\");\n"
                                   "user_pref(\"network.proxy.http_port\", 9);\n"
                                   "user_pref(\"network.proxy.ssl\", \"127.0.0.1\");\n"
                                   "user_pref(\"network.proxy.ssl_port\", 9);\n"
                                   "user_pref(\"app.update.auto\", false);\n")
                           < 0)
                    return {};
                prefs.close();
                other.start(kThunderbird, {"--no-remote", "--profile", profile.path()});
            }
            if (other.waitForStarted(10000)) {
                window = desktoptest::searchWindow({"--pid", QString::number(other.processId())}, 60000);
            }
        }
        if (window.isEmpty())
            return {};
        run("xdotool", {"windowactivate", "--sync", window});
        if (app == App::thunderbird) {
            // The name field comes filled with the login name.
            if (!waitFor([&] { return readField(pid()).ok; }, 60000))
                return {};
            run("xdotool", {"key", "ctrl+a", "BackSpace"});
            if (!waitFor([&] { return readField(pid()).text.isEmpty(); }, testwait::kPatience))
                return {};
        }
        if (app == App::firefox) {
            const QRect w = windowGeometry(window);
            run("xdotool", {"mousemove", QString::number(w.x() + 200), QString::number(w.y() + 200), "click", "1"});
        }
        return window;
    }
    qint64 pid() const { return GetParam().app == App::firefox ? firefox.pid() : other.processId(); }

    Program program{" world is wide"};
    Firefox firefox;
    QProcess other;
    QTemporaryDir profile;
};

} // namespace

TEST_P(TypingFocus, TypingAndAcceptingMoveNoFocusAndTheProgramRests)
{
    const Editor editor = GetParam();
    program.start();
    ASSERT_TRUE(program.waitUntilRunning()) << program.log().toStdString();
    const QString window = open();
    ASSERT_FALSE(window.isEmpty()) << editor.name << " showed no window";
    ASSERT_TRUE(waitFor([&] { return readField(pid()).ok; }, testwait::kPatience))
        << "the field is not reachable over accessibility\n" << program.log().toStdString();
    if (editor.direct) {
        run("xdotool", {"windowfocus", "--sync", window});
        ASSERT_EQ(FocusEvents().focus(), window.toUInt());
    }
    ASSERT_TRUE(waitFor([&] { return program.log().contains("screen read: "); }, testwait::kPatience)) << program.log().toStdString();

    FocusEvents typing;
    run("xdotool", {"type", "--delay", "60", "Hello "});
    const bool ghostShown = waitFor([&] { return program.ghostAtTheCaret(pid()); }, testwait::kPatience);
    screenshot(QString("%1-ghost.png").arg(editor.name));
    ASSERT_TRUE(ghostShown) << program.log().toStdString();
    run("xdotool", {"key", "Tab"});
    EXPECT_TRUE(waitFor([&] { return readField(pid()).text.trimmed() == QStringLiteral("Hello world"); }, testwait::kPatience))
        << readField(pid()).text.toStdString();
    run("xdotool", {"key", "grave"});
    EXPECT_TRUE(waitFor([&] { return readField(pid()).text == QStringLiteral("Hello world is wide"); }, testwait::kPatience))
        << readField(pid()).text.toStdString() << "\n" << program.log().toStdString();
    screenshot(QString("%1-accepted.png").arg(editor.name));
    // While typing, each window lost the keyboard only to the key tap's own grab of the two
    // keys that accepted, once each.
    QHash<QString, int> grabsBegun;
    for (const QString& e : typing.read())
        if (e.startsWith("out ") && e.endsWith(" mode 1"))
            ++grabsBegun[e.section(' ', 1, 1)];
    for (auto it = grabsBegun.begin(); it != grabsBegun.end(); ++it)
        EXPECT_LE(it.value(), 2) << it.key().toStdString();

    // Ten seconds with nobody typing: no focus event at all reaches the editor's windows, and
    // the program's processor time over the last five of them stays under half a percent.
    FocusEvents focus;
    const xcb_window_t focused = focus.focus();
    QTest::qWait(5000);
    const double programFrom = cpuSeconds(program.pid()), editorFrom = cpuSeconds(pid());
    QTest::qWait(5000);
    const double programUse = (cpuSeconds(program.pid()) - programFrom) / 5 * 100;
    const double editorUse = (cpuSeconds(pid()) - editorFrom) / 5 * 100;
    const QStringList events = focus.read();
    std::cout << editor.name << ": X focus on " << (focused == window.toUInt() ? "the toplevel" : "a window below it") << "; "
              << events.size() << " focus events on its windows in 10 s after typing; processor use over 5 s: program "
              << programUse << " %, " << editor.name << " " << editorUse << " %" << std::endl;
    EXPECT_TRUE(events.isEmpty()) << events.join('\n').toStdString();
    EXPECT_LT(programUse, 0.5);
    EXPECT_EQ(readField(pid()).text, QStringLiteral("Hello world is wide"));
}

INSTANTIATE_TEST_SUITE_P(Desktop, TypingFocus,
                         ::testing::Values(Editor{"firefox-activated", App::firefox, false},
                                           Editor{"firefox-windowfocus", App::firefox, true},
                                           Editor{"gedit-activated", App::gedit, false}, Editor{"gedit-windowfocus", App::gedit, true},
                                           Editor{"thunderbird-windowfocus", App::thunderbird, true}),
                         [](const ::testing::TestParamInfo<Editor>& info) {
                             return QString(info.param.name).replace('-', '_').toStdString();
                         });

} // namespace tq
