#pragma once
// Synthesised key presses into the focused application. Every key sent is known to the key
// tap as our own, so it passes there untouched. Keys are sent in the order asked for, possibly
// after the call returns.

#include <QString>

#include <cstdint>
#include <functional>

namespace tq {

class KeySynth {
public:
    virtual ~KeySynth() = default;

    // False when no key can be sent (no display, no XTest).
    virtual bool available() = 0;
    // Types the characters one key each; characters the layout lacks go through a spare key
    // code mapped for the moment, every one of them (a character is never dropped for want of
    // spare key codes). Keys the user still holds (modifiers included, Caps Lock and
    // Num Lock not) are released first.
    virtual void typeText(const QString& text) = 0;
    // Presses and releases a key (Mac key code) `count` times with exactly these modifiers
    // (command 1, option 2, control 4, shift 8).
    virtual void pressKey(std::uint16_t macKeyCode, std::uint8_t modifiers, int count = 1) = 0;
    // Calls `done` on the main thread once every key asked for so far has been sent.
    virtual void afterSent(std::function<void()> done) = 0;
};

} // namespace tq
