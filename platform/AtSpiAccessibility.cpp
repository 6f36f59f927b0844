#include "platform/AtSpiAccessibility.h"

#include "platform/AccessibilityAccess.h"
#include "platform/AtSpiAccessibilityBus.h"
#include "platform/AtSpiOwnTree.h"
#include "platform/Log.h"
#include "platform/ReportedWindow.h"
#include "platform/Xcb.h"
#include "platform/Screen.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QPointF>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QTimer>
#include <QUrl>

// atspi pulls in GLib, whose headers use "signals" as an identifier.
#undef signals
#include <atspi/atspi.h>
#define signals Q_SIGNALS

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <cmath>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include <xcb/xcb.h>

namespace tq {

namespace {

constexpr double kDefaultTimeout = 0.25;
quint64 messages = 0; // every instance's messages, for measurements

using SteadyClock = std::chrono::steady_clock;

// A program that let a message time out (stopped, or busy for long) is asked nothing that could
// wait until it answers again: its messages time out at once, so only the first read after it
// stopped waits for it. One short question at most every 100 ms (one a read) asks whether it
// answers again, so a program that was only busy is read again at once. Only a message given
// the full time counts: the walks that give each message a short time and move on when one is
// late (a busy browser building its tree) tell nothing of a program that does not answer.
constexpr int kSilenceAfterMs = 200;
constexpr auto kProbeEvery = std::chrono::milliseconds(100);
constexpr int kProbeWaitMs = 20;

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
    GError* error = nullptr;
    const guint pid = atspi_accessible_get_process_id(static_cast<AtspiAccessible*>(target), &error); // cached
    if (error) {
        g_error_free(error);
        return false;
    }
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

// Sets the time-out of the next message to `target` and counts it.
void prepareCall(gpointer target, double seconds)
{
    ++messages;
    lastCall = LastCall{busOf(target), false, true, SteadyClock::now(), {}};
    if (const auto it = silentPrograms.find(lastCall.bus); it != silentPrograms.end()) {
        if (lastCall.sent < it->second.nextProbe || stoppedProcess(target)) {
            lastCall.open = false;
            atspi_set_timeout(1, 1);
            return;
        }
        // Asked first with a message it answers at once when it answers at all.
        it->second.nextProbe = lastCall.sent + kProbeEvery;
        lastCall.probe = true;
        lastCall.wait = std::chrono::milliseconds(kProbeWaitMs);
        atspi_set_timeout(kProbeWaitMs, kProbeWaitMs);
        if (AtspiStateSet* set = atspi_accessible_get_state_set(static_cast<AtspiAccessible*>(target)))
            g_object_unref(set);
        settleCall();
        if (silentPrograms.count(busOf(target))) {
            atspi_set_timeout(1, 1);
            return;
        }
        lastCall = LastCall{busOf(target), false, true, SteadyClock::now(), {}};
    }
    const int ms = std::max(1, int(std::lround(seconds * 1000)));

    if (ms >= kSilenceAfterMs && !lastCall.bus.empty() && stoppedProcess(target)) {
        markSilent(lastCall.bus);
        lastCall.open = false;
        atspi_set_timeout(1, 1);
        return;
    }
    lastCall.wait = std::chrono::milliseconds(ms);
    atspi_set_timeout(ms, ms);
}

// The last message prepared has come back (answered, failed, or timed out): judged by the time
// it took, as not every call reports a time-out.
void settleCall()
{
    if (!lastCall.open || lastCall.bus.empty())
        return;
    lastCall.open = false;
    const bool late = SteadyClock::now() - lastCall.sent >= lastCall.wait * 9 / 10
        && (lastCall.probe || lastCall.wait >= std::chrono::milliseconds(kSilenceAfterMs));
    const auto it = silentPrograms.find(lastCall.bus);
    if (late && it == silentPrograms.end()) {
        markSilent(lastCall.bus);
    } else if (!late && lastCall.probe && it != silentPrograms.end()) {
        silentPrograms.erase(it);
    }
}

struct GErrorSink {
    GError* error = nullptr;
    ~GErrorSink()
    {
        settleCall();
        if (error)
            g_error_free(error);
    }
    GError** operator&() { return &error; }
    bool failed() const { return error != nullptr; }
};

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

} // namespace

class AtSpiNode;

// The events the listener hears.
constexpr const char* kListenedEvents[] = {"object:state-changed:focused", "window:activate", "object:text-changed",
                                           "object:text-caret-moved", "object:text-selection-changed"};

struct AtSpiAccessibility::Impl {
    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    // Made and ended on the main thread while the bus is up (the platform ends before Qt).
    ~Impl()
    {
        context.reset(); // no retry nor reply arrives any more
        stopListening();
        if (listener)
            g_object_unref(listener);
        forgetRecords();
        if (x)
            xcb_disconnect(x);
    }

    bool initialised = false;
    bool available = false;
    bool lost = false; // a connection was made once and is gone
    DBusConnection* bus = nullptr; // libatspi's, while available
    AtspiEventListener* listener = nullptr;
    bool listening = false;
    // Per process: the last element that gained the focus, the last one whose caret moved and
    // the last active window.
    std::map<qint64, AtspiAccessible*> focused;
    std::map<qint64, AtspiAccessible*> caretHolder;
    std::map<qint64, AtspiAccessible*> activeWindow;
    // Per process: the last focused element and caret holder looked at, and whether the holder
    // lies inside it (a rich editor's paragraph): asked once per pair.
    struct Nesting {
        AtspiAccessible* outer = nullptr;
        AtspiAccessible* inner = nullptr;
        bool below = false;
    };
    std::map<qint64, Nesting> nesting;
    // Per process that did not answer in time and told of a change meanwhile: asked every 150 ms
    // whether it answers again, and once it does, told of as a change of focus, so that its
    // field is looked for and read though it tells of nothing more. For 9 s at most.
    struct Unread {
        AtspiAccessible* source = nullptr;
        int tries = 0;
    };
    std::map<qint64, Unread> unread;
    bool unreadArmed = false;
    void deliverUnread();
    // The window each element read lies in, by element.
    std::map<QString, AtspiAccessible*> windows;
    // The last shift logged per process.
    std::map<qint64, QPointF> shifts;
    std::vector<class AtSpiObserver*> observers;
    std::map<QString, QString> toolkits; // by bus name
    std::map<QString, bool> windowCoordinates; // by bus name: answers in its window's coordinates
    struct Scales {
        double text = 1.0;
        double pixels = 1.0;
    };
    std::map<qint64, Scales> scales; // by process
    quint64 textGeneration = 0;          // bumped by every text change seen
    std::vector<std::function<void()>> reconnected;
    std::vector<std::function<void()>> replacedHandlers;
    bool replaced = false; // the clients were told that a new bus is up
    // Owns the bus watch, the pending retry and the pending address question.
    std::unique_ptr<QObject> context;
    std::chrono::milliseconds pause{0};
    bool trying = false;

    bool ensure();
    bool connect(bool late);
    void busBack(const QString& address);
    void startWatching();
    void onDisconnected();
    void launcherGone();
    void tryAgain(bool now);
    void askForTheBus();
    void listen();
    void stopListening();
    void forgetRecords();
    void remember(std::map<qint64, AtspiAccessible*>& map, qint64 pid, AtspiAccessible* acc)
    {
        auto it = map.find(pid);
        if (it != map.end()) {
            if (it->second == acc)
                return;
            g_object_unref(it->second);
        }
        nesting.erase(pid); // its elements may be gone
        map[pid] = acc ? static_cast<AtspiAccessible*>(g_object_ref(acc)) : nullptr;
        if (!acc)
            map.erase(pid);
    }
    void onEvent(AtspiEvent* event);

    // Where X has the window of process `pid` that holds the keyboard: its client in this
    // program's pixels and the window manager's frame around it.
    struct XPlace {
        QRectF client;
        QMarginsF frame;
    };
    std::optional<XPlace> xPlaceOf(qint64 pid);
    xcb_connection_t* x = nullptr;
    bool xTried = false;
    xcb_window_t xRoot = 0;
    xcb_atom_t xActive = 0, xPid = 0, xExtents = 0;
};

namespace {
qint64 pidOf(AtspiAccessible* acc)
{
    if (!acc)
        return 0;
    GErrorSink err;
    // Answered by the bus daemon (and cached), never by the application.
    const guint pid = atspi_accessible_get_process_id(acc, &err);
    return err.failed() ? 0 : qint64(pid);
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

constexpr quint64 bit(AtspiStateType s) { return quint64(1) << s; }

// What holds other elements and takes the focus only on their behalf: a window, a pane, a
// panel, a document that manages its paragraphs.
bool isContainer(AtspiAccessible* acc, quint64 states, double timeout)
{
    if (states & bit(ATSPI_STATE_MANAGES_DESCENDANTS))
        return true;
    GErrorSink err;
    prepareCall(acc, timeout);
    switch (atspi_accessible_get_role(acc, &err)) {
    case ATSPI_ROLE_ROOT_PANE:
    case ATSPI_ROLE_FRAME:
    case ATSPI_ROLE_WINDOW:
    case ATSPI_ROLE_PANEL:
    case ATSPI_ROLE_FILLER:
    case ATSPI_ROLE_SCROLL_PANE:
    case ATSPI_ROLE_VIEWPORT:
    case ATSPI_ROLE_LAYERED_PANE:
    case ATSPI_ROLE_INTERNAL_FRAME:
    case ATSPI_ROLE_DOCUMENT_FRAME:
        return !err.failed();
    default:
        return false;
    }
}

bool holdsText(AtspiAccessible* acc, double timeout)
{
    prepareCall(acc, timeout);
    AtspiText* text = atspi_accessible_get_text_iface(acc);
    if (text)
        g_object_unref(text);
    return text != nullptr;
}

// Whether `acc`, of `states`, is a shown editable element with a caret.
bool hasCaret(AtspiAccessible* acc, const std::optional<quint64>& states, double timeout)
{
    if (!states || !(*states & bit(ATSPI_STATE_EDITABLE)) || !(*states & bit(ATSPI_STATE_SHOWING)))
        return false;
    AtspiText* text = atspi_accessible_get_text_iface(acc);
    if (!text)
        return false;
    GErrorSink err;
    prepareCall(text, timeout);
    const int caret = atspi_text_get_caret_offset(text, &err);
    g_object_unref(text);
    return !err.failed() && caret >= 0;
}

bool hasCaret(AtspiAccessible* acc, double timeout) { return hasCaret(acc, stateBits(acc, timeout), timeout); }

// The element a rich editor's caret lies in: its own text holds one object character per
// paragraph, and the object at its caret is followed a few levels down. Null when the caret
// lies in `editor`'s own text. Only elements with links are asked (browsers, LibreOffice).
AtspiAccessible* paragraphAtCaret(AtspiAccessible* editor, double timeout)
{
    AtspiAccessible* at = static_cast<AtspiAccessible*>(g_object_ref(editor));
    for (int level = 0; level < 4; ++level) {
        AtspiHypertext* hyper = atspi_accessible_get_hypertext_iface(at);
        AtspiText* text = hyper ? atspi_accessible_get_text_iface(at) : nullptr;
        AtspiAccessible* inner = nullptr;
        if (text) {
            GErrorSink err;
            prepareCall(text, timeout);
            const int caret = atspi_text_get_caret_offset(text, &err);
            GErrorSink linkErr;
            prepareCall(hyper, timeout);
            const int index = err.failed() || caret < 0 ? -1 : atspi_hypertext_get_link_index(hyper, caret, &linkErr);
            AtspiHyperlink* link = nullptr;
            if (index >= 0 && !linkErr.failed()) {
                GErrorSink e;
                prepareCall(hyper, timeout);
                link = atspi_hypertext_get_link(hyper, index, &e);
            }
            if (link) {
                GErrorSink e;
                prepareCall(link, timeout);
                inner = atspi_hyperlink_get_object(link, 0, &e);
                g_object_unref(link);
            }
        }
        if (text)
            g_object_unref(text);
        if (hyper)
            g_object_unref(hyper);
        if (!inner)
            break;
        g_object_unref(at);
        at = inner;
    }
    if (at == editor) {
        g_object_unref(at);
        return nullptr;
    }
    return at;
}

// Whether `inner` lies a few levels inside `outer`.
bool isBelow(AtspiAccessible* inner, AtspiAccessible* outer, double timeout)
{
    bool below = false;
    AtspiAccessible* at = static_cast<AtspiAccessible*>(g_object_ref(inner));
    for (int level = 0; level < 8 && at && !below; ++level) {
        GErrorSink err;
        prepareCall(at, timeout);
        AtspiAccessible* parent = atspi_accessible_get_parent(at, &err);
        g_object_unref(at);
        at = err.failed() ? nullptr : parent;
        below = at == outer;
    }
    if (at)
        g_object_unref(at);
    return below;
}

bool isWindow(AtspiAccessible* acc, double timeout)
{
    GErrorSink err;
    prepareCall(acc, timeout);
    const AtspiRole r = atspi_accessible_get_role(acc, &err);
    return !err.failed() && (r == ATSPI_ROLE_FRAME || r == ATSPI_ROLE_WINDOW || r == ATSPI_ROLE_DIALOG);
}

// Whether the application's own search may run below `window`. It walks every element there,
// and LibreOffice makes one for each cell of a sheet it is asked about (a million rows: Calc
// never finishes, seen in Calc, Impress and Draw tables), so of LibreOffice's windows only
// Writer's are searched.
bool searchable(AtspiAccessible* window)
{
    auto* object = static_cast<AtspiObject*>(static_cast<gpointer>(window));
    if (!object || !object->app)
        return true;
    GErrorSink err;
    prepareCall(window, 0.08);
    AtspiAccessible* app = atspi_accessible_get_application(window, &err);
    if (!app)
        return false;
    GErrorSink nameErr;
    prepareCall(app, 0.08);
    const QString program = takeString(atspi_accessible_get_name(app, &nameErr));
    g_object_unref(app);
    if (program != QLatin1String("soffice"))
        return !nameErr.failed();
    GErrorSink titleErr;
    prepareCall(window, 0.08);
    const QString title = takeString(atspi_accessible_get_name(window, &titleErr));
    return !titleErr.failed() && title.endsWith(QLatin1String("LibreOffice Writer"));
}

// Up to `count` elements below `scope` that say they are focused, in the application's own
// search (one message, however large its tree); nothing when it offers no such search.
std::optional<std::vector<AtspiAccessible*>> focusedBelow(AtspiAccessible* scope, int count, double timeout)
{
    AtspiCollection* collection = atspi_accessible_get_collection_iface(scope);
    if (!collection)
        return std::nullopt;
    GArray* wanted = g_array_new(FALSE, FALSE, sizeof(AtspiStateType));
    const AtspiStateType focusedState = ATSPI_STATE_FOCUSED;
    g_array_append_val(wanted, focusedState);
    AtspiStateSet* states = atspi_state_set_new(wanted);
    g_array_free(wanted, TRUE);
    GHashTable* attributes = g_hash_table_new(g_str_hash, g_str_equal); // none, but one the message can carry
    AtspiMatchRule* rule = atspi_match_rule_new(states, ATSPI_Collection_MATCH_ALL, attributes, ATSPI_Collection_MATCH_NONE,
                                                nullptr, ATSPI_Collection_MATCH_NONE, nullptr, ATSPI_Collection_MATCH_NONE, FALSE);
    g_hash_table_unref(attributes);
    g_object_unref(states);
    GErrorSink err;
    prepareCall(collection, timeout);
    GArray* matches = atspi_collection_get_matches(collection, rule, ATSPI_Collection_SORT_ORDER_CANONICAL, count, TRUE, &err);
    g_object_unref(rule);
    g_object_unref(collection);
    if (err.failed() || !matches) {
        if (matches)
            g_array_free(matches, TRUE);
        return std::nullopt;
    }
    std::vector<AtspiAccessible*> out;
    for (guint i = 0; i < matches->len; ++i)
        if (AtspiAccessible* a = g_array_index(matches, AtspiAccessible*, i))
            out.push_back(a); // the array's reference passes to the caller
    g_array_free(matches, TRUE);
    return out;
}
} // namespace

using AtSpiState = std::weak_ptr<AtSpiAccessibility::Impl>;

// One AT-SPI object. Of a text element's text only the length and the caret's surroundings
// are read, once, and kept while no text change was seen: a snapshot needs no more, however
// long the document. It reads the focus records of the accessibility that made it while
// that one lives.
class AtSpiNode final : public AccessibilityNode {
public:
    AtSpiNode(AtspiAccessible* acc, AtSpiState state)
        : acc_(static_cast<AtspiAccessible*>(g_object_ref(acc))), pid_(pidOf(acc)), state_(std::move(state))
    {
    }
    ~AtSpiNode() override { g_object_unref(acc_); }

    AtspiAccessible* accessible() const { return acc_; }

    QVariant attribute(const QString& name) override;
    QVariant parameterizedAttribute(const QString& name, const QVariant& parameter) override;
    std::optional<bool> isSettable(const QString& name) override;
    bool setAttribute(const QString& name, const QVariant& value) override;
    void setMessagingTimeout(double seconds) override { timeout_ = seconds > 0 ? seconds : kDefaultTimeout; }
    qint64 hash() const override { return qint64(qHash(objectKey(acc_), 0)); }
    qint64 processId() const override { return pid_; }
    bool providesTextMarkers() const override { return false; }
    bool isSameAs(const AccessibilityNode& other) const override
    {
        auto* o = dynamic_cast<const AtSpiNode*>(&other);
        return o && (o->acc_ == acc_ || objectKey(o->acc_) == objectKey(acc_));
    }

    static AccessibilityElement wrap(AtspiAccessible* acc, const AtSpiState& state, double timeout = kDefaultTimeout)
    {
        if (!acc)
            return {};
        auto node = std::make_shared<AtSpiNode>(acc, state);
        node->timeout_ = timeout;
        return AccessibilityElement(node);
    }

private:
    bool blocked() const { return pid_ == 0 || pid_ == ownPid(); }
    // The caret's surroundings: offsets in the toolkit's units.
    struct TextWindow {
        qint64 count = 0; // the whole text
        qint64 start = 0; // of the part read
        QString text;     // the part read
        bool utf16 = false;
        quint64 generation = 0;
    };
    // Read from this far before the caret to this far after it: more than a snapshot shows.
    static constexpr qint64 kWindowBefore = 3100;
    static constexpr qint64 kWindowAfter = 700;
    // `caret`: the caret offset when the caller has just read it.
    const TextWindow* window(std::optional<int> caret = std::nullopt);
    bool utf16Offsets();
    std::optional<QString> wholeText();
    // Offsets before and after the part read count one UTF-16 unit per character (exact unless
    // characters outside the basic plane lie there and the toolkit counts code points).
    qint64 toUtf16(qint64 offset);
    qint64 toToolkit(qint64 utf16);
    // The text's length in UTF-16 units.
    std::optional<qint64> length();
    // The range inside the text, neither end splitting a pair; nothing when it starts outside.
    std::optional<AXRange> clamped(AXRange range);
    std::optional<QString> textRange(AXRange range);
    QString toolkitName();
    AtSpiAccessibility::Impl::Scales scales();
    // A rectangle the application reported, in this program's logical pixels.
    QRectF ownPixels(const QRectF& rect);
    // How far the application's rectangles inside its window stand from where it draws them.
    QPointF contentShift();
    bool isQtLineEdit();
    // GTK 4 gives its components' extents relative to its window, also when asked for the
    // screen, and refuses screen coordinates for text: its rectangles are asked for in window
    // coordinates and placed by X's place of the window. (The same toolkit's panels never say
    // they are showing.)
    bool answersInWindowCoordinates();
    // A rectangle asked for in `screen` coordinates, or in the window's for a toolkit that
    // cannot give screen ones; in this program's pixels on the screen.
    std::optional<QRectF> onScreen(const std::function<AtspiRect*(AtspiCoordType, GError**)>& ask);
    // Where the window's own coordinates begin on the screen; read once per handle.
    std::optional<QPointF> windowOrigin();
    // What holds the element's part of its window: the window's root pane where it has one,
    // else the window; nullptr for a window itself or when none is found.
    AtspiAccessible* containingWindow();
    bool isChromium();
    bool switchOnWebContent();
    // Role, states and extents are read once per handle: a handle lives for one reading.
    int role();
    bool state(int which);
    std::optional<QRectF> extents();
    QVariant roleAttribute();
    QVariant focusedElement();
    QVariant focusedWindow();
    bool hasActiveWindow();
    QVariant selectedRange();
    // The text interface, with the range clamped to the text; nullptr when either is missing.
    AtspiText* textFor(AXRange& range);
    QVariant bounds(AXRange range);
    QVariant attributed(AXRange range);
    bool insertAtSelection(const QString& text);
    int insertLength(const QString& inserted);

    // Bumps the text generation of this node and of its accessibility's state.
    void textChanged();

    AtspiAccessible* acc_;
    qint64 pid_;
    AtSpiState state_;
    double timeout_ = kDefaultTimeout;
    std::optional<TextWindow> window_;
    std::optional<int> role_;
    std::optional<quint64> states_;
    std::optional<QRectF> extents_;
    std::optional<std::optional<QPointF>> origin_;
    std::optional<QPointF> shift_;
    std::optional<QString> toolkit_;
};

// Toolkits disagree on offsets: GTK counts code points, Qt UTF-16 units. They differ only
// for text outside the basic plane, and then the length of the text read tells which one
// it is.
const AtSpiNode::TextWindow* AtSpiNode::window(std::optional<int> knownCaret)
{
    const auto state = state_.lock();
    const quint64 generation = state ? state->textGeneration : 0;
    if (window_ && state && window_->generation == generation)
        return &*window_;
    window_.reset();
    AtspiText* iface = atspi_accessible_get_text_iface(acc_);
    if (!iface)
        return nullptr;
    const auto release = qScopeGuard([iface] { g_object_unref(iface); });
    GErrorSink err;
    prepareCall(iface, timeout_);
    const int count = atspi_text_get_character_count(iface, &err);
    if (err.failed() || count < 0)
        return nullptr;
    int caret = knownCaret.value_or(-1);
    if (!knownCaret) {
        GErrorSink caretErr;
        prepareCall(iface, timeout_);
        caret = atspi_text_get_caret_offset(iface, &caretErr);
        if (caretErr.failed())
            caret = -1;
    }
    if (caret < 0 || caret > count)
        caret = count;
    TextWindow w;
    w.count = count;
    w.start = std::max<qint64>(qint64(caret) - kWindowBefore, 0);
    const qint64 end = std::min<qint64>(qint64(caret) + kWindowAfter, count);
    if (end > w.start) {
        GErrorSink textErr;
        prepareCall(iface, timeout_);
        gchar* raw = atspi_text_get_text(iface, int(w.start), int(end), &textErr);
        if (textErr.failed() || !raw) {
            g_free(raw);
            return nullptr;
        }
        w.text = takeString(raw);
    }
    const bool astral = std::any_of(w.text.begin(), w.text.end(), [](QChar c) { return c.isHighSurrogate(); });
    w.utf16 = astral && w.text.size() == end - w.start;
    w.generation = generation;
    window_ = std::move(w);
    return &*window_;
}

bool AtSpiNode::utf16Offsets()
{
    const TextWindow* w = window();
    return w && w->utf16;
}

void AtSpiNode::textChanged()
{
    if (const auto state = state_.lock())
        ++state->textGeneration;
    window_.reset();
}

std::optional<QString> AtSpiNode::wholeText()
{
    AtspiText* iface = atspi_accessible_get_text_iface(acc_);
    if (!iface)
        return std::nullopt;
    GErrorSink err;
    prepareCall(iface, timeout_);
    gchar* raw = atspi_text_get_text(iface, 0, -1, &err);
    g_object_unref(iface);
    if (err.failed() || !raw) {
        g_free(raw);
        return std::nullopt;
    }
    return takeString(raw);
}

qint64 AtSpiNode::toUtf16(qint64 offset)
{
    offset = std::max<qint64>(offset, 0);
    const TextWindow* w = window();
    if (!w || w->utf16 || offset <= w->start)
        return offset;
    const QString& t = w->text;
    qint64 units = 0;
    qint64 cp = w->start;
    for (; cp < offset && units < t.size(); ++cp)
        units += (t.at(units).isHighSurrogate() && units + 1 < t.size()) ? 2 : 1;
    return w->start + units + (offset - cp);
}

qint64 AtSpiNode::toToolkit(qint64 utf16)
{
    utf16 = std::max<qint64>(utf16, 0);
    const TextWindow* w = window();
    if (!w || w->utf16 || utf16 <= w->start)
        return utf16;
    const QString& t = w->text;
    qint64 cp = 0;
    qint64 u = 0;
    for (; w->start + u < utf16 && u < t.size(); ++u)
        if (!(t.at(u).isLowSurrogate() && u > 0 && t.at(u - 1).isHighSurrogate()))
            ++cp;
    return w->start + cp + (utf16 - (w->start + u));
}

std::optional<qint64> AtSpiNode::length()
{
    const TextWindow* w = window();
    return w ? std::optional(toUtf16(w->count)) : std::nullopt;
}

std::optional<AXRange> AtSpiNode::clamped(AXRange range)
{
    const std::optional<qint64> total = length();
    if (!total || range.location < 0 || range.location > *total)
        return std::nullopt;
    const TextWindow* w = window();
    qint64 start = range.location;
    qint64 end = std::clamp<qint64>(range.location + std::max<qint64>(range.length, 0), start, *total);
    const auto splitsPair = [w](qint64 at) {
        const qint64 i = at - w->start;
        return i > 0 && i < w->text.size() && w->text[i].isLowSurrogate() && w->text[i - 1].isHighSurrogate();
    };
    if (splitsPair(start))
        ++start;
    if (splitsPair(end))
        --end;
    return AXRange{start, std::max(end, start) - start};
}

std::optional<QString> AtSpiNode::textRange(AXRange range)
{
    const std::optional<AXRange> r = clamped(range);
    if (!r)
        return std::nullopt;
    if (r->length == 0)
        return QString();
    const TextWindow* w = window();
    const qint64 from = r->location - w->start;
    if (from >= 0 && from + r->length <= w->text.size())
        return w->text.mid(from, r->length);
    // Outside the part read: asked for on its own.
    AtspiText* iface = atspi_accessible_get_text_iface(acc_);
    if (!iface)
        return std::nullopt;
    GErrorSink err;
    prepareCall(iface, timeout_);
    gchar* raw = atspi_text_get_text(iface, int(toToolkit(r->location)), int(toToolkit(r->location + r->length)), &err);
    g_object_unref(iface);
    if (err.failed() || !raw) {
        g_free(raw);
        return std::nullopt;
    }
    return takeString(raw);
}

int AtSpiNode::role()
{
    if (role_)
        return *role_;
    GErrorSink err;
    prepareCall(acc_, timeout_);
    const AtspiRole r = atspi_accessible_get_role(acc_, &err);
    if (err.failed())
        return -1;
    role_ = int(r);
    return *role_;
}

bool AtSpiNode::state(int which)
{
    if (!states_) {
        prepareCall(acc_, timeout_);
        AtspiStateSet* set = atspi_accessible_get_state_set(acc_);
        settleCall();
        if (!set)
            return false;
        GArray* list = atspi_state_set_get_states(set);
        states_ = 0;
        for (guint i = 0; list && i < list->len; ++i) {
            const int s = g_array_index(list, AtspiStateType, i);
            if (s < 64)
                *states_ |= quint64(1) << s;
        }
        if (list)
            g_array_free(list, TRUE);
        g_object_unref(set);
    }
    return which < 64 && (*states_ & (quint64(1) << which));
}

std::optional<QRectF> AtSpiNode::extents()
{
    if (extents_)
        return extents_;
    AtspiComponent* comp = atspi_accessible_get_component_iface(acc_);
    if (!comp)
        return std::nullopt;
    extents_ = onScreen([&](AtspiCoordType type, GError** error) {
        prepareCall(comp, timeout_);
        return atspi_component_get_extents(comp, type, error);
    });
    g_object_unref(comp);
    return extents_;
}

std::optional<QRectF> AtSpiNode::onScreen(const std::function<AtspiRect*(AtspiCoordType, GError**)>& ask)
{
    bool inWindow = answersInWindowCoordinates();
    const auto answer = [&](AtspiCoordType type) {
        GErrorSink err;
        AtspiRect* r = ask(type, &err);
        if (err.failed()) {
            g_free(r);
            r = nullptr;
        }
        return r;
    };
    AtspiRect* r = answer(inWindow ? ATSPI_COORD_TYPE_WINDOW : ATSPI_COORD_TYPE_SCREEN);
    if (!r && !inWindow) {
        // A toolkit that cannot give screen coordinates ("Unsupported coordinate space").
        inWindow = true;
        r = answer(ATSPI_COORD_TYPE_WINDOW);
    }
    if (!r)
        return std::nullopt;
    const QRectF rect = ownPixels(QRectF(r->x, r->y, r->width, r->height));
    g_free(r);
    if (!inWindow)
        return rect.translated(contentShift());
    const std::optional<QPointF> origin = windowOrigin();
    return origin ? std::optional(rect.translated(*origin)) : std::nullopt;
}

// GTK 4 counts from its window's own edge, inside the margin its X window keeps around it for a
// shadow and the resize handles: the margin is what the X window has more, evenly around.
std::optional<QPointF> AtSpiNode::windowOrigin()
{
    if (origin_)
        return *origin_;
    origin_.emplace();
    const auto records = state_.lock();
    const auto place = records ? records->xPlaceOf(pid_) : std::nullopt;
    if (!place)
        return *origin_;
    QPointF& origin = origin_->emplace(place->client.topLeft());
    AtspiAccessible* win = containingWindow();
    AtspiComponent* comp = win ? atspi_accessible_get_component_iface(win) : nullptr;
    if (!comp)
        return *origin_;
    GErrorSink err;
    prepareCall(comp, timeout_);
    AtspiRect* r = atspi_component_get_extents(comp, ATSPI_COORD_TYPE_WINDOW, &err);
    g_object_unref(comp);
    if (!err.failed() && r) {
        const QSizeF own = ownPixels(QRectF(0, 0, r->width, r->height)).size();
        const double dx = (place->client.width() - own.width()) / 2, dy = (place->client.height() - own.height()) / 2;
        if (dx >= 0 && dy >= 0 && dx < 64 && dy < 64)
            origin += QPointF(dx, dy);
    }
    g_free(r);
    return *origin_;
}

bool AtSpiNode::answersInWindowCoordinates()
{
    const auto state = state_.lock();
    if (!state)
        return false;
    const std::string bus = busOf(acc_);
    const QString key = QString::fromStdString(bus);
    if (const auto it = state->windowCoordinates.find(key); it != state->windowCoordinates.end())
        return it->second;
    bool window = false;
    if (toolkitName().compare(QLatin1String("gtk"), Qt::CaseInsensitive) == 0) {
        GErrorSink err;
        prepareCall(acc_, timeout_);
        const QString version = takeString(atspi_accessible_get_toolkit_version(acc_, &err));
        window = version.section(QLatin1Char('.'), 0, 0).toInt() >= 4;
    }
    state->windowCoordinates.emplace(key, window);
    return window;
}

QVariant AtSpiNode::roleAttribute()
{
    const int r = role();
    if (r < 0)
        return {};
    return AtSpiAccessibility::roleAttribute(r, [this](int s) { return state(s); });
}

QVariant AtSpiNode::focusedElement()
{
    const auto state = state_.lock();
    if (!state)
        return {};
    // A keyboard grab (the key tap's own among them) takes the X input focus from the
    // application for a moment, and GTK and Gecko then drop the focused state. Like an
    // application in the background, it keeps its focused element while none of its windows
    // is active.
    std::optional<bool> inBackground;
    const auto holdsFocus = [&](quint64 states) {
        if (states & bit(ATSPI_STATE_FOCUSED))
            return true;
        if (!(states & bit(ATSPI_STATE_SHOWING)))
            return false;
        if (!inBackground)
            inBackground = !hasActiveWindow();
        return *inBackground;
    };
    // A rich editor's field is the paragraph its caret lies in: followed down from the editor
    // when no caret event from the paragraph was seen yet, or the editor made it anew as text
    // went in (Firefox, Thunderbird).
    const auto fieldIn = [&](AtspiAccessible* acc) {
        AtspiAccessible* paragraph = paragraphAtCaret(acc, timeout_);
        const bool takes = paragraph && hasCaret(paragraph, timeout_);
        if (takes) {
            state->remember(state->caretHolder, pid_, paragraph);
            state->nesting[pid_] = {acc, paragraph, true};
        }
        const AccessibilityElement element = wrap(takes ? paragraph : acc, state_, timeout_);
        if (paragraph)
            g_object_unref(paragraph);
        return QVariant::fromValue(element);
    };
    const auto found = [&](AtspiAccessible* acc) {
        state->remember(state->focused, pid_, acc);
        return fieldIn(acc);
    };
    auto it = state->focused.find(pid_);
    AtspiAccessible* last = it != state->focused.end() ? it->second : nullptr;
    std::optional<quint64> lastStates = last ? stateBits(last, timeout_) : std::nullopt;
    const bool lastHolds = lastStates && holdsFocus(*lastStates);
    const auto holderIt = state->caretHolder.find(pid_);
    AtspiAccessible* holder = holderIt != state->caretHolder.end() && holderIt->second != last ? holderIt->second : nullptr;
    if (lastHolds && !isContainer(last, *lastStates, timeout_)) {
        // A rich editor keeps the focus while its caret moves through its paragraphs, each an
        // object of its own (a browser's contenteditable after the first Return, a mail
        // program's compose body): the paragraph that holds the caret is the field.
        if (holder) {
            auto& n = state->nesting[pid_];
            if (n.outer != last || n.inner != holder)
                n = {last, holder, isBelow(holder, last, timeout_)};
            if (n.below && hasCaret(holder, timeout_))
                return QVariant::fromValue(wrap(holder, state_, timeout_));
        }
        // The focus announced on an element that holds no text while the editor whose caret
        // moved last still says it is focused and takes the keys (Kate announces its document
        // list's cell at each activation and after each keyboard grab): the editor is the
        // field. A click into a list or a button takes the focus from the editor, and with it
        // the field.
        if (holder && !holdsText(last, timeout_)) {
            const std::optional<quint64> holderStates = stateBits(holder, timeout_);
            if (holderStates && (*holderStates & bit(ATSPI_STATE_FOCUSED)) && hasCaret(holder, holderStates, timeout_))
                return QVariant::fromValue(wrap(holder, state_, timeout_));
        }
        return fieldIn(last);
    }
    // A container of the application took the focus (LibreOffice's root pane after every
    // keyboard grab), or the element lost it: the element whose caret moved last keeps it
    // while it says it is focused.
    if (holder) {
        const std::optional<quint64> holderStates = stateBits(holder, timeout_);
        if (holderStates && holdsFocus(*holderStates))
            return found(holder);
    }
    // While a container holds the focus, or nothing does, the text element that showed the
    // caret last keeps it as long as it still has its caret (a LibreOffice paragraph gives it
    // up when the caret leaves): the moments between focus events are no loss of the field.
    const auto caretKeeper = [&]() -> AtspiAccessible* {
        for (AtspiAccessible* acc : {holder, last}) {
            const std::optional<quint64> s = acc ? stateBits(acc, timeout_) : std::nullopt;
            if (s && !isContainer(acc, *s, timeout_) && hasCaret(acc, s, timeout_))
                return acc;
        }
        return nullptr;
    };
    if (lastHolds) {
        if (AtspiAccessible* keeper = caretKeeper())
            return found(keeper);
        return QVariant::fromValue(wrap(last, state_, timeout_));
    }
    // No focus event seen for this process yet, or its element lost the focus: the focused
    // element is looked for in its windows, active ones first, with short time-outs.
    constexpr double walkTimeout = 0.08;
    GErrorSink err;
    prepareCall(acc_, walkTimeout);
    const int windows = atspi_accessible_get_child_count(acc_, &err);
    if (err.failed())
        return {};
    std::vector<AtspiAccessible*> active, other;
    for (int i = 0; i < windows; ++i) {
        GErrorSink e;
        prepareCall(acc_, walkTimeout);
        AtspiAccessible* w = atspi_accessible_get_child_at_index(acc_, i, &e);
        if (!w)
            continue;
        (hasState(w, ATSPI_STATE_ACTIVE, walkTimeout) ? active : other).push_back(w);
    }
    std::vector<AtspiAccessible*> stack;
    for (auto itw = other.rbegin(); itw != other.rend(); ++itw)
        stack.push_back(*itw);
    for (auto itw = active.rbegin(); itw != active.rend(); ++itw)
        stack.push_back(*itw);
    QVariant result;
    // The application's own search first: one message per window however large its tree
    // (LibreOffice's paragraph lies past its thousandth element). An element of its own is
    // taken before a container that says it is focused too, and one that holds text before
    // one that does not (a Qt widget whose focus proxy holds the focus shows as focused too).
    bool searched = true;
    AtspiAccessible* container = nullptr;
    AtspiAccessible* textless = nullptr;
    for (auto w = stack.rbegin(); w != stack.rend() && searched && !result.isValid(); ++w) {
        if (!searchable(*w)) {
            searched = false;
            break;
        }
        const auto matches = focusedBelow(*w, 4, timeout_);
        if (!matches) {
            searched = false;
            break;
        }
        for (AtspiAccessible* m : *matches) {
            if (!result.isValid()) {
                const std::optional<quint64> ms = stateBits(m, walkTimeout);
                if (ms && !isContainer(m, *ms, walkTimeout)) {
                    if (holdsText(m, walkTimeout))
                        result = found(m);
                    else if (!textless)
                        textless = static_cast<AtspiAccessible*>(g_object_ref(m));
                } else if (!container) {
                    container = static_cast<AtspiAccessible*>(g_object_ref(m));
                }
            }
            g_object_unref(m);
        }
    }
    if (searched && !result.isValid() && textless)
        result = found(textless);
    if (textless)
        g_object_unref(textless);
    // Only a container says it is focused, or nothing (in the moment of a keyboard grab):
    // the text element keeps the focus while it has its caret.
    if (searched && !result.isValid()) {
        AtspiAccessible* keeper = caretKeeper();
        if (keeper || container)
            result = found(keeper ? keeper : container);
    }
    if (container)
        g_object_unref(container);
    if (searched) {
        for (AtspiAccessible* w : stack)
            g_object_unref(w);
        return result;
    }
    // A toolkit without that search: a walk over a bounded number of nodes.
    constexpr int maxNodes = 600;
    int visited = 0;
    // A focused element that holds no text is taken only when none that holds text is found: a
    // Qt widget whose focus proxy holds the focus shows as focused too (KWrite's view around its
    // text), and Qt 5 says many of a window's elements are focused (Kate: its tabs, its status
    // bar's buttons, the panels around its text view).
    AtspiAccessible* textlessFocus = nullptr;
    const bool gtk4 = answersInWindowCoordinates();
    while (!stack.empty()) {
        AtspiAccessible* node = stack.back();
        stack.pop_back();
        if (result.isValid() || ++visited > maxNodes) {
            g_object_unref(node);
            continue;
        }
        prepareCall(node, walkTimeout);
        AtspiStateSet* set = atspi_accessible_get_state_set(node);
        settleCall();
        const bool focusedHere = set && atspi_state_set_contains(set, ATSPI_STATE_FOCUSED);
        const bool showing = !set || atspi_state_set_contains(set, ATSPI_STATE_SHOWING);
        const bool manages = set && atspi_state_set_contains(set, ATSPI_STATE_MANAGES_DESCENDANTS);
        if (set)
            g_object_unref(set);
        // Never below an element that manages its descendants: a sheet's million rows of cells
        // are made one by one for whoever walks them. GTK 4 (4.8, GNOME Text Editor) says none
        // of its panels is showing: there, elements are looked into all the same.
        bool descend = (showing || gtk4) && !manages;
        if (focusedHere) {
            if (holdsText(node, walkTimeout))
                result = found(node);
            else if (!textlessFocus)
                textlessFocus = static_cast<AtspiAccessible*>(g_object_ref(node));
        }
        if (descend) {
            GErrorSink e;
            prepareCall(node, walkTimeout);
            const int n = atspi_accessible_get_child_count(node, &e);
            for (int i = std::min(n, 200) - 1; i >= 0; --i) {
                GErrorSink ce;
                prepareCall(node, walkTimeout);
                if (AtspiAccessible* c = atspi_accessible_get_child_at_index(node, i, &ce))
                    stack.push_back(c);
            }
        }
        g_object_unref(node);
    }
    if (!result.isValid() && textlessFocus)
        result = found(textlessFocus);
    if (textlessFocus)
        g_object_unref(textlessFocus);
    if (!result.isValid())
        if (AtspiAccessible* keeper = caretKeeper())
            result = found(keeper);
    return result;
}

bool AtSpiNode::hasActiveWindow()
{
    GErrorSink err;
    prepareCall(acc_, timeout_);
    const int windows = atspi_accessible_get_child_count(acc_, &err);
    bool active = false;
    for (int i = 0; i < windows && !err.failed() && !active; ++i) {
        GErrorSink e;
        prepareCall(acc_, timeout_);
        if (AtspiAccessible* w = atspi_accessible_get_child_at_index(acc_, i, &e)) {
            active = hasState(w, ATSPI_STATE_ACTIVE, timeout_);
            g_object_unref(w);
        }
    }
    return active;
}

QVariant AtSpiNode::focusedWindow()
{
    const auto state = state_.lock();
    if (!state)
        return {};
    auto it = state->activeWindow.find(pid_);
    if (it != state->activeWindow.end() && hasState(it->second, ATSPI_STATE_ACTIVE, timeout_))
        return QVariant::fromValue(wrap(it->second, state_, timeout_));
    GErrorSink err;
    prepareCall(acc_, timeout_);
    const int windows = atspi_accessible_get_child_count(acc_, &err);
    QVariant found;
    for (int i = 0; i < windows && !err.failed() && !found.isValid(); ++i) {
        GErrorSink e;
        prepareCall(acc_, timeout_);
        AtspiAccessible* w = atspi_accessible_get_child_at_index(acc_, i, &e);
        if (!w)
            continue;
        if (hasState(w, ATSPI_STATE_ACTIVE, timeout_)) {
            state->remember(state->activeWindow, pid_, w);
            found = QVariant::fromValue(wrap(w, state_, timeout_));
        }
        g_object_unref(w);
    }
    return found;
}

QVariant AtSpiNode::selectedRange()
{
    AtspiText* iface = atspi_accessible_get_text_iface(acc_);
    if (!iface)
        return {};
    QVariant out;
    GErrorSink err;
    prepareCall(iface, timeout_);
    const int n = atspi_text_get_n_selections(iface, &err);
    if (!err.failed() && n > 0) {
        GErrorSink e;
        prepareCall(iface, timeout_);
        if (AtspiRange* r = atspi_text_get_selection(iface, 0, &e)) {
            if (!e.failed() && r->end_offset != r->start_offset) {
                const qint64 a = toUtf16(std::min(r->start_offset, r->end_offset));
                const qint64 b = toUtf16(std::max(r->start_offset, r->end_offset));
                out = QVariant::fromValue(AXRange{a, b - a});
            }
            g_free(r);
        }
    }
    if (!out.isValid()) {
        GErrorSink e;
        prepareCall(iface, timeout_);
        const int caret = atspi_text_get_caret_offset(iface, &e);
        if (!e.failed() && caret >= 0) {
            window(caret);
            out = QVariant::fromValue(AXRange{toUtf16(caret), 0});
        }
    }
    g_object_unref(iface);
    return out;
}

AtspiText* AtSpiNode::textFor(AXRange& range)
{
    const std::optional<AXRange> r = clamped(range);
    if (!r)
        return nullptr;
    range = *r;
    return atspi_accessible_get_text_iface(acc_);
}

QVariant AtSpiNode::bounds(AXRange range)
{
    AtspiText* iface = textFor(range);
    if (!iface)
        return {};
    const qint64 start = toToolkit(range.location);
    const qint64 end = toToolkit(range.location + range.length);
    // An empty range answers from its character's extents with no width.
    std::optional<QRectF> rect = onScreen([&](AtspiCoordType type, GError** error) {
        prepareCall(iface, timeout_);
        return end - start <= 1 ? atspi_text_get_character_extents(iface, int(start), type, error)
                                : atspi_text_get_range_extents(iface, int(start), int(end), type, error);
    });
    g_object_unref(iface);
    if (!rect)
        return {};
    if (range.length == 0)
        rect->setWidth(0);
    if (isQtLineEdit())
        if (const std::optional<QRectF> box = extents())
            *rect = reportedwindow::inQtLineEdit(*rect, *box);
    return *rect;
}

// Qt's line edit (5 and 6) gives its characters' places from its own corner, without its frame,
// its margin and the vertical centring of its text.
bool AtSpiNode::isQtLineEdit()
{
    // The toolkit's name is kept per process: other programs are asked nothing more.
    if (toolkitName().compare(QLatin1String("Qt"), Qt::CaseInsensitive) != 0)
        return false;
    const int r = role();
    return (r == ATSPI_ROLE_TEXT || r == ATSPI_ROLE_ENTRY) && !state(ATSPI_STATE_MULTI_LINE);
}

QVariant AtSpiNode::attributed(AXRange range)
{
    AtspiText* iface = textFor(range);
    if (!iface)
        return {};
    const QString string = textRange(range).value_or(QString());
    GErrorSink err;
    gint s = 0, e = 0;
    prepareCall(iface, timeout_);
    GHashTable* attrs = atspi_text_get_attribute_run(iface, int(toToolkit(range.location)), TRUE, &s, &e, &err);
    g_object_unref(iface);
    if (err.failed() || !attrs)
        return {};
    auto value = [&](const char* key) { return QString::fromUtf8(static_cast<const char*>(g_hash_table_lookup(attrs, key))); };
    QVariantMap font;
    // Points become the screen pixels the field draws in: GTK and Qt take the desktop's
    // resolution (Xft.dpi, else 96) as this program does, browsers 96 per inch at scale 1.
    // GTK 4 gives the size its style sheet made absolute: pixels, not points.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = (answersInWindowCoordinates() ? 72.0 : screen ? screen->logicalDotsPerInchY() : 96.0) * scales().text;
    if (const auto size = AtSpiAccessibility::fontSizeOnScreen(value("size"), dpi))
        font.insert(QString::fromLatin1(ax::kFontSize), *size);
    QString family = value("family-name");
    if (family.size() >= 2 && (family.startsWith(QLatin1Char('\'')) || family.startsWith(QLatin1Char('"'))))
        family = family.mid(1, family.size() - 2);
    if (!family.isEmpty())
        font.insert(QString::fromLatin1(ax::kFontName), family);
    g_hash_table_unref(attrs);
    AXAttributedString out;
    out.string = string;
    if (!font.isEmpty())
        out.runs.append({0, out.string.size(), QVariantMap{{QString::fromLatin1(ax::kFont), font}}});
    return QVariant::fromValue(out);
}

QVariant AtSpiNode::attribute(const QString& name)
{
    if (blocked())
        return {};
    const QByteArray n = name.toLatin1();
    if (n == ax::kRole)
        return roleAttribute();
    if (n == ax::kSubrole)
        return role() == ATSPI_ROLE_PASSWORD_TEXT ? QVariant(QString::fromLatin1(ax::kSecureTextField)) : QVariant();
    if (n == ax::kValue) {
        if (const auto t = wholeText())
            return *t;
        GErrorSink err;
        prepareCall(acc_, timeout_);
        const QString label = takeString(atspi_accessible_get_name(acc_, &err));
        return err.failed() ? QVariant() : QVariant(label);
    }
    if (n == ax::kToolkitName) {
        const QString toolkit = toolkitName();
        return toolkit.isEmpty() ? QVariant() : QVariant(toolkit);
    }
    if (n == ax::kTitle) {
        GErrorSink err;
        prepareCall(acc_, timeout_);
        const QString title = takeString(atspi_accessible_get_name(acc_, &err));
        return err.failed() || title.isEmpty() ? QVariant() : QVariant(title);
    }
    if (n == ax::kParent) {
        GErrorSink err;
        prepareCall(acc_, timeout_);
        AtspiAccessible* p = atspi_accessible_get_parent(acc_, &err);
        if (!p)
            return {};
        QVariant out = pidOf(p) == pid_ ? QVariant::fromValue(wrap(p, state_, timeout_)) : QVariant();
        g_object_unref(p);
        return out;
    }
    if (n == ax::kChildren) {
        GErrorSink err;
        prepareCall(acc_, timeout_);
        const int count = atspi_accessible_get_child_count(acc_, &err);
        if (err.failed())
            return {};
        QVariantList children;
        for (int i = 0; i < count; ++i) {
            GErrorSink e;
            prepareCall(acc_, timeout_);
            if (AtspiAccessible* c = atspi_accessible_get_child_at_index(acc_, i, &e)) {
                children.append(QVariant::fromValue(wrap(c, state_, timeout_)));
                g_object_unref(c);
            }
        }
        return children;
    }
    if (n == ax::kPosition || n == ax::kSize) {
        const std::optional<QRectF> r = extents();
        if (!r)
            return {};
        return n == ax::kPosition ? QVariant(r->topLeft()) : QVariant(r->size());
    }
    if (n == ax::kURL) {
        AtspiDocument* doc = atspi_accessible_get_document_iface(acc_);
        if (!doc)
            return {};
        GErrorSink err;
        prepareCall(doc, timeout_);
        QString url = takeString(atspi_document_get_document_attribute_value(doc, const_cast<gchar*>("DocURL"), &err));
        if (url.isEmpty()) {
            GErrorSink e;
            prepareCall(doc, timeout_);
            url = takeString(atspi_document_get_document_attribute_value(doc, const_cast<gchar*>("URI"), &e));
        }
        g_object_unref(doc);
        return url.isEmpty() ? QVariant() : QVariant(url);
    }
    if (n == ax::kFocusedUIElement)
        return focusedElement();
    if (n == ax::kFocusedWindow)
        return focusedWindow();
    if (n == ax::kFocused)
        return state(ATSPI_STATE_FOCUSED);
    if (n == ax::kNumberOfCharacters) {
        const auto count = length();
        return count ? QVariant(*count) : QVariant();
    }
    if (n == ax::kSelectedTextRange)
        return selectedRange();
    if (n == ax::kSelectedText) {
        const QVariant r = selectedRange();
        const auto t = r.isValid() ? textRange(r.value<AXRange>()) : std::nullopt;
        return t ? QVariant(*t) : QVariant();
    }
    return {};
}

QVariant AtSpiNode::parameterizedAttribute(const QString& name, const QVariant& parameter)
{
    if (blocked() || parameter.metaType() != QMetaType::fromType<AXRange>())
        return {};
    const AXRange range = parameter.value<AXRange>();
    if (range.location < 0 || range.length < 0)
        return {};
    const QByteArray n = name.toLatin1();
    if (n == ax::kStringForRange) {
        const auto t = textRange(range);
        return t ? QVariant(*t) : QVariant();
    }
    if (n == ax::kBoundsForRange)
        return bounds(range);
    if (n == ax::kAttributedStringForRange)
        return attributed(range);
    return {};
}

std::optional<bool> AtSpiNode::isSettable(const QString& name)
{
    if (blocked())
        return std::nullopt;
    if (name == QLatin1String(ax::kManualAccessibility))
        return role() == ATSPI_ROLE_APPLICATION && isChromium();
    if (name != QLatin1String(ax::kValue) && name != QLatin1String(ax::kSelectedText))
        return false;
    AtspiEditableText* edit = atspi_accessible_get_editable_text_iface(acc_);
    if (!edit)
        return false;
    g_object_unref(edit);
    return state(ATSPI_STATE_EDITABLE);
}

// The application's own text and pixel scales over this program's, read once per process.
AtSpiAccessibility::Impl::Scales AtSpiNode::scales()
{
    const auto state = state_.lock();
    if (!state || pid_ <= 0)
        return {};
    auto it = state->scales.find(pid_);
    if (it == state->scales.end()) {
        const QProcessEnvironment env = AtSpiAccessibility::environmentOf(pid_);
        const QString toolkit = toolkitName();
        const QProcessEnvironment own = QProcessEnvironment::systemEnvironment();
        it = state->scales
                 .emplace(pid_, AtSpiAccessibility::Impl::Scales{AtSpiAccessibility::textScale(toolkit, env, own),
                                             AtSpiAccessibility::pixelScale(toolkit, env, own, screen::devicePixelRatio())})
                 .first;
    }
    return it->second;
}

QRectF AtSpiNode::ownPixels(const QRectF& rect)
{
    const double k = scales().pixels;
    return k == 1.0 ? rect : QRectF(rect.x() * k, rect.y() * k, rect.width() * k, rect.height() * k);
}

AtspiAccessible* AtSpiNode::containingWindow()
{
    const auto state = state_.lock();
    if (!state)
        return nullptr;
    const QString key = objectKey(acc_);
    if (const auto it = state->windows.find(key); it != state->windows.end())
        return it->second;
    if (isWindow(acc_, timeout_))
        return nullptr;
    std::vector<AtspiAccessible*> held;
    // The outermost window (Qt calls inner frames frames too), and the root pane nearest it
    // where a toolkit has one: that pane holds the contents, its place is theirs.
    AtspiAccessible* outer = nullptr;
    AtspiAccessible* pane = nullptr;     // the root pane right below `outer`
    AtspiAccessible* lastPane = nullptr; // the last root pane passed since a window
    AtspiAccessible* node = static_cast<AtspiAccessible*>(g_object_ref(acc_));
    for (int hops = 0; hops < 40 && node; ++hops) {
        GErrorSink err;
        prepareCall(node, timeout_);
        AtspiAccessible* parent = atspi_accessible_get_parent(node, &err);
        g_object_unref(node);
        node = parent;
        if (!node || pidOf(node) != pid_)
            break;
        GErrorSink roleErr;
        prepareCall(node, timeout_);
        const AtspiRole role = atspi_accessible_get_role(node, &roleErr);
        if (role == ATSPI_ROLE_APPLICATION)
            break;
        if (role == ATSPI_ROLE_FRAME || role == ATSPI_ROLE_WINDOW || role == ATSPI_ROLE_DIALOG) {
            outer = node;
            pane = lastPane;
            lastPane = nullptr;
        } else if (role == ATSPI_ROLE_ROOT_PANE) {
            lastPane = node;
        }
        // Held by the walk's own references until it ends.
        g_object_ref(node);
        held.push_back(node);
    }
    if (node)
        g_object_unref(node);
    AtspiAccessible* found = outer ? static_cast<AtspiAccessible*>(g_object_ref(pane ? pane : outer)) : nullptr;
    for (AtspiAccessible* h : held)
        g_object_unref(h);
    if (!found)
        return nullptr;
    if (state->windows.size() >= 256) {
        for (const auto& [k, w] : state->windows)
            g_object_unref(w);
        state->windows.clear();
    }
    state->windows.emplace(key, found);
    return found;
}

// Read once per handle, for text fields (the ghost's place), not for every element a screen
// read passes: the window's place as the application reports it against the place X gives
// its window.
QPointF AtSpiNode::contentShift()
{
    if (shift_)
        return *shift_;
    shift_ = QPointF();
    const auto records = state_.lock();
    AtspiAccessible* win = records && state(ATSPI_STATE_EDITABLE) ? containingWindow() : nullptr;
    if (!win)
        return *shift_;
    const std::optional<AtSpiAccessibility::Impl::XPlace> place = records->xPlaceOf(pid_);
    if (!place)
        return *shift_;
    AtspiComponent* comp = atspi_accessible_get_component_iface(win);
    if (!comp)
        return *shift_;
    GErrorSink err;
    prepareCall(comp, timeout_);
    AtspiRect* r = atspi_component_get_extents(comp, ATSPI_COORD_TYPE_SCREEN, &err);
    g_object_unref(comp);
    if (err.failed() || !r)
        return *shift_;
    const QRectF reported = ownPixels(QRectF(r->x, r->y, r->width, r->height));
    g_free(r);
    shift_ = reportedwindow::shift(reported, place->client, place->frame);
    QPointF& logged = records->shifts[pid_];
    if (*shift_ != logged) {
        logged = *shift_;
        log::info(QStringLiteral("field position: process %1 reports its window at %2,%3 %4x%5 where X has it at %6,%7 "
                                 "%8x%9; its rectangles are moved by %10,%11")
                      .arg(pid_)
                      .arg(reported.x())
                      .arg(reported.y())
                      .arg(reported.width())
                      .arg(reported.height())
                      .arg(place->client.x())
                      .arg(place->client.y())
                      .arg(place->client.width())
                      .arg(place->client.height())
                      .arg(shift_->x())
                      .arg(shift_->y()));
    }
    return *shift_;
}

// The toolkit name of the element's application, read once per application.
QString AtSpiNode::toolkitName()
{
    const auto state = state_.lock();
    if (state && !toolkit_) {
        auto* obj = reinterpret_cast<AtspiObject*>(acc_);
        const QString bus = obj->app && obj->app->bus_name ? QString::fromLatin1(obj->app->bus_name) : QString();
        auto it = state->toolkits.find(bus);
        if (it == state->toolkits.end()) {
            GErrorSink err;
            prepareCall(acc_, timeout_);
            QString name = takeString(atspi_accessible_get_toolkit_name(acc_, &err));
            // Qt answers the application's properties on its root object only.
            if (name.isEmpty()) {
                GErrorSink rootErr;
                prepareCall(acc_, timeout_);
                if (AtspiAccessible* app = atspi_accessible_get_application(acc_, &rootErr)) {
                    GErrorSink nameErr;
                    prepareCall(app, timeout_);
                    name = takeString(atspi_accessible_get_toolkit_name(app, &nameErr));
                    g_object_unref(app);
                }
            }
            it = state->toolkits.emplace(bus, name).first;
        }
        toolkit_ = it->second;
    }
    return toolkit_.value_or(QString());
}

bool AtSpiNode::isChromium()
{
    return toolkitName().compare(QLatin1String("Chromium"), Qt::CaseInsensitive) == 0;
}

// Chromium builds the accessibility tree of its windows and web content once an assistive
// technology asks an element for its attributes (a screen reader does, a plain tree walk
// does not); until then its windows show no children.
bool AtSpiNode::switchOnWebContent()
{
    if (isSettable(QString::fromLatin1(ax::kManualAccessibility)) != true)
        return false;
    GErrorSink err;
    prepareCall(acc_, timeout_);
    GHashTable* attributes = atspi_accessible_get_attributes(acc_, &err);
    if (attributes)
        g_hash_table_unref(attributes);
    return !err.failed();
}

// Toolkits read the length of inserted text differently: GTK in UTF-8 bytes, Qt (which
// gives no toolkit name) in UTF-16 units, the others in characters.
int AtSpiNode::insertLength(const QString& inserted)
{
    const QString toolkit = toolkitName().toLower();
    if (toolkit.startsWith(QLatin1String("gtk")) || toolkit.startsWith(QLatin1String("gail")))
        return int(inserted.toUtf8().size());
    if (toolkit.isEmpty() || toolkit == QLatin1String("qt"))
        return int(inserted.size());
    return int(inserted.toUcs4().size());
}

bool AtSpiNode::insertAtSelection(const QString& inserted)
{
    const QVariant r = selectedRange();
    if (!r.isValid())
        return false;
    const AXRange sel = r.value<AXRange>();
    AtspiEditableText* edit = atspi_accessible_get_editable_text_iface(acc_);
    if (!edit)
        return false;
    const qint64 start = toToolkit(sel.location);
    bool ok = true;
    if (sel.length > 0) {
        GErrorSink err;
        prepareCall(edit, timeout_);
        ok = atspi_editable_text_delete_text(edit, int(start), int(toToolkit(sel.location + sel.length)), &err) && !err.failed();
    }
    const QByteArray utf8 = inserted.toUtf8();
    if (ok) {
        GErrorSink err;
        prepareCall(edit, timeout_);
        ok = atspi_editable_text_insert_text(edit, int(start), utf8.constData(), insertLength(inserted), &err) && !err.failed();
    }
    g_object_unref(edit);
    if (!ok)
        return false;
    textChanged();
    // Put the caret after the inserted text, as typing would.
    if (AtspiText* t = atspi_accessible_get_text_iface(acc_)) {
        const qint64 length = utf16Offsets() ? inserted.size() : inserted.toUcs4().size();
        GErrorSink err;
        prepareCall(t, timeout_);
        atspi_text_set_caret_offset(t, int(start + length), &err);
        g_object_unref(t);
    }
    return true;
}

bool AtSpiNode::setAttribute(const QString& name, const QVariant& value)
{
    if (name == QLatin1String(ax::kManualAccessibility))
        return value.toBool() && switchOnWebContent();
    if (blocked() || value.metaType() != QMetaType::fromType<QString>())
        return false;
    if (isSettable(name) != true)
        return false;
    if (name == QLatin1String(ax::kSelectedText))
        return insertAtSelection(value.toString());
    AtspiEditableText* edit = atspi_accessible_get_editable_text_iface(acc_);
    if (!edit)
        return false;
    GErrorSink err;
    prepareCall(edit, timeout_);
    const bool ok = atspi_editable_text_set_text_contents(edit, value.toString().toUtf8().constData(), &err) && !err.failed();
    g_object_unref(edit);
    textChanged();
    return ok;
}

// Notifications of one process, filtered out of the one global event listener.
class AtSpiObserver final : public AccessibilityObserver {
public:
    AtSpiObserver(qint64 pid, AXNotificationHandler handler, const std::shared_ptr<AtSpiAccessibility::Impl>& state)
        : pid_(pid), handler_(std::move(handler)), state_(state)
    {
        state->observers.push_back(this);
    }
    ~AtSpiObserver() override
    {
        if (const auto state = state_.lock())
            std::erase(state->observers, this);
    }
    bool add(const AccessibilityElement& element, const QString& notification) override
    {
        if (!element || element->processId() != pid_)
            return false;
        remove(element, notification);
        registrations_.push_back({element, notification});
        return true;
    }
    void remove(const AccessibilityElement& element, const QString& notification) override
    {
        std::erase_if(registrations_, [&](const Registration& r) { return r.notification == notification && r.element == element; });
    }

    void deliver(qint64 pid, AtspiAccessible* source, const QString& notification)
    {
        if (pid != pid_)
            return;
        const bool processWide = notification == QLatin1String(ax::kFocusedUIElementChanged)
            || notification == QLatin1String(ax::kFocusedWindowChanged);
        const AccessibilityElement element = AtSpiNode::wrap(source, state_);
        for (const Registration& r : registrations_) {
            if (r.notification != notification)
                continue;
            if (processWide || r.element == element) {
                handler_(element, notification);
                return;
            }
        }
    }

private:
    struct Registration {
        AccessibilityElement element;
        QString notification;
    };
    qint64 pid_;
    AXNotificationHandler handler_;
    AtSpiState state_;
    std::vector<Registration> registrations_;
};

namespace {
void eventCallback(AtspiEvent* event, void* data)
{
    if (event && data)
        static_cast<AtSpiAccessibility::Impl*>(data)->onEvent(event);
}
} // namespace

void AtSpiAccessibility::Impl::deliverUnread()
{
    unreadArmed = false;
    std::vector<std::pair<qint64, Unread>> due(unread.begin(), unread.end());
    for (auto& [pid, u] : due) {
        // The one short question whether it answers again (see prepareCall).
        prepareCall(u.source, kProbeWaitMs / 1000.0);
        if (AtspiStateSet* set = atspi_accessible_get_state_set(u.source))
            g_object_unref(set);
        settleCall();
        const bool answers = !silentPrograms.count(busOf(u.source));
        const auto it = unread.find(pid);
        if (it == unread.end() || it->second.source != u.source)
            continue;
        if (answers) {
            AtspiAccessible* source = it->second.source;
            unread.erase(it);
            const std::vector<AtSpiObserver*> targets = observers;
            for (AtSpiObserver* o : targets)
                if (std::find(observers.begin(), observers.end(), o) != observers.end())
                    o->deliver(pid, source, QString::fromLatin1(ax::kFocusedUIElementChanged));
            g_object_unref(source);
        } else if (++it->second.tries >= 60) {
            g_object_unref(it->second.source);
            unread.erase(it);
        }
    }
    if (!unread.empty() && context) {
        unreadArmed = true;
        QTimer::singleShot(150, context.get(), [this] { deliverUnread(); });
    }
}

void AtSpiAccessibility::Impl::onEvent(AtspiEvent* event)
{
    if (!event->source || !event->type)
        return;
    const qint64 pid = pidOf(event->source);
    if (pid == 0 || pid == ownPid())
        return;
    const QString type = QString::fromUtf8(event->type);
    const QString notification = AtSpiAccessibility::axNotification(type, event->detail1);
    if (type.startsWith(QLatin1String("object:text-changed")))
        ++textGeneration;
    // The element stays remembered when it loses the focus: focusedElement() decides whether
    // it still counts.
    if (type.startsWith(QLatin1String("object:state-changed:focused")) && event->detail1)
        remember(focused, pid, event->source);
    if (type.startsWith(QLatin1String("object:text-caret-moved")) && event->detail1 >= 0) {
        // A rich editor tells of its caret in its paragraph and in itself: the paragraph stays
        // the holder (it says whether the caret is still in it).
        const auto n = nesting.find(pid);
        const bool editorOfHolder = n != nesting.end() && n->second.below && n->second.outer == event->source &&
                                    caretHolder.count(pid) && caretHolder[pid] == n->second.inner;
        if (!editorOfHolder)
            remember(caretHolder, pid, event->source);
    }
    if (type.startsWith(QLatin1String("window:activate")))
        remember(activeWindow, pid, event->source);
    if (notification.isEmpty())
        return;
    if (silentPrograms.count(busOf(event->source))) {
        Unread& u = unread[pid];
        if (u.source)
            g_object_unref(u.source);
        u = {static_cast<AtspiAccessible*>(g_object_ref(event->source)), 0};
        if (!unreadArmed && context) {
            unreadArmed = true;
            QTimer::singleShot(150, context.get(), [this] { deliverUnread(); });
        }
    }
    const std::vector<AtSpiObserver*> targets = observers; // a handler may remove an observer
    for (AtSpiObserver* o : targets)
        if (std::find(observers.begin(), observers.end(), o) != observers.end())
            o->deliver(pid, event->source, notification);
}

namespace {
constexpr auto kBusService = "org.a11y.Bus";
constexpr std::chrono::milliseconds kFirstPause{1000};
constexpr std::chrono::milliseconds kLongestPause{8000};

// Whether a bus answers at `address`: a connection of its own is made, registered and closed.
bool answersAt(const QString& address)
{
    const QByteArray where = address.toUtf8();
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* c = dbus_connection_open_private(where.constData(), &error);
    const bool up = c && dbus_bus_register(c, &error);
    dbus_error_free(&error);
    if (c) {
        dbus_connection_close(c);
        dbus_connection_unref(c);
    }
    return up;
}

DBusHandlerResult busFilter(DBusConnection*, DBusMessage* message, void* data)
{
    if (dbus_message_is_signal(message, DBUS_INTERFACE_LOCAL, "Disconnected")) {
        auto* impl = static_cast<AtSpiAccessibility::Impl*>(data);
        // Later: libatspi is dispatching on this very connection.
        if (impl->context)
            QMetaObject::invokeMethod(impl->context.get(), [impl] { impl->onDisconnected(); }, Qt::QueuedConnection);
    }
    return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
}
} // namespace

bool AtSpiAccessibility::Impl::ensure()
{
    if (initialised)
        return available;
    initialised = true;
    if (!sessionBusAvailable())
        return false;
    startWatching();
    if (!connect(false))
        log::warning(QStringLiteral("accessibility bus: no connection to it; fields are read once it appears"));
    return available;
}

// libatspi keeps the connection it made first for the whole run, with every application it
// learnt of over it by bus name: it is started once a bus is there, and a bus that went away
// is not followed in this process (see busBack()). `late` tells the clients when it succeeds.
bool AtSpiAccessibility::Impl::connect(bool late)
{
    const int rc = atspi_init();
    DBusConnection* made = rc == 0 || rc == 1 ? atspi_get_a11y_bus() : nullptr;
    if (!made || !dbus_connection_get_is_connected(made)) {
        atspi_exit(); // tried again from the start
        return false;
    }
    bus = made;
    dbus_connection_add_filter(bus, busFilter, this, nullptr);
    if (!listener)
        listener = atspi_event_listener_new(eventCallback, this, nullptr);
    listen(); // which starts the registry when the bus has none yet
    available = true;
    pause = std::chrono::milliseconds{0};
    if (late) {
        log::info(QStringLiteral("accessibility bus: connected; fields are read"));
        QMetaObject::invokeMethod(context.get(), [this] {
            const auto handlers = reconnected;
            for (const auto& h : handlers)
                h();
        }, Qt::QueuedConnection);
    }
    return true;
}

// The bus this process was on went away and the launcher names a bus at `address`: once it
// answers there, the clients are told (once) that reading over it takes a new process.
void AtSpiAccessibility::Impl::busBack(const QString& address)
{
    if (replaced)
        return;
    if (!answersAt(address)) {
        tryAgain(false);
        return;
    }
    replaced = true;
    // A new process looks here first: it must not find the bus that went away.
    if (!qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS"))
        qputenv("AT_SPI_BUS_ADDRESS", address.toUtf8());
    log::info(QStringLiteral("accessibility bus: a new bus is up; fields are read over it by a new process"));
    QMetaObject::invokeMethod(context.get(), [this] {
        const auto handlers = replacedHandlers;
        for (const auto& h : handlers)
            h();
    }, Qt::QueuedConnection);
}

void AtSpiAccessibility::Impl::startWatching()
{
    if (context)
        return;
    context = std::make_unique<QObject>();
    auto* watcher = new QDBusServiceWatcher(QString::fromLatin1(kBusService), QDBusConnection::sessionBus(),
                                            QDBusServiceWatcher::WatchForRegistration
                                                | QDBusServiceWatcher::WatchForUnregistration,
                                            context.get());
    QObject::connect(watcher, &QDBusServiceWatcher::serviceRegistered, context.get(), [this] { tryAgain(true); });
    QObject::connect(watcher, &QDBusServiceWatcher::serviceUnregistered, context.get(), [this] { launcherGone(); });
    auto* retry = new QTimer(context.get());
    retry->setObjectName(QStringLiteral("retry"));
    retry->setSingleShot(true);
    QObject::connect(retry, &QTimer::timeout, context.get(), [this] { askForTheBus(); });
}

void AtSpiAccessibility::Impl::onDisconnected()
{
    if (!available)
        return;
    available = false;
    lost = true;
    stopListening();
    forgetRecords();
    log::warning(QStringLiteral("accessibility bus: the connection to it was lost; fields are read again once a new "
                                "bus is up"));
    tryAgain(true);
}

// The launcher went, and its bus with it. Over libatspi's connection the loss is seen when the
// connection drops; without one (nothing read yet, or nothing read at all) this is when this
// program's own windows lost the bus.
void AtSpiAccessibility::Impl::launcherGone()
{
    if (available || lost)
        return;
    lost = true;
    log::warning(QStringLiteral("accessibility bus: its launcher went away; this program's windows are shown again "
                                "once a new bus is up"));
    tryAgain(true);
}

void AtSpiAccessibility::Impl::tryAgain(bool now)
{
    auto* retry = context ? context->findChild<QTimer*>(QStringLiteral("retry")) : nullptr;
    if (available || !retry)
        return;
    if (now)
        pause = std::chrono::milliseconds{0};
    else if (retry->isActive())
        return;
    retry->start(pause);
    pause = std::clamp(pause * 2, kFirstPause, kLongestPause);
}

// The launcher is asked where the bus is, which also starts one that starts its bus on demand
// and lets it name the bus on the root window, where libatspi looks first.
void AtSpiAccessibility::Impl::askForTheBus()
{
    if (available || trying)
        return;
    trying = true;
    const QDBusMessage ask = QDBusMessage::createMethodCall(QString::fromLatin1(kBusService), QStringLiteral("/org/a11y/bus"),
                                                            QString::fromLatin1(kBusService), QStringLiteral("GetAddress"));
    auto* call = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(ask, 5000), context.get());
    QObject::connect(call, &QDBusPendingCallWatcher::finished, context.get(), [this, call] {
        call->deleteLater();
        trying = false;
        const QDBusMessage reply = call->reply();
        const QString address = reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toString() : QString();
        if (!address.isEmpty()) {
            if (lost)
                busBack(address);
            else if (initialised && !connect(true)) // libatspi is started only once something reads
                tryAgain(false);
            return;
        }
        // Without a launcher the next one to appear is awaited.
        const QString error = reply.errorName();
        if (error != QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
            && error != QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
            tryAgain(false);
    });
}

void AtSpiAccessibility::Impl::listen()
{
    if (!listener || listening)
        return;
    listening = true;
    for (const char* type : kListenedEvents) {
        GErrorSink err;
        atspi_event_listener_register(listener, type, &err);
    }
}

// Over a lost connection the registry is not reached; libatspi forgets the types all the same.
void AtSpiAccessibility::Impl::stopListening()
{
    if (bus) {
        dbus_connection_remove_filter(bus, busFilter, this);
        bus = nullptr;
    }
    if (!listener || !listening)
        return;
    listening = false;
    for (const char* type : kListenedEvents)
        atspi_event_listener_deregister(listener, type, nullptr);
}

void AtSpiAccessibility::Impl::forgetRecords()
{
    for (auto* map : {&focused, &caretHolder, &activeWindow}) {
        for (const auto& [pid, acc] : *map)
            g_object_unref(acc);
        map->clear();
    }
    nesting.clear();
    for (const auto& [pid, u] : unread)
        g_object_unref(u.source);
    unread.clear();
    for (const auto& [key, acc] : windows)
        g_object_unref(acc);
    windows.clear();
    toolkits.clear();
}

// The window of `pid` that holds the keyboard: the active one, else the one the X input focus
// lies in (with no window manager), each only when it names that process.
std::optional<AtSpiAccessibility::Impl::XPlace> AtSpiAccessibility::Impl::xPlaceOf(qint64 pid)
{
    if (!xTried) {
        xTried = true;
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            return std::nullopt;
        int screenNumber = 0;
        x = xcb_connect(nullptr, &screenNumber);
        if (x && xcb_connection_has_error(x)) {
            xcb_disconnect(x);
            x = nullptr;
        }
        if (!x)
            return std::nullopt;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(x));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        xRoot = it.data ? it.data->root : 0;
        xActive = xcb::atom(x, "_NET_ACTIVE_WINDOW");
        xPid = xcb::atom(x, "_NET_WM_PID");
        xExtents = xcb::atom(x, "_NET_FRAME_EXTENTS");
    }
    if (!x || !xRoot || xcb_connection_has_error(x))
        return std::nullopt;
    const auto cardinals = [this](xcb_window_t w, xcb_atom_t property, xcb_atom_t type, uint32_t count) {
        return xcb::values(x, w, property, type, count);
    };
    const auto ofProcess = [&](xcb_window_t w) {
        const std::vector<uint32_t> p = cardinals(w, xPid, XCB_ATOM_CARDINAL, 1);
        return !p.empty() && qint64(p[0]) == pid;
    };
    xcb_window_t window = 0;
    if (const std::vector<uint32_t> a = cardinals(xRoot, xActive, XCB_ATOM_WINDOW, 1); !a.empty() && a[0] && ofProcess(a[0]))
        window = a[0];
    if (!window) {
        xcb_get_input_focus_reply_t* f = xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr);
        xcb_window_t w = f ? f->focus : 0;
        free(f);
        for (int depth = 0; depth < 8 && w > XCB_INPUT_FOCUS_FOLLOW_KEYBOARD && w != xRoot && !window; ++depth) {
            if (ofProcess(w)) {
                window = w;
                break;
            }
            xcb_query_tree_reply_t* t = xcb_query_tree_reply(x, xcb_query_tree(x, w), nullptr);
            w = t ? t->parent : 0;
            free(t);
        }
    }
    if (!window)
        return std::nullopt;
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr);
    xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(x, xcb_translate_coordinates(x, window, xRoot, 0, 0), nullptr);
    std::optional<XPlace> out;
    if (g && t) {
        const double ratio = screen::devicePixelRatio() > 0 ? screen::devicePixelRatio() : 1.0;
        XPlace place;
        place.client = QRectF(t->dst_x / ratio, t->dst_y / ratio, g->width / ratio, g->height / ratio);
        if (const std::vector<uint32_t> e = cardinals(window, xExtents, XCB_ATOM_CARDINAL, 4); e.size() == 4)
            place.frame = QMarginsF(e[0] / ratio, e[2] / ratio, e[1] / ratio, e[3] / ratio);
        out = place;
    }
    free(g);
    free(t);
    return out;
}

// One thread that runs the jobs handed to readElsewhere() in order, with the bus reader made
// on it and ended on it. While the reader has no connection, a job is handed back to the main
// thread and run there with `owner`.
class AtSpiAccessibility::ReadThread {
public:
    using Work = std::function<void(Accessibility&)>;

    ReadThread(double devicePixelRatio, std::weak_ptr<Accessibility*> owner)
        : owner_(std::move(owner)), thread_([this, devicePixelRatio] { run(devicePixelRatio); })
    {
    }
    ~ReadThread()
    {
        {
            std::lock_guard lock(lock_);
            stopping_ = true;
            jobs_.clear();
        }
        wake_.notify_all();
        thread_.join();
    }
    void post(Work work)
    {
        {
            std::lock_guard lock(lock_);
            jobs_.push_back(std::move(work));
        }
        wake_.notify_one();
    }
    // False once a try to connect failed, until one succeeds.
    bool connected() const { return connected_.load(); }

private:
    void run(double devicePixelRatio)
    {
        const std::unique_ptr<AtSpiBusReader> reader = makeAtSpiBusReader(devicePixelRatio);
        for (;;) {
            Work job;
            {
                std::unique_lock lock(lock_);
                const auto due = [this] { return stopping_ || !jobs_.empty(); };
                if (const auto next = reader->nextTry())
                    wake_.wait_until(lock, *next, due);
                else
                    wake_.wait(lock, due);
                if (stopping_)
                    return;
                if (!jobs_.empty()) {
                    job = std::move(jobs_.front());
                    jobs_.pop_front();
                }
            }
            const bool up = reader->ready();
            connected_.store(up);
            if (!job)
                continue;
            if (up) {
                job(*reader);
            } else {
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [owner = owner_, work = std::move(job)] {
                        if (const auto self = owner.lock())
                            work(**self);
                    },
                    Qt::QueuedConnection);
            }
        }
    }

    std::weak_ptr<Accessibility*> owner_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<Work> jobs_;
    bool stopping_ = false;
    std::atomic<bool> connected_{true};
    std::thread thread_; // last: starts once the rest is in place
};

AtSpiAccessibility::AtSpiAccessibility(AccessibilityAccess& access)
    : access_(access), d(std::make_shared<Impl>()), self_(std::make_shared<Accessibility*>(this))
{
    atspiowntree::startQtBridge();
}

AtSpiAccessibility::~AtSpiAccessibility() = default;

bool AtSpiAccessibility::readElsewhere(std::function<void(Accessibility&)> work)
{
    if (!work || !sessionBusAvailable())
        return false;
    if (!reader_)
        reader_ = std::make_unique<ReadThread>(screen::devicePixelRatio(), self_);
    // Without a connection of its own the walk is the caller's, as on a thread-less desktop.
    if (!reader_->connected())
        return false;
    reader_->post(std::move(work));
    return true;
}

std::optional<QString> AtSpiAccessibility::connectionProblem()
{
    if (!d->initialised || d->available)
        return std::nullopt;
    return d->lost ? QStringLiteral("the accessibility bus went away; fields are read again by a new process over the "
                                    "new bus")
                   : QStringLiteral("the accessibility bus is not reachable; fields are read once it appears");
}

void AtSpiAccessibility::whenReconnected(std::function<void()> handler)
{
    if (handler)
        d->reconnected.push_back(std::move(handler));
}

void AtSpiAccessibility::whenBusReplaced(std::function<void()> handler)
{
    if (!handler)
        return;
    d->replacedHandlers.push_back(std::move(handler));
    // Watched from now on, read over or not: this program's own windows are on the bus too.
    if (sessionBusAvailable())
        d->startWatching();
}

quint64 AtSpiAccessibility::messageCount()
{
    return messages;
}

AccessibilityElement AtSpiAccessibility::application(qint64 pid)
{
    if (pid <= 0 || pid == ownPid() || !d->ensure())
        return {};
    AtspiAccessible* desktop = atspi_get_desktop(0);
    if (!desktop)
        return {};
    GErrorSink err;
    prepareCall(desktop, kDefaultTimeout);
    const int apps = atspi_accessible_get_child_count(desktop, &err);
    AccessibilityElement found;
    for (int i = 0; i < apps && !err.failed() && !found; ++i) {
        GErrorSink e;
        prepareCall(desktop, kDefaultTimeout);
        AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, &e);
        if (!app)
            continue;
        if (pidOf(app) == pid)
            found = AtSpiNode::wrap(app, d);
        g_object_unref(app);
    }
    g_object_unref(desktop);
    return found;
}

std::unique_ptr<AccessibilityObserver> AtSpiAccessibility::createObserver(qint64 pid, AXNotificationHandler handler)
{
    if (pid <= 0 || pid == ownPid() || !d->ensure() || !handler)
        return nullptr;
    return std::make_unique<AtSpiObserver>(pid, std::move(handler), d);
}

bool AtSpiAccessibility::isProcessTrusted()
{
    return d->ensure() && access_.isTrusted();
}

QString AtSpiAccessibility::roleAttribute(int r, const std::function<bool(int)>& hasState)
{
    const bool multi = (r == ATSPI_ROLE_TEXT || r == ATSPI_ROLE_ENTRY || r == ATSPI_ROLE_PARAGRAPH
                        || r == ATSPI_ROLE_SECTION || r == ATSPI_ROLE_DOCUMENT_TEXT)
        && hasState(ATSPI_STATE_MULTI_LINE);
    // An editable paragraph or section (web editors) is a text area.
    if ((r == ATSPI_ROLE_PARAGRAPH || r == ATSPI_ROLE_SECTION) && hasState(ATSPI_STATE_EDITABLE))
        return QString::fromLatin1(ax::kTextArea);
    return roleName(r, multi);
}

QProcessEnvironment AtSpiAccessibility::environmentOf(qint64 pid)
{
    QProcessEnvironment env;
    QFile file(QStringLiteral("/proc/%1/environ").arg(pid));
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& entry : file.readAll().split('\0'))
            if (const qsizetype eq = entry.indexOf('='); eq > 0)
                env.insert(QString::fromLocal8Bit(entry.left(eq)), QString::fromLocal8Bit(entry.mid(eq + 1)));
    return env;
}

QString AtSpiAccessibility::roleName(int r, bool multiLine)
{
    switch (r) {
    case ATSPI_ROLE_ENTRY:
    case ATSPI_ROLE_TEXT:
        return QString::fromLatin1(multiLine ? ax::kTextArea : ax::kTextField);
    case ATSPI_ROLE_PASSWORD_TEXT:
        return QString::fromLatin1(ax::kTextField);
    case ATSPI_ROLE_DOCUMENT_TEXT:
        return QString::fromLatin1(ax::kTextArea);
    case ATSPI_ROLE_DOCUMENT_WEB:
        return QString::fromLatin1(ax::kWebArea);
    case ATSPI_ROLE_LABEL:
    case ATSPI_ROLE_STATIC:
    case ATSPI_ROLE_CAPTION:
        return QString::fromLatin1(ax::kStaticText);
    case ATSPI_ROLE_COMBO_BOX:
        return QString::fromLatin1(ax::kComboBox);
    case ATSPI_ROLE_PUSH_BUTTON:
    case ATSPI_ROLE_TOGGLE_BUTTON:
        return QString::fromLatin1(ax::kButton);
    case ATSPI_ROLE_CHECK_BOX:
        return QStringLiteral("AXCheckBox");
    case ATSPI_ROLE_RADIO_BUTTON:
        return QStringLiteral("AXRadioButton");
    case ATSPI_ROLE_FRAME:
    case ATSPI_ROLE_WINDOW:
    case ATSPI_ROLE_DIALOG:
        return QString::fromLatin1(ax::kWindow);
    case ATSPI_ROLE_APPLICATION:
        return QString::fromLatin1(ax::kApplication);
    case ATSPI_ROLE_MENU_ITEM:
    case ATSPI_ROLE_CHECK_MENU_ITEM:
    case ATSPI_ROLE_RADIO_MENU_ITEM:
        return QStringLiteral("AXMenuItem");
    case ATSPI_ROLE_LIST:
    case ATSPI_ROLE_LIST_BOX:
        return QStringLiteral("AXList");
    case ATSPI_ROLE_TABLE:
    case ATSPI_ROLE_TREE_TABLE:
        return QStringLiteral("AXTable");
    case ATSPI_ROLE_LINK:
        return QStringLiteral("AXLink");
    case ATSPI_ROLE_IMAGE:
        return QStringLiteral("AXImage");
    case ATSPI_ROLE_SCROLL_BAR:
        return QStringLiteral("AXScrollBar");
    case ATSPI_ROLE_SCROLL_PANE:
        return QStringLiteral("AXScrollArea");
    case ATSPI_ROLE_TERMINAL:
        return QStringLiteral("AXTerminal");
    default:
        return QString::fromLatin1(ax::kGroup);
    }
}

namespace {
// A positive scale factor from the environment, 1 when unset or not a number.
double factor(const QProcessEnvironment& env, const char* name)
{
    bool ok = false;
    const double v = env.value(QString::fromLatin1(name)).toDouble(&ok);
    return ok && v > 0 && std::isfinite(v) ? v : 1.0;
}

// GTK's window scale: GDK_SCALE is whole, GTK drops a fraction.
double gtkWindowScale(const QProcessEnvironment& env) { return std::max(1.0, std::floor(factor(env, "GDK_SCALE"))); }
} // namespace

double AtSpiAccessibility::textScale(QStringView toolkit, const QProcessEnvironment& field, const QProcessEnvironment& own)
{
    double scale = 1.0;
    if (toolkit.startsWith(QLatin1String("gtk"), Qt::CaseInsensitive)) {
        scale = gtkWindowScale(field) * factor(field, "GDK_DPI_SCALE");
    } else if (toolkit.compare(QLatin1String("Qt"), Qt::CaseInsensitive) == 0) {
        scale = factor(field, "QT_SCALE_FACTOR");
    }
    return scale / factor(own, "QT_SCALE_FACTOR");
}

double AtSpiAccessibility::pixelScale(QStringView toolkit, const QProcessEnvironment& field, const QProcessEnvironment& own,
                                      double devicePixelRatio)
{
    // Qt reports its own logical pixels; the part of its ratio it takes from the desktop's
    // resolution is this program's too.
    if (toolkit.compare(QLatin1String("Qt"), Qt::CaseInsensitive) == 0)
        return factor(field, "QT_SCALE_FACTOR") / factor(own, "QT_SCALE_FACTOR");
    // The others report X11's screen pixels, GTK over its whole window scale.
    const double ratio = devicePixelRatio > 0 && std::isfinite(devicePixelRatio) ? devicePixelRatio : 1.0;
    return gtkWindowScale(field) / ratio;
}

std::optional<double> AtSpiAccessibility::fontSizeOnScreen(QStringView css, double dotsPerInch)
{
    QStringView s = css.trimmed();
    double factor = dotsPerInch / 72.0; // points, with or without the unit
    if (s.endsWith(QLatin1String("pt"), Qt::CaseInsensitive)) {
        s.chop(2);
    } else if (s.endsWith(QLatin1String("px"), Qt::CaseInsensitive)) {
        s.chop(2);
        factor = 1.0;
    } else if (s.endsWith(QLatin1String("em"), Qt::CaseInsensitive)) {
        s.chop(2);
        factor = 16.0;
    }
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
    if (!ok || !(v > 0) || !std::isfinite(v) || !(dotsPerInch > 0))
        return std::nullopt;
    return v * factor;
}

QString AtSpiAccessibility::axNotification(QStringView type, int detail1)
{
    if (type.startsWith(QLatin1String("object:state-changed:focused")))
        return detail1 ? QString::fromLatin1(ax::kFocusedUIElementChanged) : QString();
    if (type.startsWith(QLatin1String("window:activate")))
        return QString::fromLatin1(ax::kFocusedWindowChanged);
    if (type.startsWith(QLatin1String("object:text-changed")))
        return QString::fromLatin1(ax::kValueChanged);
    if (type.startsWith(QLatin1String("object:text-caret-moved")) || type.startsWith(QLatin1String("object:text-selection-changed")))
        return QString::fromLatin1(ax::kSelectedTextChanged);
    return {};
}

} // namespace tq
