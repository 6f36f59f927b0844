// Whether another program holds the keyboard, told without ever disturbing the focused one: a
// window focused directly (as `xdotool windowfocus` leaves a browser's toplevel) hears only the
// focus events the holder's own grab makes.
#include "DesktopSupport.h"

#include "platform/x11/KeyNames.h"
#include "platform/x11/KeyboardGrab.h"
#include "settings/KeyCombo.h"
#include "support/Wait.h"

#include <QTest>

#include <xcb/xcb.h>
#include <X11/X.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tq {
namespace {

// Another client's connection with one plain top-level window.
class Client {
public:
    Client() : conn_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(conn_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
        window_ = xcb_generate_id(conn_);
        const std::uint32_t values[] = {1, XCB_EVENT_MASK_FOCUS_CHANGE}; // override-redirect: no frame
        xcb_create_window(conn_, XCB_COPY_FROM_PARENT, window_, root_, 100, 100, 200, 80, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
        xcb_map_window(conn_, window_);
        sync();
    }
    ~Client() { xcb_disconnect(conn_); }

    void sync() { std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr)); }
    // Focuses its window, and forgets the events of that.
    void focus()
    {
        xcb_set_input_focus(conn_, XCB_INPUT_FOCUS_PARENT, window_, XCB_CURRENT_TIME);
        sync();
        focusEvents();
        events_.clear();
    }
    bool grab(bool onRoot)
    {
        auto* r = xcb_grab_keyboard_reply(
            conn_, xcb_grab_keyboard(conn_, 1, onRoot ? root_ : window_, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
            nullptr);
        const bool held = r && r->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(r);
        return held;
    }
    void letGo()
    {
        xcb_ungrab_keyboard(conn_, XCB_CURRENT_TIME);
        sync();
    }
    // Focus events read so far, as "Out/In" and their mode.
    QStringList focusEvents()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) {
            const int type = e->response_type & 0x7f;
            if (type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT) {
                static const char* const modes[] = {"normal", "grab", "ungrab", "while grabbed"};
                events_ << QString("%1 %2").arg(type == XCB_FOCUS_IN ? "in" : "out",
                                                 modes[reinterpret_cast<xcb_focus_in_event_t*>(e)->mode & 3]);
            }
            std::free(e);
        }
        return events_;
    }

private:
    xcb_connection_t* conn_;
    xcb_window_t root_ = 0;
    xcb_window_t window_ = 0;
    QStringList events_;
};

bool held() { return keyboardgrab::heldByOthers(); }

} // namespace

TEST(KeyboardHeld, TellsAnotherProgramsGrabAndNeverMovesTheFocus)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the desktop session";
    struct Case {
        const char* name;
        bool onRoot;         // a screen locker's grab; else a prompt's, on its own window
        const char* keyDown; // a key held when the grab begins, as a fast typist's keys roll
        bool heldAtOnce;     // told held while that key is still down
    };
    const Case cases[] = {
        {"prompt", false, nullptr, true},
        {"locker", true, nullptr, true},
        {"prompt while keys roll", false, "a", true},
        {"locker while keys roll", true, "9", true},
        // As the key tap's own grab on one of its keys would be: not another's while it is down.
        {"locker while a key of the tap is down", true, "Tab", false},
        // The tap grabs Space only with Ctrl+Alt: a plain space typed is no grab of its own.
        {"prompt while a space rolls", false, "space", true},
    };
    keyboardgrab::noteOwnKeys({{*x11KeyCodeFromMac(keycode::kTab), 0},
                               {*x11KeyCodeFromMac(keycode::kSpace), ControlMask | Mod1Mask}});
    Client focused;
    focused.focus();
    ASSERT_FALSE(held());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Client holder;
        if (c.keyDown)
            desktop::run("xdotool", {"keydown", c.keyDown});
        ASSERT_TRUE(holder.grab(c.onRoot));
        ASSERT_TRUE(QTest::qWaitFor([&] { return focused.focusEvents().size() % 2 == 1; }, testwait::kPatience));
        if (c.keyDown) {
            EXPECT_EQ(held(), c.heldAtOnce);
            desktop::run("xdotool", {"keyup", c.keyDown});
        }
        EXPECT_TRUE(QTest::qWaitFor(held, testwait::kPatience));
        holder.letGo();
        EXPECT_TRUE(QTest::qWaitFor([] { return !held(); }, testwait::kPatience));
    }
    // Asked after every grab and release, and never once was the focused window told it lost
    // the keyboard but by the holders themselves.
    QStringList expected;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        expected << "out grab" << "in ungrab";
    EXPECT_EQ(focused.focusEvents(), expected);
}

// A display too busy to answer in time tells nothing: the keyboard counts as held, so nothing is
// read, until the display answers again.
TEST(KeyboardHeld, ADisplayThatDoesNotAnswerCountsAsHeld)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the desktop session";
    Client focused;
    focused.focus();
    ASSERT_TRUE(QTest::qWaitFor([] { return !held(); }, testwait::kPatience)); // its connection made
    xcb_connection_t* busy = xcb_connect(nullptr, nullptr);
    const auto sync = [busy] { std::free(xcb_get_input_focus_reply(busy, xcb_get_input_focus(busy), nullptr)); };
    // The focus moves to the root: the next read asks again.
    xcb_set_input_focus(busy, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_CURRENT_TIME);
    sync();
    xcb_grab_server(busy); // no other client is served until it lets go
    sync();
    EXPECT_TRUE(held());
    xcb_ungrab_server(busy);
    sync();
    EXPECT_TRUE(QTest::qWaitFor([] { return !held(); }, testwait::kPatience));
    xcb_disconnect(busy);
}

} // namespace tq
