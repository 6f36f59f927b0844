#pragma once
// What the accessibility reader's parts share: the messages to other programs (their time-outs
// and a program's silence), the reader's records, one AT-SPI object as an element, and the
// observer of notifications. Included only by the reader's own sources.

#include "platform/accessibility/AccessibilityAccess.h"
#include "platform/accessibility/AtSpiAccessibility.h"
#include "platform/accessibility/AtSpiAccessibilityBus.h"
#include "platform/accessibility/AtSpiOwnTree.h"
#include "platform/accessibility/ReportedWindow.h"
#include "platform/system/Log.h"
#include "platform/x11/Screen.h"
#include "platform/x11/Xcb.h"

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

namespace atspi {

using SteadyClock = std::chrono::steady_clock;
inline constexpr double kDefaultTimeout = 0.25;
// The one short question whether a silent program answers again.
inline constexpr int kProbeWaitMs = 20;
extern quint64 messages; // every instance's messages, for measurements

std::string busOf(gpointer target);
// Sets the time-out of the next message to `target` and counts it.
void prepareCall(gpointer target, double seconds);
// The last message prepared has come back (answered, failed, or timed out).
void settleCall();
// Whether the program on `bus` is asked nothing that could wait.
bool isSilent(const std::string& bus);

// Whether this thread reads a field now (its messages then end by the read's time).
bool inTimedRead();

// One of `acc`'s interfaces. Its program is asked which it has the first time: inside a read, a
// message like any other, timed as one.
template<typename Interface>
Interface* interfaceOf(AtspiAccessible* acc, Interface* (*get)(AtspiAccessible*), double timeout)
{
    if (!acc || (acc->cached_properties & ATSPI_CACHE_INTERFACES) || !inTimedRead())
        return acc ? get(acc) : nullptr;
    prepareCall(acc, timeout);
    Interface* found = get(acc);
    settleCall();
    return found;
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

QString takeString(gchar* s);
QString objectKey(AtspiAccessible* acc);
qint64 ownPid();
bool sessionBusAvailable();
qint64 pidOf(AtspiAccessible* acc);
bool hasState(AtspiAccessible* acc, AtspiStateType state, double timeout);
// The element's states as bits, in one message; nothing when it does not answer.
std::optional<quint64> stateBits(AtspiAccessible* acc, double timeout);
constexpr quint64 bit(AtspiStateType s) { return quint64(1) << s; }
bool isWindow(AtspiAccessible* acc, double timeout);
// The caret offset of an element with text; nothing without one or while it has no caret.
std::optional<int> caretOf(AtspiAccessible* acc, double timeout);
// Whether the caret of `acc` lies in text that says it is editable, though `acc` does not say
// so: WebKit's paragraphs of a document edited as a whole (a mail composer's body).
bool caretInEditableDocument(AtspiAccessible* acc, double timeout);
void eventCallback(AtspiEvent* event, void* data);

} // namespace atspi

using namespace atspi;

class AtSpiNode;

// The events the listener hears; the text events only while text is followed.
inline constexpr const char* kListenedEvents[] = {"object:state-changed:focused", "window:activate"};
inline constexpr const char* kTextEvents[] = {"object:text-changed", "object:text-caret-moved", "object:text-selection-changed"};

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
    bool followingText = true;
    // Per process: the last element that gained the focus, the last one whose caret moved and
    // the last active window.
    std::map<qint64, AtspiAccessible*> focused;
    std::map<qint64, AtspiAccessible*> caretHolder;
    // Per process: what held the last field found, and that field; the next search starts there.
    std::map<qint64, AtspiAccessible*> fieldParent;
    std::map<qint64, AtspiAccessible*> fieldOfParent;
    std::map<qint64, AtspiAccessible*> activeWindow;
    // Per process: the last focused element and caret holder looked at, and whether the holder
    // lies inside it (a rich editor's paragraph): asked once per pair.
    struct Nesting {
        AtspiAccessible* outer = nullptr;
        AtspiAccessible* inner = nullptr;
        bool below = false;
    };
    std::map<qint64, Nesting> nesting;
    // A process plugged into another program's tree (WebKit's web process below the web view)
    // belongs to that program: its focus, caret and notifications are the program's. By
    // process, the program it belongs to, learnt once from the parent chain of an element of
    // it; and by program, the roots of the processes plugged into it (their elements whose
    // parent lies in the program), empty when a search found none.
    std::map<qint64, qint64> hosts;
    std::map<qint64, std::vector<AtspiAccessible*>> embedded;
    // Per program: the focused document whose children were looked through for a caret in vain.
    std::map<qint64, QString> caretlessDocument;
    qint64 programOf(qint64 pid) const
    {
        const auto it = hosts.find(pid);
        return it != hosts.end() ? it->second : pid;
    }
    // Learns the program `source`, of process `pid`, belongs to, once per process.
    qint64 learnProgram(AtspiAccessible* source, qint64 pid);
    void embed(qint64 program, AtspiAccessible* root);
    void forgetEmbedded(qint64 program);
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
    void followText(bool on);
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

using AtSpiState = std::weak_ptr<AtSpiAccessibility::Impl>;

// One AT-SPI object. Of a text element's text only the length and the caret's surroundings
// are read, once, and kept while no text change was seen: a snapshot needs no more, however
// long the document. It reads the focus records of the accessibility that made it while
// that one lives.
class FocusFinder;

class AtSpiNode final : public AccessibilityNode {
    friend class FocusFinder;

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

    // `editableDocument`: a paragraph of a document edited as a whole (a mail composer's body),
    // which counts as editable though it does not say so.
    static AccessibilityElement wrap(AtspiAccessible* acc, const AtSpiState& state, double timeout = kDefaultTimeout,
                                     bool editableDocument = false)
    {
        if (!acc)
            return {};
        auto node = std::make_shared<AtSpiNode>(acc, state);
        node->timeout_ = timeout;
        node->inEditableDocument_ = editableDocument;
        return AccessibilityElement(node);
    }

private:
    bool blocked() const { return pid_ == 0 || pid_ == ownPid(); }
    // The program the element's process belongs to: itself, or the one it is plugged into.
    qint64 program() const
    {
        const auto state = state_.lock();
        return state ? state->programOf(pid_) : pid_;
    }
    bool inProgram(qint64 pid) const { return pid == pid_ || (pid != 0 && pid == program()); }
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
    bool inEditableDocument_ = false;
    std::optional<TextWindow> window_;
    std::optional<int> role_;
    std::optional<quint64> states_;
    std::optional<QRectF> extents_;
    std::optional<std::optional<QPointF>> origin_;
    std::optional<QPointF> shift_;
    std::optional<QString> toolkit_;
};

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
        if (!element)
            return false;
        const auto state = state_.lock();
        if (element->processId() != pid_ && (!state || state->programOf(element->processId()) != pid_))
            return false;
        remove(element, notification);
        registrations_.push_back({element, notification});
        return true;
    }
    void remove(const AccessibilityElement& element, const QString& notification) override
    {
        std::erase_if(registrations_, [&](const Registration& r) { return r.notification == notification && r.element == element; });
    }

    qint64 processId() const { return pid_; }
    // `pid`: the program the source belongs to.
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

} // namespace tq
