#pragma once
// Whether another client holds the keyboard by an active grab: a password prompt, a screen
// locker or an open menu takes every key, whatever field the accessibility tree shows focused.
//
// Nothing here ever grabs. The question is a grab request on a window of our own that is never
// shown: the server answers "already grabbed" while another client holds the keyboard and "not
// viewable" otherwise, and takes no grab either way, so no window is ever told it lost the
// keyboard. It is asked only when something suggests that a grab began or ended: a focus event
// of a grab or of a move on the focused window (which the server sends to every client that
// listens there), or the focus moving to another window; otherwise the last answer stands.
//
// A key that the key tap's own passive grab caught keeps the keyboard frozen until the tap
// answers, and the raw events of the keys typed meanwhile come only after it. A grab found
// while a key is down may be that one: it is never counted as another's, and asked about again.

namespace tq::keyboardgrab {

// The answer as last known, asked again first when something suggested a change (waiting at
// most 50 ms a question; past that, the last answer stands). False without a display.
bool heldByOthers();

} // namespace tq::keyboardgrab
