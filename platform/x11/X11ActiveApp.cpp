#include "platform/x11/X11ActiveApp.h"

#include "platform/accessibility/WebRuntime.h"
#include "platform/x11/Xcb.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

namespace tq {

struct X11ActiveApp::Impl {
    // Queries only. A reply read on a connection that also takes events pulls the events
    // that came before it off the socket, where the notifier never sees them: an activation
    // would wait for the next change on the root window.
    xcb_connection_t* conn = nullptr;
    // The root window's property changes, read only when its notifier fires.
    xcb_connection_t* events = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t activeWindow = 0, wmPid = 0, clientList = 0, gtkAppId = 0, kdeDesktopFile = 0, utf8 = 0, wmClass = 0;
    std::unique_ptr<QSocketNotifier> notifier;
    qint64 lastPid = -1;

    xcb_atom_t atom(const char* name) { return xcb::atom(conn, name); }

    // Read on the queries' connection unless `on` names another.
    QByteArray property(xcb_window_t w, xcb_atom_t prop, xcb_atom_t type, uint32_t maxLongs = 1024,
                        xcb_connection_t* on = nullptr)
    {
        return xcb::bytes(on ? on : conn, w, prop, type, maxLongs);
    }

    std::optional<uint32_t> cardinal(xcb_window_t w, xcb_atom_t prop, xcb_atom_t type, xcb_connection_t* on = nullptr)
    {
        const QByteArray v = property(w, prop, type, 1, on);
        if (v.size() < 4)
            return std::nullopt;
        uint32_t x;
        memcpy(&x, v.constData(), 4);
        return x;
    }

    // On `on` (the event connection: in order with the events it read), else on the queries'.
    xcb_window_t active(xcb_connection_t* on = nullptr) { return cardinal(root, activeWindow, XCB_ATOM_WINDOW, on).value_or(0); }

    std::optional<qint64> pidOf(xcb_window_t w)
    {
        if (!w)
            return std::nullopt;
        auto pid = cardinal(w, wmPid, XCB_ATOM_CARDINAL);
        if (!pid || *pid == 0)
            return std::nullopt;
        return qint64(*pid);
    }

    xcb_window_t windowOf(qint64 pid)
    {
        const xcb_window_t a = active();
        if (a && pidOf(a) == pid)
            return a;
        const QByteArray list = property(root, clientList, XCB_ATOM_WINDOW, 4096);
        for (qsizetype i = 0; i + 4 <= list.size(); i += 4) {
            xcb_window_t w;
            memcpy(&w, list.constData() + i, 4);
            if (pidOf(w) == pid)
                return w;
        }
        return 0;
    }
};

namespace {
xcb_connection_t* connectX(int* screenNumber)
{
    xcb_connection_t* c = xcb_connect(nullptr, screenNumber);
    if (c && xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        c = nullptr;
    }
    return c;
}
} // namespace

X11ActiveApp::X11ActiveApp(QObject* parent) : ActiveApp(parent), d(std::make_unique<Impl>())
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    int screenNumber = 0;
    d->conn = connectX(&screenNumber);
    if (!d->conn)
        return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(d->conn));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    d->root = it.data ? it.data->root : 0;
    d->activeWindow = d->atom("_NET_ACTIVE_WINDOW");
    d->wmPid = d->atom("_NET_WM_PID");
    d->clientList = d->atom("_NET_CLIENT_LIST");
    d->gtkAppId = d->atom("_GTK_APPLICATION_ID");
    d->kdeDesktopFile = d->atom("_KDE_NET_WM_DESKTOP_FILE");
    d->utf8 = d->atom("UTF8_STRING");
    d->wmClass = XCB_ATOM_WM_CLASS;
    d->events = connectX(nullptr);
    if (!d->events)
        return;
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(d->events, d->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(d->events);
    d->lastPid = d->pidOf(d->active()).value_or(0);
    d->notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(d->events), QSocketNotifier::Read);
    connect(d->notifier.get(), &QSocketNotifier::activated, this, [this] { drainEvents(); });
}

X11ActiveApp::~X11ActiveApp()
{
    d->notifier.reset();
    if (d->events)
        xcb_disconnect(d->events);
    if (d->conn)
        xcb_disconnect(d->conn);
}

void X11ActiveApp::drainEvents()
{
    if (!d->events)
        return;
    bool fromSocket = true;
    for (;;) {
        bool activeChanged = false;
        // The read of the active window below may queue further events behind it: those are
        // taken from the queue without waiting for the socket.
        while (xcb_generic_event_t* e = fromSocket ? xcb_poll_for_event(d->events) : xcb_poll_for_queued_event(d->events)) {
            if ((e->response_type & ~0x80) == XCB_PROPERTY_NOTIFY) {
                auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
                if (p->window == d->root && p->atom == d->activeWindow)
                    activeChanged = true;
            }
            free(e);
        }
        fromSocket = false;
        if (!activeChanged)
            return;
        const qint64 pid = d->pidOf(d->active(d->events)).value_or(0);
        if (pid != d->lastPid) {
            d->lastPid = pid;
            emit activated(pid);
        }
    }
}

std::optional<qint64> X11ActiveApp::frontmostPid()
{
    if (!d->conn)
        return std::nullopt;
    return d->pidOf(d->active());
}

std::optional<RunningApplication> X11ActiveApp::application(qint64 pid)
{
    if (!appid::processExists(pid))
        return std::nullopt;
    RunningApplication app;
    app.pid = pid;
    QString wmClassName;
    if (d->conn) {
        if (const xcb_window_t w = d->windowOf(pid)) {
            app.bundleIdentifier = QString::fromUtf8(d->property(w, d->gtkAppId, d->utf8));
            if (app.bundleIdentifier.isEmpty())
                app.bundleIdentifier = appid::normalizedDesktopId(QString::fromUtf8(d->property(w, d->kdeDesktopFile, d->utf8)));
            const QList<QByteArray> cls = d->property(w, d->wmClass, XCB_ATOM_STRING).split('\0');
            if (cls.size() >= 2)
                wmClassName = QString::fromLocal8Bit(cls[1]);
        }
    }
    if (app.bundleIdentifier.isEmpty())
        app.bundleIdentifier = appid::launchedDesktopId(pid);
    const QString desktopName = appid::desktopEntryName(app.bundleIdentifier);
    if (app.bundleIdentifier.isEmpty())
        app.bundleIdentifier = wmClassName;
    if (app.bundleIdentifier.isEmpty())
        app.bundleIdentifier = appid::executableName(pid);
    app.localizedName = !desktopName.isEmpty() ? desktopName : !wmClassName.isEmpty() ? wmClassName : appid::executableName(pid);
    app.webRuntime = webruntime::detect(pid, app.bundleIdentifier);
    if (app.webRuntime != WebRuntime::none)
        app.launchCommand = webruntime::launchCommand(pid, app.bundleIdentifier);
    return app;
}

} // namespace tq
