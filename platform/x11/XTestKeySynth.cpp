#include "platform/x11/XTestKeySynth.h"
#include "platform/system/WakeFd.h"

#include "platform/system/Log.h"
#include "platform/x11/DisplayLoss.h"
#include "platform/x11/KeyNames.h"
#include "platform/x11/KeyboardGrab.h"
#include "platform/x11/XTestInjectedKeys.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

namespace tq {

namespace {

using Steady = std::chrono::steady_clock;

constexpr long kPingMark = 0x54514b53; // tells our pings' answers from those to the window manager's

KeySym keysymFor(char32_t cp)
{
    switch (cp) {
    case '\n':
    case '\r':
        return XK_Return;
    case '\t':
        return XK_Tab;
    case '\b':
        return XK_BackSpace;
    default:
        break;
    }
    if ((cp >= 0x20 && cp <= 0x7E) || (cp >= 0xA0 && cp <= 0xFF))
        return KeySym(cp);
    return KeySym(0x01000000u | cp);
}

struct TypeJob {
    QString text;
};
struct PressJob {
    KeyCode code;
    std::uint8_t modifiers;
    int count;
};
struct SentJob {
    std::function<void()> done;
};
using Job = std::variant<TypeJob, PressJob, SentJob>;

struct Stroke {
    KeyCode code;
    int modifiers; // 1: Shift, 2: the third-level key
};

// A borrowed place for a character: one of a spare key code's levels, reached with Shift, the
// layout's third-level key (AltGr) or both. Four characters per key code quarter the keymap
// changes a long text needs, and every program reads the keymap again at each one.
using Slot = int;
constexpr int kLevels = 4;
constexpr Slot slotOf(KeyCode code, int level) { return Slot(code) * kLevels + level; }
constexpr KeyCode codeOf(Slot slot) { return KeyCode(slot / kLevels); }
constexpr int levelOf(Slot slot) { return slot % kLevels; }

// The keymap's alphabetic four-level key type: Shift gives the second level, `third` the third,
// both the fourth, and Caps Lock inverts Shift; -1 when it has none. Types that take in Caps
// Lock keep programs from changing the case of what they give.
int fourLevelType(XkbDescPtr xkb, unsigned third)
{
    if (!xkb || !xkb->map || !third)
        return -1;
    for (int t = 0; t < xkb->map->num_types; ++t) {
        const XkbKeyTypeRec& type = xkb->map->types[t];
        if (type.num_levels != 4 || type.mods.mask != (ShiftMask | LockMask | third))
            continue;
        unsigned found = 0; // each combination of Shift (1), Lock (2) and `third` (4) mapped as wanted
        for (int e = 0; e < type.map_count; ++e) {
            const unsigned m = type.map[e].mods.mask;
            const int want = ((m & third) ? 2 : 0) + (bool(m & ShiftMask) != bool(m & LockMask) ? 1 : 0);
            const bool preserves = type.preserve && type.preserve[e].mask;
            if (type.map[e].active && type.map[e].level == want && !preserves)
                found |= 1u << (((m & ShiftMask) ? 1 : 0) | ((m & LockMask) ? 2 : 0) | ((m & third) ? 4 : 0));
        }
        if ((found & 0b11110110) == 0b11110110)
            return t;
    }
    return -1;
}

// The group of `code` that `group` selects, as the key's out-of-range rule says.
int groupOf(XkbDescPtr xkb, KeyCode code, int group)
{
    const int groups = XkbKeyNumGroups(xkb, code);
    if (group < groups)
        return group;
    const unsigned info = XkbKeyGroupInfo(xkb, code);
    switch (XkbOutOfRangeGroupAction(info)) {
    case XkbClampIntoRange:
        return groups - 1;
    case XkbRedirectIntoRange:
        return int(XkbOutOfRangeGroupNumber(info)) < groups ? int(XkbOutOfRangeGroupNumber(info)) : 0;
    default:
        return group % groups;
    }
}

// The layout's keys that give a character for sure with the modifiers `mods` on: the key's type
// picks the level, and where Caps Lock is on but the type leaves it unused (or preserves it), the
// program may change the level's case itself, so only a character without a case counts there.
// Each character takes the key needing the fewest of Shift (1) and the third-level key (2), then
// the lowest key code.
QHash<KeySym, std::pair<KeyCode, int>> layoutKeys(XkbDescPtr xkb, unsigned mods, int group, unsigned third,
                                                  const QSet<KeyCode>& skip)
{
    QHash<KeySym, std::pair<KeyCode, int>> keys;
    for (int pressed = 0; pressed < (third ? 4 : 2); ++pressed) {
        const unsigned state = mods | ((pressed & 1) ? ShiftMask : 0) | ((pressed & 2) ? third : 0);
        for (int code = xkb->min_key_code; code <= xkb->max_key_code; ++code) {
            if (XkbKeyNumGroups(xkb, code) == 0 || skip.contains(KeyCode(code)))
                continue;
            const int g = groupOf(xkb, KeyCode(code), group);
            const XkbKeyTypeRec* type = XkbKeyKeyType(xkb, code, g);
            const unsigned used = state & type->mods.mask;
            int level = 0;
            unsigned kept = 0;
            for (int e = 0; e < type->map_count; ++e)
                if (type->map[e].active && type->map[e].mods.mask == used) {
                    level = type->map[e].level;
                    kept = type->preserve ? type->preserve[e].mask : 0;
                    break;
                }
            if (level >= XkbKeyGroupWidth(xkb, code, g))
                continue;
            const KeySym sym = XkbKeySymEntry(xkb, code, level, g);
            if (sym == NoSymbol || keys.contains(sym))
                continue;
            if ((state & LockMask) && !(type->mods.mask & ~kept & LockMask)) {
                KeySym lower = 0, upper = 0;
                XConvertCase(sym, &lower, &upper);
                if (upper != sym)
                    continue;
            }
            keys.insert(sym, {KeyCode(code), pressed});
        }
    }
    return keys;
}

constexpr char kRecordName[] = "_TESSAQUILL_BORROWED_KEYS";

} // namespace

struct XTestKeySynth::Impl {
    InjectedKeys& injected;
    QObject context; // answers go to the main thread through it, while it lives
    std::once_flag opening;
    Display* display = nullptr;
    bool hasXTest = false;
    Atom wmProtocols = 0, netWmPing = 0;

    std::mutex lock;
    std::deque<Job> jobs;
    bool stopping = false;
    WakeFd wake;
    std::thread thread;

    // The thread's own.
    QHash<Slot, KeySym> borrowed; // places on spare key codes mapped to a character now
    QSet<KeyCode> unread;            // borrowed key codes typed with, not known to be read yet
    long pingSerial = 0;
    long pendingPing = 0;            // the last ping sent, still unanswered
    QSet<KeyCode> pendingCovers;     // what its answer shows read
    bool watchingRoot = false;
    std::optional<int> xtestKeyboard;
    KeyCode thirdKey = 0;  // the layout's third-level key, when it has a four-level key type
    unsigned thirdMask = 0; // the modifier it sets
    Window probe = None; // never shown: the window our look for other programs' grabs asks about
    Atom recordAtom = 0;
    QSet<KeyCode> recorded; // key codes the root window's record lists

    explicit Impl(InjectedKeys& i) : injected(i) {}

    ~Impl()
    {
        if (thread.joinable()) {
            {
                std::lock_guard guard(lock);
                stopping = true;
            }
            wakeUp();
            thread.join();
        }
        if (display)
            XCloseDisplay(display);
    }

    bool open()
    {
        std::call_once(opening, [this] {
            display = openXDisplay(nullptr);
            int ev = 0, err = 0, major = 0, minor = 0;
            hasXTest = display && XTestQueryExtension(display, &ev, &err, &major, &minor);
            if (display && !hasXTest)
                log::warning(QStringLiteral("typing: the X server lacks XTest"));
            if (!hasXTest || !wake.open()) {
                hasXTest = false;
                return;
            }
            wmProtocols = XInternAtom(display, "WM_PROTOCOLS", False);
            netWmPing = XInternAtom(display, "_NET_WM_PING", False);
            recordAtom = XInternAtom(display, kRecordName, False);
            handBackLeftover();
            thread = std::thread([this] { run(); });
        });
        return display && hasXTest;
    }

    void post(Job job)
    {
        {
            std::lock_guard guard(lock);
            jobs.push_back(std::move(job));
        }
        wakeUp();
    }

    void wakeUp() { wake.wake(); }
    void drainWake() { wake.drain(); }

    bool jobWaiting()
    {
        std::lock_guard guard(lock);
        return stopping || !jobs.empty();
    }

    // The next job, with the typing queued right behind it joined to it.
    std::optional<Job> take()
    {
        std::lock_guard guard(lock);
        if (stopping || jobs.empty())
            return std::nullopt;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        if (auto* typing = std::get_if<TypeJob>(&job))
            while (!jobs.empty() && std::holds_alternative<TypeJob>(jobs.front())) {
                typing->text += std::get<TypeJob>(jobs.front()).text;
                jobs.pop_front();
            }
        return job;
    }

    void run()
    {
        for (;;) {
            {
                std::lock_guard guard(lock);
                if (stopping)
                    break;
            }
            if (std::optional<Job> job = take()) {
                if (auto* typing = std::get_if<TypeJob>(&*job))
                    type(typing->text);
                else if (auto* pressing = std::get_if<PressJob>(&*job))
                    press(*pressing);
                else
                    QMetaObject::invokeMethod(&context, std::move(std::get<SentJob>(*job).done), Qt::QueuedConnection);
                continue;
            }
            if (pendingPing) {
                // Keys typed with borrowed key codes are still unread: their mapping stays
                // until the program answers, or the next job needs the thread.
                if (awaitPong(pendingPing, std::nullopt, true) && !jobWaiting())
                    handBack();
                continue;
            }
            pollfd p{wake.fd(), POLLIN, 0};
            ::poll(&p, 1, -1);
            drainWake();
        }
        // Ending: what is still borrowed goes back as it is.
        unread.clear();
        handBack();
    }

    void send(KeyCode code, bool press)
    {
        if (press)
            injected.note(code);
        XTestFakeKeyEvent(display, code, press ? True : False, CurrentTime);
    }

    KeyCode modifierKey(KeySym sym) { return XKeysymToKeycode(display, sym); }

    // Held modifiers (but Caps Lock and Num Lock) would turn our keys into shortcuts, and a
    // key still held (the shortcut that led to this insertion) would make our press of the
    // same key a repeat that passes by the key tap: both are released first.
    void releaseHeldKeys()
    {
        char keys[32] = {};
        XQueryKeymap(display, keys);
        XModifierKeymap* map = XGetModifierMapping(display);
        const unsigned numLock = XkbKeysymToModifiers(display, XK_Num_Lock);
        auto isLockKey = [&](int kc) {
            if (!map)
                return false;
            for (int mod = 0; mod < 8; ++mod)
                if (mod == LockMapIndex || (numLock & (1u << mod)))
                    for (int i = 0; i < map->max_keypermod; ++i)
                        if (map->modifiermap[mod * map->max_keypermod + i] == kc)
                            return true;
            return false;
        };
        for (int kc = 8; kc < 256; ++kc)
            if ((keys[kc / 8] & (1 << (kc % 8))) && !isLockKey(kc))
                XTestFakeKeyEvent(display, unsigned(kc), False, CurrentTime);
        if (map)
            XFreeModifiermap(map);
    }

    // The keyboard our keys come from (XTest's own): borrowed key codes are mapped on it alone.
    // The core keyboard takes its keymap while its keys are typed; a change made on the core
    // keyboard goes to every keyboard of the server, and every program is told of each.
    int typingKeyboard()
    {
        if (xtestKeyboard)
            return *xtestKeyboard;
        xtestKeyboard = XkbUseCoreKbd;
        int opcode = 0, event = 0, error = 0, major = 2, minor = 0;
        if (!XQueryExtension(display, "XInputExtension", &opcode, &event, &error) || XIQueryVersion(display, &major, &minor) != Success)
            return *xtestKeyboard;
        // The core keyboard is the master paired with the client's pointer; its XTest keyboard
        // is the slave attached to it.
        int pointer = 0;
        XIGetClientPointer(display, None, &pointer);
        int count = 0;
        XIDeviceInfo* devices = XIQueryDevice(display, XIAllDevices, &count);
        int core = -1;
        for (int i = 0; devices && i < count; ++i)
            if (devices[i].deviceid == pointer && devices[i].use == XIMasterPointer)
                core = devices[i].attachment;
        for (int i = 0; devices && i < count; ++i)
            if (devices[i].use == XISlaveKeyboard && devices[i].attachment == core && QByteArray(devices[i].name).contains("XTEST"))
                xtestKeyboard = devices[i].deviceid;
        if (devices)
            XIFreeDeviceInfo(devices);
        return *xtestKeyboard;
    }

    // The characters of `code`'s levels as borrowed now (NoSymbol: empty).
    std::array<KeySym, kLevels> levelsOf(KeyCode code) const
    {
        std::array<KeySym, kLevels> syms{};
        for (int level = 0; level < kLevels; ++level)
            syms[level] = borrowed.value(slotOf(code, level), NoSymbol);
        return syms;
    }

    // Finds the layout's third-level key (ISO_Level3_Shift, AltGr on most layouts) and its
    // modifier, kept only when the keymap has a four-level type to go with it.
    void findThirdLevel(XkbDescPtr xkb)
    {
        thirdKey = 0;
        thirdMask = 0;
        for (int code = xkb->min_key_code; code <= xkb->max_key_code && !thirdKey; ++code) {
            const unsigned mask = xkb->map->modmap ? xkb->map->modmap[code] : 0;
            const bool oneModifier = mask && !(mask & (mask - 1)) && !(mask & (ShiftMask | LockMask | ControlMask));
            if (XkbKeyNumSyms(xkb, code) > 0 && XkbKeySymsPtr(xkb, code)[0] == XK_ISO_Level3_Shift && oneModifier
                && fourLevelType(xkb, mask) >= 0) {
                thirdKey = KeyCode(code);
                thirdMask = mask;
            }
        }
    }

    // Maps each key code to its characters as borrowed now (none: empty). Every change makes
    // each program read the keymap again, and spare key codes lie scattered among the layout's
    // keys: all of them change in one XKB request over the range they span, the keys between
    // written back as the server has them.
    void remap(const QSet<KeyCode>& codes)
    {
        if (codes.isEmpty())
            return;
        if (const QSet<KeyCode> now = recorded | borrowedCodes(); now != recorded)
            writeRecord(now);
        const auto [first, last] = std::minmax_element(codes.cbegin(), codes.cend());
        XkbDescPtr xkb = XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask, typingKeyboard());
        if (!xkb) {
            remapCore(codes);
            if (borrowed.isEmpty())
                writeRecord({});
            return;
        }
        const int fourLevels = fourLevelType(xkb, thirdMask);
        XkbMapChangesRec record{};
        for (KeyCode code : codes) {
            const std::array<KeySym, kLevels> syms = levelsOf(code);
            int top = kLevels - 1;
            while (top >= 0 && syms[top] == NoSymbol)
                --top;
            // Alphabetic types: the key takes Caps Lock in, so no program changes the case of its
            // character; strokes invert Shift under Caps Lock as on letters.
            // The key goes empty first: Xlib resizes a key that has characters with its actions,
            // which this map lacks.
            int types[XkbNumKbdGroups] = {top <= 1 || fourLevels < 0 ? XkbAlphabeticIndex : fourLevels};
            XkbChangeTypesOfKey(xkb, code, 0, XkbGroup1Mask, types, &record);
            if (top >= 0) {
                XkbChangeTypesOfKey(xkb, code, 1, XkbGroup1Mask, types, &record);
                KeySym* out = XkbKeySymsPtr(xkb, code);
                const int width = XkbKeyGroupWidth(xkb, code, XkbGroup1Index);
                for (int level = 0; level < width; ++level)
                    out[level] = level < kLevels ? syms[level] : NoSymbol;
            }
        }
        record.changed = XkbKeySymsMask;
        record.first_key_sym = *first;
        record.num_key_syms = *last - *first + 1;
        XkbChangeMap(display, xkb, &record);
        XkbFreeKeyboard(xkb, 0, True);
        if (borrowed.isEmpty())
            writeRecord({});
        XSync(display, False); // programs see the new mapping before the keys
    }

    // The symbols' name of the typing keyboard's keymap: a layout loaded since replaced every
    // borrowed key code.
    Atom symbolsName()
    {
        Atom name = None;
        if (XkbDescPtr xkb = XkbAllocKeyboard()) {
            xkb->device_spec = typingKeyboard();
            if (XkbGetNames(display, XkbSymbolsNameMask, xkb) == Success && xkb->names)
                name = xkb->names->symbols;
            XkbFreeKeyboard(xkb, 0, True);
        }
        return name;
    }

    // What a crash would leave on the keymap is kept on the root window, where the next start
    // on this display finds it and which goes with the X server and its keymap: our process,
    // the layout and the borrowed key codes (whose own characters are none: only key codes with
    // no character at all are borrowed). Written before the keymap takes key codes, removed once
    // it has them all back.
    void writeRecord(const QSet<KeyCode>& codes)
    {
        recorded = codes;
        const Window root = DefaultRootWindow(display);
        if (codes.isEmpty()) {
            XDeleteProperty(display, root, recordAtom);
            return;
        }
        QList<long> data{long(::getpid()), long(symbolsName())};
        for (KeyCode code : codes)
            data.append(code);
        XChangeProperty(display, root, recordAtom, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()));
    }

    // Key codes that a program which ended mid-insertion left borrowed go back empty, unless it
    // still runs or another layout has been loaded since.
    void handBackLeftover()
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* bytes = nullptr;
        if (XGetWindowProperty(display, DefaultRootWindow(display), recordAtom, 0, 1024, False, XA_CARDINAL, &type, &format,
                               &count, &after, &bytes) != Success || !bytes)
            return;
        const auto* values = reinterpret_cast<const long*>(bytes);
        const QList<long> data(values, values + (format == 32 ? count : 0));
        XFree(bytes);
        if (data.size() >= 3 && ::kill(pid_t(data.at(0)), 0) == 0)
            return; // still in use
        QSet<KeyCode> codes;
        for (qsizetype i = 2; i < data.size(); ++i)
            if (data.at(i) >= 8 && data.at(i) <= 255)
                codes.insert(KeyCode(data.at(i)));
        if (!codes.isEmpty() && Atom(data.at(1)) == symbolsName()) {
            remap(codes); // nothing is borrowed here: each goes back empty
            log::info(QStringLiteral("typing: %1 key codes left borrowed by a program that ended were handed back").arg(codes.size()));
        }
        writeRecord({});
    }

    // Without XKB: one core request per run of neighbouring key codes.
    void remapCore(const QSet<KeyCode>& changed)
    {
        QList<KeyCode> codes(changed.cbegin(), changed.cend());
        std::sort(codes.begin(), codes.end());
        for (qsizetype start = 0; start < codes.size();) {
            qsizetype end = start + 1;
            while (end < codes.size() && codes.at(end) == codes.at(end - 1) + 1)
                ++end;
            QList<KeySym> syms((end - start) * 2, NoSymbol);
            for (qsizetype i = start; i < end; ++i) {
                const std::array<KeySym, kLevels> levels = levelsOf(codes.at(i));
                syms[(i - start) * 2] = levels[0];
                syms[(i - start) * 2 + 1] = levels[1] == NoSymbol ? levels[0] : levels[1];
            }
            XChangeKeyboardMapping(display, codes.at(start), 2, syms.data(), int(end - start));
            start = end;
        }
        XSync(display, False);
    }

    // The key codes with a borrowed place.
    QSet<KeyCode> borrowedCodes() const
    {
        QSet<KeyCode> codes;
        for (auto it = borrowed.cbegin(); it != borrowed.cend(); ++it)
            codes.insert(codeOf(it.key()));
        return codes;
    }

    // Every borrowed key code goes back empty; only when none is unread.
    void handBack()
    {
        if (borrowed.isEmpty() || !unread.isEmpty())
            return;
        const QSet<KeyCode> codes = borrowedCodes();
        borrowed.clear();
        remap(codes);
    }

    Window focusWindow()
    {
        Window focus = None;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        return focus;
    }

    // The top-level window of the program with the focus, when it answers pings.
    Window pingTarget()
    {
        Window w = focusWindow();
        for (int depth = 0; w != None && w != PointerRoot && depth < 32; ++depth) {
            Atom* protocols = nullptr;
            int count = 0;
            if (XGetWMProtocols(display, w, &protocols, &count)) {
                const bool pings = std::find(protocols, protocols + count, netWmPing) != protocols + count;
                XFree(protocols);
                return pings ? w : None;
            }
            Window root = None, parent = None, *children = nullptr;
            unsigned n = 0;
            if (!XQueryTree(display, w, &root, &parent, &children, &n))
                return None;
            if (children)
                XFree(children);
            if (parent == root)
                return None;
            w = parent;
        }
        return None;
    }

    void watchRoot(bool on)
    {
        if (on == watchingRoot)
            return;
        watchingRoot = on;
        // Toolkits answer to either mask.
        XSelectInput(display, DefaultRootWindow(display), on ? SubstructureNotifyMask | StructureNotifyMask : NoEventMask);
        if (!on) {
            XSync(display, False);
            while (XPending(display)) {
                XEvent ev;
                XNextEvent(display, &ev);
            }
        }
    }

    // Pings the program with the focus after the keys sent so far: its answer shows it has
    // read them. False when it cannot be asked.
    bool ping()
    {
        const Window target = pingTarget();
        if (target == None)
            return false;
        watchRoot(true); // before the ping: its answer goes to the root window
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = target;
        ev.xclient.message_type = wmProtocols;
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = long(netWmPing);
        ev.xclient.data.l[1] = CurrentTime;
        ev.xclient.data.l[2] = long(target);
        ev.xclient.data.l[3] = kPingMark;
        ev.xclient.data.l[4] = ++pingSerial;
        XSendEvent(display, target, False, NoEventMask, &ev);
        XFlush(display);
        pendingPing = pingSerial;
        pendingCovers = unread;
        return true;
    }

    // Waits for the answer to ping `serial`, until `deadline` (none: for as long as it takes)
    // or, when `yieldToJobs`, a job comes. True when it came.
    bool awaitPong(long serial, std::optional<Steady::time_point> deadline, bool yieldToJobs)
    {
        for (;;) {
            while (XPending(display)) {
                XEvent ev;
                XNextEvent(display, &ev);
                if (ev.type == ClientMessage && ev.xclient.message_type == wmProtocols
                    && ev.xclient.data.l[0] == long(netWmPing) && ev.xclient.data.l[3] == kPingMark
                    && ev.xclient.data.l[4] == serial) {
                    for (KeyCode code : std::as_const(pendingCovers))
                        unread.remove(code);
                    pendingCovers.clear();
                    pendingPing = 0;
                    watchRoot(false);
                    return true;
                }
            }
            if (yieldToJobs ? jobWaiting() : stoppingNow())
                return false;
            int timeout = -1;
            if (deadline) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Steady::now());
                if (left.count() <= 0)
                    return false;
                timeout = int(left.count()) + 1;
            }
            pollfd p[2] = {{ConnectionNumber(display), POLLIN, 0}, {wake.fd(), POLLIN, 0}};
            ::poll(p, 2, timeout);
            if (p[1].revents & POLLIN)
                drainWake();
        }
    }

    bool stoppingNow()
    {
        std::lock_guard guard(lock);
        return stopping;
    }

    // Waits until the program has read every key sent so far. False when it has not within
    // the limit.
    bool awaitRead()
    {
        if (ping())
            return awaitPong(pendingPing, Steady::now() + kReadLimit, false);
        // A program that cannot be asked gets a moment to read them.
        XSync(display, False);
        std::this_thread::sleep_for(kUnconfirmedRead);
        unread.clear();
        return true;
    }

    void sendStrokes(QList<Stroke>& strokes, KeyCode shift)
    {
        for (const Stroke& s : std::as_const(strokes)) {
            const bool third = (s.modifiers & 2) && thirdKey;
            const bool shifted = (s.modifiers & 1) && shift;
            if (third)
                XTestFakeKeyEvent(display, thirdKey, True, CurrentTime);
            if (shifted)
                XTestFakeKeyEvent(display, shift, True, CurrentTime);
            send(s.code, true);
            send(s.code, false);
            if (shifted)
                XTestFakeKeyEvent(display, shift, False, CurrentTime);
            if (third)
                XTestFakeKeyEvent(display, thirdKey, False, CurrentTime);
        }
        XSync(display, False);
        strokes.clear();
    }

    // Whether another client holds the keyboard by an active grab, asked on our own connection
    // as the grab watch asks: a grab request on a window never shown, answered "already grabbed"
    // or "not viewable", takes no grab.
    bool grabbedNow()
    {
        if (!probe)
            probe = XCreateWindow(display, DefaultRootWindow(display), -1, -1, 1, 1, 0, CopyFromParent, InputOnly, CopyFromParent, 0,
                                  nullptr);
        const int status = XGrabKeyboard(display, probe, False, GrabModeAsync, GrabModeAsync, CurrentTime);
        if (status == GrabSuccess)
            XUngrabKeyboard(display, CurrentTime);
        return status != GrabNotViewable && status != GrabSuccess;
    }

    // Sends a round's keys only while no other program holds the keyboard (a screen locker or a
    // password prompt would take them), after letting go of the keys held now (a modifier the
    // user holds would change what every key gives), with the server held from the last look to
    // the last key, so that no grab or held key falls among them. The grab watch tells the key
    // tap's own grabs from others'; it is asked again when our look finds one.
    bool sendRound(QList<Stroke>& strokes, KeyCode shift)
    {
        if (keyboardgrab::heldByOthersWhileTyping(false))
            return false;
        XGrabServer(display);
        if (grabbedNow()) {
            XUngrabServer(display);
            XFlush(display);
            if (keyboardgrab::heldByOthersWhileTyping(true))
                return false;
            XGrabServer(display);
        }
        releaseHeldKeys();
        sendStrokes(strokes, shift);
        XUngrabServer(display);
        XFlush(display);
        return true;
    }

    void type(const QString& text)
    {
        if (text.isEmpty())
            return;
        const QList<uint> units = text.toUcs4();
        const auto dropped = [&](const QString& why, qsizetype from) {
            log::warning(QStringLiteral("typing: %1; %2 of %3 characters were not typed").arg(why).arg(units.size() - from).arg(units.size()));
        };
        if (keyboardgrab::heldByOthersWhileTyping(false))
            return dropped(QStringLiteral("another program holds the keyboard"), 0);
        releaseHeldKeys();
        const Window target = focusWindow();

        int minCode = 0, maxCode = 0, per = 0;
        XDisplayKeycodes(display, &minCode, &maxCode);
        const int count = maxCode - minCode + 1;
        KeySym* map = XGetKeyboardMapping(display, KeyCode(minCode), count, &per);
        if (!map) {
            log::warning(QStringLiteral("typing: the keymap could not be read; nothing typed"));
            return;
        }
        XkbStateRec state{};
        XkbGetState(display, XkbUseCoreKbd, &state);
        const bool capsLocked = state.mods & LockMask;
        const KeyCode shift = modifierKey(XK_Shift_L);

        const QSet<KeyCode> ours = borrowedCodes();
        // The layout's own keys: with XKB, every level the key's type gives with Shift and the
        // third-level key in the state the keyboard is in; without it, the core keymap's first two.
        QHash<KeySym, std::pair<KeyCode, int>> layout;
        XkbDescPtr xkb = XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask | XkbModifierMapMask, typingKeyboard());
        if (xkb) {
            findThirdLevel(xkb);
            layout = layoutKeys(xkb, state.mods, state.group, thirdKey ? thirdMask : 0, ours);
            XkbFreeKeyboard(xkb, 0, True);
        } else {
            thirdKey = 0;
            thirdMask = 0;
            const int column = (state.group > 0 && per >= 4) ? 2 : 0;
            for (int level = 1; level >= 0; --level)
                for (int i = count - 1; i >= 0; --i)
                    if (column + level < per && !ours.contains(KeyCode(minCode + i)))
                        if (const KeySym sym = map[i * per + column + level]; sym != NoSymbol) {
                            KeySym lower = 0, upper = 0;
                            XConvertCase(sym, &lower, &upper);
                            layout.insert(sym, {KeyCode(minCode + i), (level ^ (capsLocked && lower != upper)) ? 1 : 0});
                        }
        }
        // The places on empty key codes to borrow, for characters the layout lacks: every level
        // of each that a Shift key and the third-level key reach (without XKB, the core keymap
        // carries two).
        QList<Slot> spare;
        int levels = 0;
        if (std::any_of(units.cbegin(), units.cend(), [&](uint u) { return !layout.contains(keysymFor(char32_t(u))); })) {
            levels = !shift ? 1 : thirdKey ? 4 : 2;
            for (int i = count - 1; i >= 0; --i) {
                const auto code = KeyCode(minCode + i);
                bool empty = true; // our own key codes count as empty: their free levels are spare
                for (int c = 0; c < per && empty && !ours.contains(code); ++c)
                    empty = map[i * per + c] == NoSymbol;
                for (int level = 0; level < levels && empty; ++level)
                    if (!borrowed.contains(slotOf(code, level)))
                        spare.append(slotOf(code, level));
            }
        }
        XFree(map);

        QSet<KeyCode> changes; // made before this round's keys go
        QSet<Slot> used;       // by this round's keys
        QList<Stroke> strokes;
        qsizetype sent = 0;    // characters whose keys have gone
        const auto flush = [&](qsizetype upTo) {
            remap(changes);
            changes.clear();
            if (!strokes.isEmpty() && !sendRound(strokes, shift)) {
                strokes.clear();
                used.clear();
                return false;
            }
            for (Slot slot : std::as_const(used))
                unread.insert(codeOf(slot));
            used.clear();
            sent = upTo;
            return true;
        };
        // A place for a character the layout lacks: one borrowed already, a spare one, or one
        // no key of this round uses on a key code whose earlier keys are read; only at the
        // levels this keymap reaches now; none when there is no such place.
        const auto borrow = [&](KeySym sym) -> std::optional<Slot> {
            std::optional<Slot> slot;
            for (auto it = borrowed.cbegin(); it != borrowed.cend() && !slot; ++it)
                if (it.value() == sym && levelOf(it.key()) < levels)
                    slot = it.key();
            if (!slot && !spare.isEmpty()) {
                slot = spare.takeFirst();
                borrowed.insert(*slot, sym);
                changes.insert(codeOf(*slot));
            }
            for (auto it = borrowed.begin(); it != borrowed.end() && !slot; ++it)
                if (!unread.contains(codeOf(it.key())) && !used.contains(it.key()) && levelOf(it.key()) < levels) {
                    it.value() = sym;
                    changes.insert(codeOf(it.key()));
                    slot = it.key();
                }
            if (slot)
                used.insert(*slot);
            return slot;
        };
        // Typing stops early: what is borrowed goes back once read.
        const auto stop = [&](const QString& why, qsizetype from) {
            dropped(why, from);
            if (unread.isEmpty() && !jobWaiting())
                handBack();
        };

        for (qsizetype i = 0; i < units.size(); ++i) {
            const KeySym sym = keysymFor(char32_t(units.at(i)));
            if (auto it = layout.constFind(sym); it != layout.constEnd()) {
                strokes.append(Stroke{it->first, it->second});
                continue;
            }
            std::optional<Slot> slot = borrow(sym);
            if (!slot) {
                // Every borrowed key code is taken by keys not yet read: send them, and go on
                // once the program has read them.
                if (!flush(i))
                    return stop(QStringLiteral("another program holds the keyboard"), sent);
                if (!awaitRead())
                    return dropped(QStringLiteral("the window did not read its keys within %1 s")
                                       .arg(std::chrono::duration_cast<std::chrono::seconds>(kReadLimit).count()),
                                   i);
                // The next round goes only where the first went.
                if (focusWindow() != target)
                    return stop(QStringLiteral("the focus moved to another window"), i);
                slot = borrow(sym);
            }
            if (!slot) {
                dropped(QStringLiteral("the keymap has no spare key code"), i);
                flush(i);
                return;
            }
            strokes.append(Stroke{codeOf(*slot), levelOf(*slot) ^ (capsLocked ? 1 : 0)});
        }
        if (!flush(units.size()))
            return stop(QStringLiteral("another program holds the keyboard"), sent);
        // Borrowed key codes go back once the program has read their keys (in the idle
        // loop), unless more typing follows at once.
        if (!unread.isEmpty() && !ping()) {
            XSync(display, False);
            std::this_thread::sleep_for(kUnconfirmedRead);
            unread.clear();
        }
        if (unread.isEmpty() && !jobWaiting())
            handBack();
    }

    void press(const PressJob& job)
    {
        releaseHeldKeys();
        QList<KeyCode> mods;
        const std::pair<std::uint8_t, KeySym> table[] = {
            {4, XK_Control_L}, {2, XK_Alt_L}, {8, XK_Shift_L}, {1, XK_Super_L}};
        for (const auto& [bit, sym] : table)
            if ((job.modifiers & bit) && modifierKey(sym))
                mods.append(modifierKey(sym));
        for (KeyCode m : mods)
            XTestFakeKeyEvent(display, m, True, CurrentTime);
        for (int i = 0; i < job.count; ++i) {
            send(job.code, true);
            send(job.code, false);
        }
        for (auto it = mods.rbegin(); it != mods.rend(); ++it)
            XTestFakeKeyEvent(display, *it, False, CurrentTime);
        XSync(display, False);
    }
};

XTestKeySynth::XTestKeySynth(InjectedKeys& injected) : d(std::make_unique<Impl>(injected)) {}

XTestKeySynth::~XTestKeySynth() = default;

bool XTestKeySynth::available() { return d->open(); }

void XTestKeySynth::typeText(const QString& text)
{
    if (d->open() && !text.isEmpty())
        d->post(TypeJob{text});
}

void XTestKeySynth::pressKey(std::uint16_t macKeyCode, std::uint8_t modifiers, int count)
{
    if (!d->open() || count < 1)
        return;
    if (const auto code = x11KeyCodeFromMac(macKeyCode))
        d->post(PressJob{KeyCode(*code), modifiers, count});
}

void XTestKeySynth::afterSent(std::function<void()> done)
{
    if (d->open())
        d->post(SentJob{std::move(done)});
    else
        QMetaObject::invokeMethod(&d->context, std::move(done), Qt::QueuedConnection);
}

} // namespace tq
