#pragma once
// Another X client holding the clipboard, as a browser does: the targets it is given, each
// answered with its own type, format and bytes (large data in 64 KB pieces), or refused; served
// by a thread of its own until it loses the clipboard or ends.

#include <QByteArray>
#include <QList>

#include <xcb/xcb.h>

#include <poll.h>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace tq::desktoptest {

class SelectionOwner {
public:
    struct Target {
        QByteArray name;
        QByteArray bytes;
        QByteArray type; // empty: the target's name
        int format = 8;
        bool refuses = false;
    };

    explicit SelectionOwner(QList<Target> targets) : targets_(std::move(targets))
    {
        conn_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(conn_))
            return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data;
        window_ = xcb_generate_id(conn_);
        xcb_create_window(conn_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        clipboard_ = atom("CLIPBOARD");
        targetsAtom_ = atom("TARGETS");
        incr_ = atom("INCR");
        for (Target& t : targets_)
            atoms_.append({atom(t.name), atom(t.type.isEmpty() ? t.name : t.type)});
        xcb_set_selection_owner(conn_, window_, clipboard_, XCB_CURRENT_TIME);
        xcb_flush(conn_);
        thread_ = std::thread([this] { serve(); });
    }
    ~SelectionOwner()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        xcb_disconnect(conn_);
    }
    SelectionOwner(const SelectionOwner&) = delete;
    SelectionOwner& operator=(const SelectionOwner&) = delete;

    bool owns() const { return owns_; }

private:
    xcb_atom_t atom(const QByteArray& name)
    {
        auto* r = xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, 0, uint16_t(name.size()), name.constData()), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_NONE;
        free(r);
        return a;
    }

    void put(xcb_window_t w, xcb_atom_t property, xcb_atom_t type, int format, const char* data, qsizetype bytes)
    {
        xcb_change_property(conn_, XCB_PROP_MODE_REPLACE, w, property, type, uint8_t(format),
                            uint32_t(bytes / (format / 8)), data);
    }

    void serve()
    {
        constexpr qsizetype kPiece = 64 * 1024;
        struct Sending {
            xcb_window_t window = XCB_NONE;
            xcb_atom_t property = XCB_NONE;
            int target = -1;
            qsizetype offset = 0;
        } sending;
        while (!stop_ && !xcb_connection_has_error(conn_)) {
            xcb_generic_event_t* e = xcb_poll_for_event(conn_);
            if (!e) {
                pollfd p{xcb_get_file_descriptor(conn_), POLLIN, 0};
                ::poll(&p, 1, 20);
                continue;
            }
            const int kind = e->response_type & 0x7f;
            if (kind == XCB_SELECTION_CLEAR) {
                owns_ = false;
            } else if (kind == XCB_SELECTION_REQUEST) {
                const auto* r = reinterpret_cast<xcb_selection_request_event_t*>(e);
                xcb_atom_t answered = r->property;
                if (r->target == targetsAtom_) {
                    QList<xcb_atom_t> list{targetsAtom_};
                    for (const auto& [a, type] : atoms_)
                        list.append(a);
                    put(r->requestor, r->property, XCB_ATOM_ATOM, 32, reinterpret_cast<const char*>(list.constData()),
                        list.size() * 4);
                } else {
                    answered = XCB_NONE;
                    for (int i = 0; i < targets_.size(); ++i) {
                        const Target& t = targets_.at(i);
                        if (atoms_.at(i).first != r->target || t.refuses)
                            continue;
                        answered = r->property;
                        if (t.bytes.size() <= kPiece) {
                            put(r->requestor, r->property, atoms_.at(i).second, t.format, t.bytes.constData(), t.bytes.size());
                        } else {
                            const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
                            xcb_change_window_attributes(conn_, r->requestor, XCB_CW_EVENT_MASK, &mask);
                            const auto size = uint32_t(t.bytes.size());
                            put(r->requestor, r->property, incr_, 32, reinterpret_cast<const char*>(&size), 4);
                            sending = {r->requestor, r->property, i, 0};
                        }
                    }
                }
                xcb_selection_notify_event_t n{};
                n.response_type = XCB_SELECTION_NOTIFY;
                n.time = r->time;
                n.requestor = r->requestor;
                n.selection = r->selection;
                n.target = r->target;
                n.property = answered;
                xcb_send_event(conn_, 0, r->requestor, 0, reinterpret_cast<const char*>(&n));
            } else if (kind == XCB_PROPERTY_NOTIFY && sending.target >= 0) {
                const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
                if (p->window == sending.window && p->atom == sending.property && p->state == XCB_PROPERTY_DELETE) {
                    const Target& t = targets_.at(sending.target);
                    const qsizetype n = std::min(kPiece, t.bytes.size() - sending.offset);
                    put(sending.window, sending.property, atoms_.at(sending.target).second, t.format,
                        t.bytes.constData() + sending.offset, n);
                    sending.offset += n;
                    if (n == 0)
                        sending.target = -1;
                }
            }
            free(e);
            xcb_flush(conn_);
        }
    }

    QList<Target> targets_;
    QList<std::pair<xcb_atom_t, xcb_atom_t>> atoms_; // target, type
    xcb_connection_t* conn_ = nullptr;
    xcb_window_t window_ = 0;
    xcb_atom_t clipboard_ = XCB_NONE, targetsAtom_ = XCB_NONE, incr_ = XCB_NONE;
    std::atomic<bool> owns_{true};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace tq::desktoptest
