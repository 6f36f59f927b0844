#pragma once
// A window of this program on every virtual desktop of the window manager (EWMH
// _NET_WM_DESKTOP 0xFFFFFFFF): a prompt that must be seen wherever the user works. Nothing
// happens off X11.

class QWidget;

namespace tq::windowdesktop {

// Sets the window's desktop before it is mapped and asks the window manager for it once it
// is: call it whenever the window is shown (a withdrawn window loses the property).
void showOnEveryDesktop(QWidget* window);

} // namespace tq::windowdesktop
