#pragma once
// Small pieces every xcb user of ours needs: owned replies, atoms, 32-bit properties and the
// top of a window's tree.

#include <QByteArray>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace tq::xcb {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T* r)
{
    return Reply<T>(r, &std::free);
}

// XCB_ATOM_NONE when the server has none (with `onlyIfExists`) or does not answer.
xcb_atom_t atom(xcb_connection_t* c, const char* name, bool onlyIfExists = false);

// Up to `longs` 32-bit units of a window's property of `type`, as bytes; empty when it is absent,
// of another type or the window went.
QByteArray bytes(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type, uint32_t longs);

// Up to `count` 32-bit values of a window's property of `type`; none when it is absent, of
// another type or the window went.
std::vector<uint32_t> values(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type, uint32_t count);

// The child of `root` that holds `window`: the window manager's frame, or the window itself;
// 0 when the window went.
xcb_window_t childOfRoot(xcb_connection_t* c, xcb_window_t root, xcb_window_t window);

} // namespace tq::xcb
