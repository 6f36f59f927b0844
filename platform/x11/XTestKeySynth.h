#pragma once
// Key presses through XTest on a private X connection, sent in order by a thread of its own:
// the caller never waits for the X server or for the receiving program.
//
// Characters the layout lacks are typed through spare key codes mapped to them for the moment.
// A spare key code is mapped to another character, or handed back empty, only once the program
// with the focus has read the keys typed with it (it answered a _NET_WM_PING sent after them):
// a program that reads its keys late still reads them against the mapping they were typed
// with, and a text with more such characters than there are spare key codes is typed in rounds.
// A round goes only while no other program holds the keyboard (the rest of the text is dropped
// when one does), and borrowed key codes are listed on the root window until they are handed
// back, so that the next start hands back what a program that ended mid-insertion left.

#include "platform/x11/KeySynth.h"

#include <chrono>
#include <memory>

namespace tq {

class InjectedKeys;

class XTestKeySynth final : public KeySynth {
public:
    // Each press is noted in `injected` for the key tap.
    explicit XTestKeySynth(InjectedKeys& injected);
    ~XTestKeySynth() override;

    bool available() override;
    void typeText(const QString& text) override;
    void pressKey(std::uint16_t macKeyCode, std::uint8_t modifiers, int count = 1) override;
    void afterSent(std::function<void()> done) override;

    // How long a round waits for the program to read its keys before the rest of the text is
    // given up (a program stopped for longer).
    static constexpr std::chrono::milliseconds kReadLimit{15000};
    // A program that cannot answer a ping gets this long to read a round's keys.
    static constexpr std::chrono::milliseconds kUnconfirmedRead{250};

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace tq
