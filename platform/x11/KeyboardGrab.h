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
// A key that the key tap's own passive grab caught keeps the keyboard grabbed until the tap
// answers. The server sends that key's raw press before it starts the grab and its release
// only after the grab ends (or in the same step), so a grab found while none of the tap's keys
// is down with the modifiers it grabs it with is another program's, even while other keys
// roll (a space typed while the tap holds Ctrl+Alt+Space). A grab found while one of them is
// down so may be the tap's: the last answer for that window stands and it is asked about again;
// a window with no answer yet counts as held meanwhile, so nothing is sent or shown.

#include <vector>

namespace tq::keyboardgrab {

// The answer as last known, asked again first when something suggested a change (waiting at
// most 50 ms a question; past that, the last answer stands). False without a display.
bool heldByOthers();
// The same, asked of the server now whatever the last answer: the focus events of a grab reach
// us late while the server is busy.
bool heldByOthersNow();
// For our own typing, which runs while one of the key tap's keys may still be down: a grab found
// then is the tap's own unless this window was judged held before. `askNow` asks the server.
bool heldByOthersWhileTyping(bool askNow);

// A passive grab of the key tap: an X key code and one exact X modifier mask it is grabbed with.
struct OwnKey {
    unsigned keyCode = 0;
    unsigned modifiers = 0;
};
// The grabs the key tap holds now (kept with those held before).
void noteOwnKeys(const std::vector<OwnKey>& keys);

} // namespace tq::keyboardgrab
