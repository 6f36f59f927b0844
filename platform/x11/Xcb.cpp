#include "platform/x11/Xcb.h"

#include <algorithm>
#include <cstring>

namespace tq::xcb {

xcb_atom_t atom(xcb_connection_t* c, const char* name, bool onlyIfExists)
{
    auto r = reply(xcb_intern_atom_reply(c, xcb_intern_atom(c, onlyIfExists, uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray bytes(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type, uint32_t longs)
{
    if (!c || !w || !property)
        return {};
    xcb_generic_error_t* error = nullptr; // a window that went: taken here, not queued as an event
    auto r = reply(xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, longs), &error));
    std::free(error);
    if (!r)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())), xcb_get_property_value_length(r.get()));
}

std::vector<uint32_t> values(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type, uint32_t count)
{
    std::vector<uint32_t> out;
    if (!property)
        return out;
    xcb_generic_error_t* error = nullptr; // a window that went: taken here, not queued as an event
    auto r = reply(xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, count), &error));
    std::free(error);
    if (r && r->format == 32 && r->type == type) {
        const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
        out.assign(v, v + std::min<int>(xcb_get_property_value_length(r.get()) / 4, int(count)));
    }
    return out;
}

xcb_window_t childOfRoot(xcb_connection_t* c, xcb_window_t root, xcb_window_t window)
{
    for (int depth = 0; window && window != root && depth < 16; ++depth) {
        auto r = reply(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!r)
            return 0;
        if (r->parent == root)
            return window;
        window = r->parent;
    }
    return 0;
}

} // namespace tq::xcb
