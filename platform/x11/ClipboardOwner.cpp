#include "platform/x11/ClipboardOwner.h"
#include "platform/system/WakeFd.h"
#include "platform/x11/Xcb.h"

#include "platform/system/Log.h"

#include <QList>

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

namespace tq {

namespace {

using Steady = std::chrono::steady_clock;

constexpr auto kOwnWait = std::chrono::milliseconds(1000);   // for our own thread to take it
constexpr auto kTransferLimit = std::chrono::seconds(10);    // a reader that stops taking pieces
constexpr uint32_t kLargestPiece = 256 * 1024;               // bytes; larger data goes in pieces
constexpr auto kHandOverWait = std::chrono::seconds(3);      // for a clipboard manager to take it as we end

xcb_atom_t intern(xcb_connection_t* conn, const QByteArray& name) { return xcb::atom(conn, name.constData()); }

} // namespace

struct ClipboardOwner::Impl {
    xcb_connection_t* conn = nullptr;
    xcb_window_t window = 0;
    xcb_atom_t clipboard = 0, targets = 0, timestamp = 0, multiple = 0, incr = 0, stamp = 0, manager = 0, saveTargets = 0;
    uint32_t piece = kLargestPiece;
    WakeFd wake;

    std::mutex lock;
    std::condition_variable owned;
    bool stopping = false;
    std::optional<ClipboardSnapshot> asked; // waits for a server time to be taken with
    quint64 askedSerial = 0;
    quint64 ownedSerial = 0;
    bool handedOver = false; // a clipboard manager has taken a copy

    // The thread's own.
    struct Target {
        xcb_atom_t atom;
        xcb_atom_t type;
        uint8_t format;
        QByteArray bytes;
    };
    QList<Target> offered;
    xcb_timestamp_t since = 0;
    bool owning = false;
    struct Transfer {
        xcb_window_t requestor;
        xcb_atom_t property;
        const Target target; // a copy: the clipboard may change meanwhile
        qsizetype offset = 0;
        Steady::time_point last;
    };
    std::list<Transfer> transfers;

    std::thread thread; // last: starts once the rest is in place

    Impl()
    {
        int screenNumber = 0;
        conn = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(conn)) {
            xcb_disconnect(conn);
            conn = nullptr;
            return;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (!it.rem || !wake.open()) {
            xcb_disconnect(conn);
            conn = nullptr;
            return;
        }
        window = xcb_generate_id(conn);
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(conn, XCB_COPY_FROM_PARENT, window, it.data->root, -10, -10, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        clipboard = intern(conn, "CLIPBOARD");
        targets = intern(conn, "TARGETS");
        timestamp = intern(conn, "TIMESTAMP");
        multiple = intern(conn, "MULTIPLE");
        incr = intern(conn, "INCR");
        stamp = intern(conn, "_TQ_CLIPBOARD_OWN");
        manager = intern(conn, "CLIPBOARD_MANAGER");
        saveTargets = intern(conn, "SAVE_TARGETS");
        const uint32_t largest = xcb_get_maximum_request_length(conn) * 4;
        if (largest > 1024)
            piece = std::min(kLargestPiece, (largest - 512) & ~3u);
        thread = std::thread([this] { run(); });
    }

    ~Impl()
    {
        handOver();
        if (thread.joinable()) {
            {
                std::lock_guard guard(lock);
                stopping = true;
            }
            wakeUp();
            thread.join();
        }
        if (conn)
            xcb_disconnect(conn);
    }

    // What we hold would go with us: a clipboard manager, where one runs, keeps a copy.
    void handOver()
    {
        if (!conn || !isOwner())
            return;
        xcb_get_selection_owner_reply_t* r = xcb_get_selection_owner_reply(conn, xcb_get_selection_owner(conn, manager), nullptr);
        const bool managed = r && r->owner != XCB_NONE;
        free(r);
        if (!managed)
            return;
        xcb_convert_selection(conn, window, manager, saveTargets, saveTargets, XCB_CURRENT_TIME);
        xcb_flush(conn);
        std::unique_lock guard(lock);
        if (!owned.wait_for(guard, kHandOverWait, [&] { return handedOver; }))
            log::warning(QStringLiteral("clipboard: the clipboard manager did not take the clipboard before we ended"));
    }

    bool isOwner()
    {
        xcb_get_selection_owner_reply_t* r
            = xcb_get_selection_owner_reply(conn, xcb_get_selection_owner(conn, clipboard), nullptr);
        const bool ours = r && r->owner == window;
        free(r);
        wakeUp();
        return ours;
    }

    // Events the main thread's replies made xcb read wait in its queue, not on the socket.
    void wakeUp() { wake.wake(); }

    void run()
    {
        for (;;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(conn)) {
                handle(e);
                free(e);
            }
            xcb_flush(conn);
            {
                std::lock_guard guard(lock);
                if (stopping)
                    return;
            }
            if (xcb_connection_has_error(conn))
                return;
            const auto now = Steady::now();
            transfers.remove_if([&](const Transfer& t) { return now - t.last > kTransferLimit; });
            pollfd p[2] = {{xcb_get_file_descriptor(conn), POLLIN, 0}, {wake.fd(), POLLIN, 0}};
            ::poll(p, 2, transfers.empty() ? -1 : 1000);
            if (p[1].revents & POLLIN)
                wake.drain();
        }
    }

    void handle(xcb_generic_event_t* e)
    {
        switch (e->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY:
            propertyChanged(reinterpret_cast<xcb_property_notify_event_t*>(e));
            break;
        case XCB_SELECTION_REQUEST:
            answer(reinterpret_cast<xcb_selection_request_event_t*>(e));
            break;
        case XCB_SELECTION_NOTIFY:
            if (reinterpret_cast<xcb_selection_notify_event_t*>(e)->selection == manager) {
                std::lock_guard guard(lock);
                handedOver = true;
                owned.notify_all();
            }
            break;
        case XCB_SELECTION_CLEAR: {
            const auto* c = reinterpret_cast<xcb_selection_clear_event_t*>(e);
            if (c->selection == clipboard && c->owner == window) {
                owning = false;
                offered.clear();
            }
            break;
        }
        default:
            break;
        }
    }

    void propertyChanged(const xcb_property_notify_event_t* n)
    {
        if (n->window == window && n->atom == stamp && n->state == XCB_PROPERTY_NEW_VALUE) {
            take(n->time);
            return;
        }
        if (n->state != XCB_PROPERTY_DELETE)
            return;
        for (auto it = transfers.begin(); it != transfers.end(); ++it) {
            if (it->requestor != n->window || it->property != n->atom)
                continue;
            // The reader took the last piece: the next one, an empty one at the end.
            const qsizetype left = it->target.bytes.size() - it->offset;
            const auto size = uint32_t(std::min<qsizetype>(left, piece));
            const int unit = it->target.format / 8;
            xcb_change_property(conn, XCB_PROP_MODE_REPLACE, it->requestor, it->property, it->target.type,
                                it->target.format, size / unit, it->target.bytes.constData() + it->offset);
            it->offset += size;
            it->last = Steady::now();
            if (size == 0) {
                const xcb_window_t requestor = it->requestor;
                transfers.erase(it);
                bool more = false;
                for (const Transfer& t : transfers)
                    more = more || t.requestor == requestor;
                if (!more) {
                    const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
                    xcb_change_window_attributes(conn, requestor, XCB_CW_EVENT_MASK, &none);
                }
            }
            return;
        }
    }

    // Takes the clipboard as asked, at the server time `time`.
    void take(xcb_timestamp_t time)
    {
        std::optional<ClipboardSnapshot> snapshot;
        quint64 serial = 0;
        {
            std::lock_guard guard(lock);
            snapshot = std::exchange(asked, std::nullopt);
            serial = askedSerial;
        }
        if (!snapshot)
            return;
        offered.clear();
        for (const auto& [name, bytes] : std::as_const(snapshot->formats)) {
            const ClipboardSnapshot::XType type = snapshot->xTypes.value(name, ClipboardSnapshot::XType{name, 8});
            const uint8_t format = type.format == 16 || type.format == 32 ? uint8_t(type.format) : 8;
            const xcb_atom_t atom = intern(conn, name.toUtf8());
            const xcb_atom_t typeAtom = type.type == name ? atom : intern(conn, type.type.toUtf8());
            if (atom != XCB_NONE && typeAtom != XCB_NONE)
                offered.append(Target{atom, typeAtom, format, bytes.left(bytes.size() / (format / 8) * (format / 8))});
        }
        xcb_set_selection_owner(conn, window, clipboard, time);
        xcb_get_selection_owner_reply_t* r = xcb_get_selection_owner_reply(conn, xcb_get_selection_owner(conn, clipboard), nullptr);
        owning = r && r->owner == window;
        free(r);
        since = time;
        if (!owning) {
            offered.clear();
            log::warning(QStringLiteral("clipboard: the X server did not let us put it back"));
        }
        std::lock_guard guard(lock);
        if (owning)
            ownedSerial = serial;
        owned.notify_all();
    }

    void answer(const xcb_selection_request_event_t* r)
    {
        const xcb_atom_t property = r->property == XCB_NONE ? r->target : r->property; // an old client
        bool done = false;
        if (owning && r->selection == clipboard && (r->time == XCB_CURRENT_TIME || r->time >= since)) {
            if (r->target == multiple && r->property != XCB_NONE) {
                // Pairs of target and property; a pair that cannot be had gets no property.
                xcb_get_property_reply_t* pairs
                    = xcb_get_property_reply(conn, xcb_get_property(conn, 0, r->requestor, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1u << 16), nullptr);
                if (pairs && pairs->format == 32) {
                    auto* atoms = static_cast<xcb_atom_t*>(xcb_get_property_value(pairs));
                    const int count = xcb_get_property_value_length(pairs) / 4 / 2 * 2;
                    for (int i = 0; i < count; i += 2)
                        if (atoms[i] == multiple || !put(atoms[i], r->requestor, atoms[i + 1]))
                            atoms[i + 1] = XCB_NONE;
                    xcb_change_property(conn, XCB_PROP_MODE_REPLACE, r->requestor, property, pairs->type, 32,
                                        uint32_t(count), atoms);
                    done = true;
                }
                free(pairs);
            } else {
                done = put(r->target, r->requestor, property);
            }
        }
        xcb_selection_notify_event_t n{};
        n.response_type = XCB_SELECTION_NOTIFY;
        n.time = r->time;
        n.requestor = r->requestor;
        n.selection = r->selection;
        n.target = r->target;
        n.property = done ? property : XCB_NONE;
        xcb_send_event(conn, 0, r->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&n));
        xcb_flush(conn);
    }

    // Writes `target` into the requestor's property; false when we do not offer it.
    bool put(xcb_atom_t target, xcb_window_t requestor, xcb_atom_t property)
    {
        if (target == targets) {
            QList<xcb_atom_t> list{targets, timestamp, multiple};
            for (const Target& t : std::as_const(offered))
                list.append(t.atom);
            xcb_change_property(conn, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_ATOM, 32,
                                uint32_t(list.size()), list.constData());
            return true;
        }
        if (target == timestamp) {
            xcb_change_property(conn, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_INTEGER, 32, 1, &since);
            return true;
        }
        for (const Target& t : std::as_const(offered))
            if (t.atom == target) {
                hand(t, requestor, property);
                return true;
            }
        return false;
    }

    void hand(const Target& t, xcb_window_t requestor, xcb_atom_t property)
    {
        if (uint32_t(t.bytes.size()) <= piece) {
            xcb_change_property(conn, XCB_PROP_MODE_REPLACE, requestor, property, t.type, t.format,
                                uint32_t(t.bytes.size()) / (t.format / 8), t.bytes.constData());
            return;
        }
        // In pieces: each once the reader deleted the last.
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(conn, requestor, XCB_CW_EVENT_MASK, &mask);
        const auto size = uint32_t(t.bytes.size());
        xcb_change_property(conn, XCB_PROP_MODE_REPLACE, requestor, property, incr, 32, 1, &size);
        transfers.push_back(Transfer{requestor, property, t, 0, Steady::now()});
    }
};

ClipboardOwner::ClipboardOwner() : d(std::make_unique<Impl>()) {}

ClipboardOwner::~ClipboardOwner() = default;

bool ClipboardOwner::valid() const { return d->conn != nullptr; }

bool ClipboardOwner::own(const ClipboardSnapshot& snapshot)
{
    if (!d->conn)
        return false;
    quint64 serial = 0;
    {
        std::lock_guard guard(d->lock);
        d->asked = snapshot;
        serial = ++d->askedSerial;
    }
    // A property change brings the server time to take the clipboard at.
    xcb_change_property(d->conn, XCB_PROP_MODE_APPEND, d->window, d->stamp, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(d->conn);
    std::unique_lock guard(d->lock);
    return d->owned.wait_for(guard, kOwnWait, [&] { return d->ownedSerial >= serial; });
}

bool ClipboardOwner::isOwner() const { return d->conn && d->isOwner(); }

} // namespace tq
