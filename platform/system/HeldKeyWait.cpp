#include "platform/system/HeldKeyWait.h"

#include <atomic>

namespace tq::heldkey {

namespace {
std::atomic<std::chrono::steady_clock::rep> due{0};
std::atomic<int> waiting{0};
int scopes = 0;               // main thread only
unsigned long givenWay = 0;   // main thread only
} // namespace

void messageSent(TimePoint answerBy) { due.store(answerBy.time_since_epoch().count(), std::memory_order_relaxed); }

TimePoint answerDue() { return TimePoint(std::chrono::steady_clock::duration(due.load(std::memory_order_relaxed))); }

void keyWaits(bool waits) { waiting.fetch_add(waits ? 1 : -1, std::memory_order_relaxed); }

GiveWay::GiveWay() : startedAt_(givenWay) { ++scopes; }

GiveWay::~GiveWay() { --scopes; }

bool GiveWay::gaveWay() const { return givenWay != startedAt_; }

bool giveWay()
{
    if (scopes == 0 || waiting.load(std::memory_order_relaxed) <= 0)
        return false;
    ++givenWay;
    return true;
}

} // namespace tq::heldkey
