#include "platform/accessibility/ReadTime.h"

namespace tq::readtime {

namespace {
struct Current {
    std::optional<Clock::time_point> due;
    std::set<std::string> late;
};
thread_local Current current;
thread_local unsigned long missing = 0;
} // namespace

Read::Read(std::chrono::milliseconds most) : outer_(!current.due)
{
    if (outer_)
        current.due = Clock::now() + most;
}

Read::~Read()
{
    if (outer_)
        current = Current{};
}

std::optional<Clock::time_point> due() { return current.due; }

bool answeredLate(const std::string& bus) { return current.late.count(bus) > 0; }

void noteLateAnswer(const std::string& bus)
{
    if (current.due && !bus.empty())
        current.late.insert(bus);
}

unsigned long unanswered() { return missing; }

void noteUnanswered() { ++missing; }

} // namespace tq::readtime
