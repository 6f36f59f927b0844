#pragma once
// A held key and the main thread's messages to other programs. The key tap waits for the main
// thread to decide on a held key; when the main thread is waiting for another program's answer
// meanwhile, the tap gives it the time that answer may take, and a field read that may give way
// fails its next messages at once, so the key is decided before the read goes on.

#include <chrono>

namespace tq::heldkey {

using TimePoint = std::chrono::steady_clock::time_point;

// The main thread sends a message that is answered, or given up, by `answerBy`.
void messageSent(TimePoint answerBy);
// When the main thread's last message is given up at the latest.
TimePoint answerDue();

// A held key starts or stops waiting for the main thread (the key tap's thread).
void keyWaits(bool waits);

// While one lives (on the main thread), messages give way to a held key: giveWay() tells.
class GiveWay {
public:
    GiveWay();
    ~GiveWay();
    GiveWay(const GiveWay&) = delete;
    GiveWay& operator=(const GiveWay&) = delete;
    // Whether a message in this scope gave way.
    bool gaveWay() const;

private:
    unsigned long startedAt_;
};

// Called before each message of the main thread: true when it is to fail at once, as a key waits
// inside a GiveWay scope.
bool giveWay();

} // namespace tq::heldkey
