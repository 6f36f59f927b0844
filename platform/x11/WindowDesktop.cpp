#include "platform/x11/WindowDesktop.h"

#include "platform/x11/Xcb.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tq::windowdesktop {

void showOnEveryDesktop(QWidget* window)
{
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const xcb_window_t w = xcb_window_t(window->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t desktop = xcb::atom(c, "_NET_WM_DESKTOP");
    if (!desktop)
        return;
    constexpr std::uint32_t kAll = 0xFFFFFFFF;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, desktop, XCB_ATOM_CARDINAL, 32, 1, &kAll);
    // Sticky too: some window managers (xfwm4) take the desktop number for a workspace of
    // theirs, but follow the state.
    const xcb_atom_t state = xcb::atom(c, "_NET_WM_STATE");
    const xcb_atom_t sticky = xcb::atom(c, "_NET_WM_STATE_STICKY");
    if (state && sticky) {
        const std::vector<uint32_t> now = xcb::values(c, w, state, XCB_ATOM_ATOM, 32);
        if (std::find(now.begin(), now.end(), sticky) == now.end())
            xcb_change_property(c, XCB_PROP_MODE_APPEND, w, state, XCB_ATOM_ATOM, 32, 1, &sticky);
        xcb_client_message_event_t add{};
        add.response_type = XCB_CLIENT_MESSAGE;
        add.format = 32;
        add.window = w;
        add.type = state;
        add.data.data32[0] = 1; // add
        add.data.data32[1] = sticky;
        add.data.data32[3] = 1;
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&add));
    }
    // A mapped window asks the window manager (source: a normal application).
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = desktop;
    ev.data.data32[0] = kAll;
    ev.data.data32[1] = 1;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
}

} // namespace tq::windowdesktop
