#include "platform/x11/KeyboardGrab.h"
#include "platform/system/WakeFd.h"

#include "platform/system/HeldKeyWait.h"
#include "platform/system/Log.h"

#include <QString>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#include <xcb/xinput.h>

#include <poll.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <bitset>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tq::keyboardgrab {

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kLimit{100};
constexpr int kRounds = 3; // questions in a row while the focus keeps moving

struct FreeEvent {
    void operator()(xcb_generic_event_t* e) const { std::free(e); }
};
using Event = std::unique_ptr<xcb_generic_event_t, FreeEvent>;

// Whether the server sent `sequence` before it took up the request numbered `request`.
bool sentBefore(std::uint32_t sequence, std::uint32_t request) { return std::int32_t(sequence - request) < 0; }

class Watch {
public:
    ~Watch()
    {
        if (thread_.joinable()) {
            stop_ = true;
            wake_.wake();
            thread_.join();
        }
        if (conn_)
            xcb_disconnect(conn_);
    }

    void noteOwn(const std::vector<OwnKey>& keys)
    {
        std::lock_guard lock(ownMutex_);
        for (const OwnKey& k : keys)
            if (k.keyCode < own_.size() && k.modifiers < own_[k.keyCode].size())
                own_[k.keyCode].set(k.modifiers);
    }

    bool held(bool now, bool perhapsOwnCounts = true)
    {
        std::lock_guard lock(mutex_);
        if (!open() || xcb_connection_has_error(conn_))
            return false;
        while (Event e{xcb_poll_for_event(conn_)})
            take(e.get());
        if (dirty_ || now)
            ask();
        return last_ && (perhapsOwnCounts || !perhapsOwn_);
    }

private:
    // The connection, once: a display that goes ends the program.
    bool open()
    {
        if (conn_)
            return true;
        if (failed_)
            return false;
        int screenNumber = 0;
        xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return false;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (!it.rem) {
            xcb_disconnect(c);
            return false;
        }
        const xcb_query_extension_reply_t* xi = xcb_get_extension_data(c, &xcb_input_id);
        auto* version = xi && xi->present ? xcb_input_xi_query_version_reply(c, xcb_input_xi_query_version(c, 2, 2), nullptr) : nullptr;
        const bool raw = version && (version->major_version > 2 || (version->major_version == 2 && version->minor_version >= 1));
        std::free(version);
        if (!raw || !wake_.open()) {
            // Raw key events during grabs come with XInput 2.1; the key tap needs it too.
            log::warning(QStringLiteral("keyboard grab watch: no XInput 2.1 events on the display; grabs of other programs go unseen"));
            xcb_disconnect(c);
            failed_ = true;
            return false;
        }
        conn_ = c;
        root_ = it.data->root;
        xiOpcode_ = xi->major_opcode;

        window_ = xcb_generate_id(conn_);
        xcb_create_window(conn_, 0, window_, root_, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0,
                          nullptr);
        const std::uint32_t focusChange = XCB_EVENT_MASK_FOCUS_CHANGE;
        xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &focusChange);
        struct {
            xcb_input_event_mask_t head;
            std::uint32_t bits;
        } keys{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE};
        xcb_input_xi_select_events(conn_, root_, 1, &keys.head);
        // Keys held now: the raw events sent before this answer are in it already.
        const auto keymap = xcb_query_keymap(conn_);
        if (auto* reply = xcb_query_keymap_reply(conn_, keymap, nullptr)) {
            for (int i = 0; i < 256; ++i)
                down_.set(std::size_t(i), (reply->keys[i / 8] >> (i % 8)) & 1);
            std::free(reply);
        }
        while (Event e{xcb_poll_for_queued_event(conn_)})
            if (!sentBefore(e->full_sequence, keymap.sequence))
                take(e.get());
        thread_ = std::thread([this] { run(); });
        return true;
    }

    // Reads events while nobody asks, so that the server never piles them up for us.
    void run()
    {
        const int fd = xcb_get_file_descriptor(conn_);
        while (!stop_) {
            pollfd fds[2] = {{fd, POLLIN, 0}, {wake_.fd(), POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0 && errno != EINTR)
                return;
            if (stop_)
                return;
            std::lock_guard lock(mutex_);
            while (Event e{xcb_poll_for_event(conn_)})
                take(e.get());
            if (xcb_connection_has_error(conn_))
                return;
        }
    }

    void take(const xcb_generic_event_t* e)
    {
        switch (e->response_type & 0x7f) {
        case XCB_FOCUS_IN:
        case XCB_FOCUS_OUT: {
            // A grab that ends, or a focus that moves with no grab held, tells that none holds
            // now; a grab that begins is asked about.
            const std::uint8_t mode = reinterpret_cast<const xcb_focus_in_event_t*>(e)->mode;
            if (mode == XCB_NOTIFY_MODE_UNGRAB || mode == XCB_NOTIFY_MODE_NORMAL)
                last_ = perhapsOwn_ = false;
            dirty_ = true;
            break;
        }
        case XCB_GE_GENERIC: {
            const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(e);
            if (generic->extension != xiOpcode_)
                break;
            const std::size_t key = reinterpret_cast<const xcb_input_raw_key_press_event_t*>(e)->detail & 0xFF;
            if (generic->event_type == XCB_INPUT_RAW_KEY_PRESS)
                down_.set(key);
            else if (generic->event_type == XCB_INPUT_RAW_KEY_RELEASE)
                down_.reset(key);
            break;
        }
        default:
            break;
        }
    }

    // Asks the server, with the focus window, and listens on a focus window that is new.
    void ask()
    {
        for (int round = 0; round < kRounds; ++round) {
            const auto deadline = Clock::now() + kLimit;
            heldkey::messageSent(deadline); // a key pressed meanwhile waits for the answer
            const auto focusCookie = xcb_get_input_focus(conn_);
            // A window never shown: the server tells a grab held by another client before it
            // checks whether the window can be grabbed, and grabs nothing.
            const auto grabCookie =
                xcb_grab_keyboard(conn_, 0, window_, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
            // The modifiers held: the tap's grab of a key held down needs its own.
            const auto pointerCookie = xcb_query_pointer(conn_, root_);
            xcb_flush(conn_);
            void* reply = nullptr;
            if (!wait(focusCookie.sequence, deadline, &reply)) {
                xcb_discard_reply(conn_, grabCookie.sequence);
                return late();
            }
            const xcb_window_t focus = static_cast<xcb_get_input_focus_reply_t*>(reply)->focus;
            std::free(reply);
            if (!wait(grabCookie.sequence, deadline, &reply)) {
                xcb_discard_reply(conn_, pointerCookie.sequence);
                return late();
            }
            const std::uint8_t status = static_cast<xcb_grab_keyboard_reply_t*>(reply)->status;
            std::free(reply);
            if (!wait(pointerCookie.sequence, deadline, &reply))
                return late();
            const std::uint8_t modifiers = static_cast<xcb_query_pointer_reply_t*>(reply)->mask & 0xFF;
            std::free(reply);

            // The events sent before the question describe the moment of its answer.
            std::vector<Event> later;
            while (Event e{xcb_poll_for_queued_event(conn_)}) {
                if (sentBefore(e->full_sequence, grabCookie.sequence))
                    take(e.get());
                else
                    later.push_back(std::move(e));
            }
            const bool moved = focus != watched_;
            if (!moved)
                judge(status, focus, modifiers);
            for (const Event& e : later)
                take(e.get());
            if (!moved)
                return;
            watch(focus);
        }
    }

    void judge(std::uint8_t status, xcb_window_t focus, std::uint8_t modifiers)
    {
        const bool held = status == XCB_GRAB_STATUS_ALREADY_GRABBED;
        if (held && ownKeyDown(modifiers)) {
            // Perhaps the key tap's own grab, deciding on that key: asked again later. A window
            // not judged yet counts as held until then.
            if (focus != judged_)
                last_ = perhapsOwn_ = true;
            return;
        }
        dirty_ = false;
        last_ = held;
        perhapsOwn_ = false;
        judged_ = focus;
        if (held != reported_) {
            reported_ = held;
            log::info(held ? QStringLiteral("keyboard grab: another program holds the keyboard")
                           : QStringLiteral("keyboard grab: no other program holds the keyboard"));
        }
    }

    // A key down that the tap grabs with modifiers all held now (more may have been pressed since,
    // as our own typing's Shift).
    bool ownKeyDown(std::uint8_t modifiers)
    {
        std::lock_guard lock(ownMutex_);
        for (std::size_t code = 0; code < down_.size(); ++code) {
            if (!down_.test(code) || own_[code].none())
                continue;
            for (unsigned mask = 0; mask < own_[code].size(); ++mask)
                if (own_[code].test(mask) && (mask & ~unsigned(modifiers)) == 0)
                    return true;
        }
        return false;
    }

    // Focus events of the focused window: a grab's beginning and end, and the focus moving on.
    void watch(xcb_window_t focus)
    {
        const auto own = [this](xcb_window_t w) { return w != XCB_NONE && w != XCB_INPUT_FOCUS_POINTER_ROOT && w != root_; };
        const std::uint32_t none = 0;
        const std::uint32_t focusChange = XCB_EVENT_MASK_FOCUS_CHANGE;
        // A window that went answers with an error, which is read and dropped as any event.
        if (own(watched_))
            xcb_change_window_attributes(conn_, watched_, XCB_CW_EVENT_MASK, &none);
        if (own(focus))
            xcb_change_window_attributes(conn_, focus, XCB_CW_EVENT_MASK, &focusChange);
        watched_ = focus;
    }

    // The reply to `sequence` by `deadline`; false (and the reply dropped) when it is an error
    // or comes later.
    bool wait(unsigned int sequence, Clock::time_point deadline, void** out)
    {
        for (;;) {
            xcb_generic_error_t* error = nullptr;
            if (xcb_poll_for_reply(conn_, sequence, out, &error)) {
                if (error || !*out) {
                    std::free(error);
                    std::free(*out);
                    *out = nullptr;
                    return false;
                }
                return true;
            }
            if (xcb_connection_has_error(conn_))
                return false;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                xcb_discard_reply(conn_, sequence);
                timedOut_ = true;
                return false;
            }
            pollfd fd{xcb_get_file_descriptor(conn_), POLLIN, 0};
            ::poll(&fd, 1, int(left.count()) + 1);
        }
    }

    // The server did not answer in time: nothing is known, so the keyboard counts as held (nothing
    // is read or shown) until an answer comes; the question is asked again at the next read.
    void late()
    {
        last_ = true;
        perhapsOwn_ = false;
        if (timedOut_ && !warned_) {
            warned_ = true;
            log::warning(QStringLiteral("keyboard grab watch: the display did not answer within %1 ms").arg(kLimit.count()));
        }
        timedOut_ = false;
    }

    std::mutex mutex_;
    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_window_t window_ = 0;
    xcb_window_t watched_ = XCB_NONE;
    xcb_window_t judged_ = XCB_NONE; // the focus window of the last verdict
    std::uint8_t xiOpcode_ = 0;
    std::bitset<256> down_; // keys down, as the raw events read so far tell
    std::mutex ownMutex_;
    std::array<std::bitset<256>, 256> own_; // by key code: the modifier masks the key tap grabs it with
    bool dirty_ = true;     // something suggested that the answer changed
    bool last_ = false;
    bool perhapsOwn_ = false; // last_ only because one of the key tap's keys was down
    bool reported_ = false;
    bool failed_ = false;
    bool timedOut_ = false;
    bool warned_ = false;
    WakeFd wake_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

Watch& watch()
{
    static Watch instance;
    return instance;
}
} // namespace

bool heldByOthers() { return watch().held(false); }

bool heldByOthersNow() { return watch().held(true); }

bool heldByOthersWhileTyping(bool askNow) { return watch().held(askNow, false); }

void noteOwnKeys(const std::vector<OwnKey>& keys) { watch().noteOwn(keys); }

} // namespace tq::keyboardgrab
