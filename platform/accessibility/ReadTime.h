#pragma once
// The time one read of the focused field may hold the main thread. A program that answers each
// message late (LibreOffice laying out a long document just opened) would hold it for as long
// as the read has messages: inside a read its messages together wait no longer than the read's
// time, and once that is spent a program that answered late is asked nothing more in that read.

#include <chrono>
#include <optional>
#include <set>
#include <string>

namespace tq::readtime {

using Clock = std::chrono::steady_clock;

// While one lives, the reads of its thread end by `most` after it began (an inner one keeps the
// outer one's end).
class Read {
public:
    explicit Read(std::chrono::milliseconds most);
    ~Read();
    Read(const Read&) = delete;
    Read& operator=(const Read&) = delete;

private:
    bool outer_;
};

// When the read of this thread ends; nothing outside a read.
std::optional<Clock::time_point> due();
// The programs (by bus name) that answered a message of this thread's read late.
bool answeredLate(const std::string& bus);
void noteLateAnswer(const std::string& bus);
// The messages of this thread that went unanswered (refused at once, or timed out) since it
// began: what is decided once from a read with answers missing is decided again next time.
unsigned long unanswered();
void noteUnanswered();

// True while every message of this thread since it was made was answered: what is decided
// once is kept only then.
class Answered {
public:
    Answered() : before_(unanswered()) {}
    bool all() const { return unanswered() == before_; }

private:
    unsigned long before_;
};

} // namespace tq::readtime
