// The messages to other programs: each one's time-out, and a program that stopped answering.

#include "platform/accessibility/AtSpiInternals.h"
#include "platform/accessibility/ReadTime.h"
#include "platform/system/HeldKeyWait.h"

namespace tq {

namespace atspi {

quint64 messages = 0;


// A program that let a message time out (stopped, or busy for long) is asked nothing that could
// wait until it answers again: its messages time out at once, so only the first read after it
// stopped waits for it. One short question at most every 100 ms (one a read) asks whether it
// answers again, so a program that was only busy is read again at once. Only a message given
// the full time counts: the walks that give each message a short time and move on when one is
// late (a busy browser building its tree) tell nothing of a program that does not answer.
constexpr int kSilenceAfterMs = 200;
constexpr auto kProbeEvery = std::chrono::milliseconds(100);
// An answer this late comes from a program busy with something else (LibreOffice laying out a
// long document answers between its steps); a program slow at everything answers sooner.
constexpr auto kLateAnswer = std::chrono::milliseconds(40);

struct Silence {
    SteadyClock::time_point nextProbe;
};
std::map<std::string, Silence> silentPrograms; // by bus name
struct LastCall {
    std::string bus;
    bool probe = false;
    bool open = false; // sent, its answer not judged yet
    SteadyClock::time_point sent;
    SteadyClock::duration wait{};
} lastCall;

std::string busOf(gpointer target)
{
    auto* object = target ? static_cast<AtspiObject*>(target) : nullptr;
    return object && object->app && object->app->bus_name ? std::string(object->app->bus_name) : std::string();
}

void settleCall();

// The process behind a bus name, asked of the bus daemon once per name: each question blocks
// until it answers, and a name is never given to another connection. Reads come from more than
// one thread.
std::optional<guint> processOf(AtspiAccessible* acc)
{
    static std::mutex mutex;
    static std::map<std::string, guint> known;
    const std::string bus = busOf(acc);
    if (!bus.empty()) {
        const std::lock_guard lock(mutex);
        if (const auto it = known.find(bus); it != known.end())
            return it->second;
    }
    GError* error = nullptr;
    const guint pid = atspi_accessible_get_process_id(acc, &error);
    if (error) {
        g_error_free(error);
        return std::nullopt;
    }
    if (!bus.empty()) {
        const std::lock_guard lock(mutex);
        if (known.size() >= 4096) // programs come and go over a long session
            known.clear();
        known[bus] = pid;
    }
    return pid;
}

void markSilent(const std::string& bus)
{
    static std::set<std::string> told; // each program's silence is logged once
    if (told.insert(bus).second)
        log::warning(QStringLiteral("accessibility: a program did not answer in time; it is asked nothing until it answers again"));
    silentPrograms[bus] = Silence{SteadyClock::now() + kProbeEvery};
}

// Whether the process behind `target` is stopped (a debugger, SIGSTOP, a suspended job): it
// answers nothing until it is continued, which the kernel tells without asking it.
bool stoppedProcess(gpointer target)
{
    if (!target || !ATSPI_IS_ACCESSIBLE(target))
        return false;
    const std::optional<guint> known = processOf(static_cast<AtspiAccessible*>(target));
    if (!known)
        return false;
    const guint pid = *known;
    char path[40];
    std::snprintf(path, sizeof path, "/proc/%u/stat", pid);
    std::FILE* f = pid ? std::fopen(path, "re") : nullptr;
    if (!f)
        return false;
    char buffer[512];
    const size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
    std::fclose(f);
    buffer[n] = '\0';
    // "pid (name) state ...": the name may hold spaces and parentheses, the state follows the last ')'.
    const char* close = std::strrchr(buffer, ')');
    return close && close[1] == ' ' && (close[2] == 'T' || close[2] == 't');
}

bool inTimedRead() { return readtime::due().has_value(); }

// Sets the time-out of the next message to `target` and counts it.
void prepareCall(gpointer target, double seconds)
{
    // A message whose answer was not judged (a caller that asks again before its first error
    // sink goes) still tells the read whether its program answered late.
    if (lastCall.open && SteadyClock::now() - lastCall.sent >= kLateAnswer)
        readtime::noteLateAnswer(lastCall.bus);
    ++messages;
    lastCall = LastCall{busOf(target), false, true, SteadyClock::now(), {}};
    if (heldkey::giveWay()) {
        lastCall.open = false;
        readtime::noteUnanswered();
        atspi_set_timeout(1, 1);
        return;
    }
    if (const auto it = silentPrograms.find(lastCall.bus); it != silentPrograms.end()) {
        // The probe reads states, which only an accessible has (a hyperlink object is smaller).
        if (lastCall.sent < it->second.nextProbe || !ATSPI_IS_ACCESSIBLE(target) || stoppedProcess(target)) {
            lastCall.open = false;
            readtime::noteUnanswered();
            atspi_set_timeout(1, 1);
            return;
        }
        // Asked first with a message it answers at once when it answers at all.
        it->second.nextProbe = lastCall.sent + kProbeEvery;
        lastCall.probe = true;
        lastCall.wait = std::chrono::milliseconds(kProbeWaitMs);
        heldkey::messageSent(lastCall.sent + lastCall.wait);
        atspi_set_timeout(kProbeWaitMs, kProbeWaitMs);
        if (AtspiStateSet* set = atspi_accessible_get_state_set(static_cast<AtspiAccessible*>(target)))
            g_object_unref(set);
        settleCall();
        if (silentPrograms.count(busOf(target))) {
            readtime::noteUnanswered();
            atspi_set_timeout(1, 1);
            return;
        }
        lastCall = LastCall{busOf(target), false, true, SteadyClock::now(), {}};
    }
    int ms = std::max(1, int(std::lround(seconds * 1000)));
    // Inside a read a message waits at most half of what is left of the read's time (libatspi
    // may wait up to twice a message's time-out when other messages come meanwhile), and a
    // program that answered every message in time at least as long as a probe. One that answered
    // late in this read is busy: once that is too short it is asked nothing more in this read,
    // and afresh in the next. One that answered every message in time goes on (a walk of many
    // quick messages), past the read's time too.
    if (const std::optional<SteadyClock::time_point> due = readtime::due(); due && !lastCall.bus.empty()) {
        const int half = int(std::chrono::duration_cast<std::chrono::milliseconds>(*due - lastCall.sent).count() / 2);
        const bool late = readtime::answeredLate(lastCall.bus);
        if (late && half < kProbeWaitMs / 2) {
            lastCall.open = false;
            readtime::noteUnanswered();
            atspi_set_timeout(1, 1);
            return;
        }
        if (half > 0)
            ms = std::min(ms, late ? half : std::max(half, kProbeWaitMs));
    }

    if (ms >= kSilenceAfterMs && !lastCall.bus.empty() && stoppedProcess(target)) {
        markSilent(lastCall.bus);
        lastCall.open = false;
        readtime::noteUnanswered();
        atspi_set_timeout(1, 1);
        return;
    }
    lastCall.wait = std::chrono::milliseconds(ms);
    heldkey::messageSent(lastCall.sent + lastCall.wait);
    atspi_set_timeout(ms, ms);
}

// The last message prepared has come back (answered, failed, or timed out): judged by the time
// it took, as not every call reports a time-out.
void settleCall()
{
    if (!lastCall.open || lastCall.bus.empty())
        return;
    lastCall.open = false;
    const SteadyClock::duration took = SteadyClock::now() - lastCall.sent;
    const bool timedOut = took >= lastCall.wait * 9 / 10;
    if (took >= kLateAnswer || timedOut)
        readtime::noteLateAnswer(lastCall.bus);
    if (timedOut)
        readtime::noteUnanswered();
    const bool late = timedOut && (lastCall.probe || lastCall.wait >= std::chrono::milliseconds(kSilenceAfterMs));
    const auto it = silentPrograms.find(lastCall.bus);
    if (late && it == silentPrograms.end()) {
        markSilent(lastCall.bus);
    } else if (!late && lastCall.probe && it != silentPrograms.end()) {
        silentPrograms.erase(it);
    }
}



QString takeString(gchar* s)
{
    if (!s)
        return {};
    QString out = QString::fromUtf8(s);
    g_free(s);
    return out;
}

QString objectKey(AtspiAccessible* acc)
{
    auto* obj = reinterpret_cast<AtspiObject*>(acc);
    const char* bus = obj->app && obj->app->bus_name ? obj->app->bus_name : "";
    return QString::fromLatin1(bus) + QLatin1Char('|') + QString::fromLatin1(obj->path ? obj->path : "");
}

qint64 ownPid()
{
    return QCoreApplication::applicationPid();
}

bool sessionBusAvailable()
{
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || !qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR");
}

bool isSilent(const std::string& bus) { return silentPrograms.count(bus) > 0; }

qint64 pidOf(AtspiAccessible* acc)
{
    if (!acc)
        return 0;
    // Answered by the bus daemon, never by the application.
    const std::optional<guint> pid = processOf(acc);
    return pid ? qint64(*pid) : 0;
}

bool hasState(AtspiAccessible* acc, AtspiStateType state, double timeout)
{
    prepareCall(acc, timeout);
    AtspiStateSet* set = atspi_accessible_get_state_set(acc);
    settleCall();
    if (!set)
        return false;
    const bool on = atspi_state_set_contains(set, state);
    g_object_unref(set);
    return on;
}

// The element's states as bits, in one message; nothing when it does not answer.
std::optional<quint64> stateBits(AtspiAccessible* acc, double timeout)
{
    prepareCall(acc, timeout);
    AtspiStateSet* set = atspi_accessible_get_state_set(acc);
    settleCall();
    if (!set)
        return std::nullopt;
    quint64 bits = 0;
    GArray* list = atspi_state_set_get_states(set);
    for (guint i = 0; list && i < list->len; ++i) {
        const int s = g_array_index(list, AtspiStateType, i);
        if (s < 64)
            bits |= quint64(1) << s;
    }
    if (list)
        g_array_free(list, TRUE);
    g_object_unref(set);
    return bits;
}

bool isWindow(AtspiAccessible* acc, double timeout)
{
    GErrorSink err;
    prepareCall(acc, timeout);
    const AtspiRole r = atspi_accessible_get_role(acc, &err);
    return !err.failed() && (r == ATSPI_ROLE_FRAME || r == ATSPI_ROLE_WINDOW || r == ATSPI_ROLE_DIALOG);
}

} // namespace atspi

} // namespace tq
