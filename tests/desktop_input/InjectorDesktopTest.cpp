#include "DesktopSupport.h"
#include "support/ChildRole.h"
#include "support/FieldReading.h"

#include "input/TextInjector.h"
#include "platform/Platform.h"
#include "platform/x11/KeySynth.h"
#include "support/Wait.h"

#include <QBuffer>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <signal.h>

#include <algorithm>
#include <iostream>

namespace tq {
namespace {

QByteArray samplePng()
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Helper processes of the paste test: one owns the clipboard (text and a PNG) like the user's
// application, one prints the clipboard's text and the digest of its PNG.
const testing::RegisterChildRole ownerRole("clipboard-own", [] {
    auto* data = new QMimeData;
    data->setText("what the user copied");
    data->setData("image/png", samplePng());
    QGuiApplication::clipboard()->setMimeData(data);
    std::cout << "ready" << std::endl;
    QTest::qWait(20000);
    return 0;
});

const testing::RegisterChildRole readerRole("clipboard-read", [] {
    QTest::qWait(200);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    std::cout << "text=" << data->text().toStdString() << std::endl;
    std::cout << "png=" << QCryptographicHash::hash(data->data("image/png"), QCryptographicHash::Sha256).toHex().toStdString()
              << std::endl;
    return 0;
});

QProcess* startHelper(const QString& role)
{
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TQ_TEST_CHILD", role);
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(), {});
    return p;
}

TEST(InjectorDesktop, TypedTextArrivesExactly)
{
    desktop::ZenityEntry field("TQ typing");
    ASSERT_TRUE(field.ready()) << field.problem();
    SystemPlatform platform;
    TextInjector injector(platform.keySynth(), platform.clipboard(), platform.clock());
    const auto shows = [&](const QString& text) {
        return QTest::qWaitFor([&] { return desktoptest::readField(field.pid()).text == text; }, testwait::kPatience);
    };
    injector.type(QStringLiteral("héllo wörld 😀"));
    EXPECT_TRUE(shows(QStringLiteral("héllo wörld 😀"))) << desktoptest::readField(field.pid()).text.toStdString();
    injector.deleteBackward(2);
    injector.type(QStringLiteral("😀!"));
    EXPECT_TRUE(shows(QStringLiteral("héllo wörld😀!"))) << desktoptest::readField(field.pid()).text.toStdString();
    EXPECT_EQ(field.finish(), QStringLiteral("héllo wörld😀!"));
}

// The layout in use for as long as it lives, then the one the session starts with.
struct Layout {
    explicit Layout(const QString& name) { desktop::run("setxkbmap", {name}); }
    ~Layout() { desktop::run("setxkbmap", {"us"}); }
};

// Caps Lock changes the case of no character, in any layout: borrowed ones keep theirs, and the
// layout's own keys are pressed as their types say (French digits and accented letters, German
// ß, Polish and Czech letters of the third level and the digit row).
TEST(InjectorDesktop, CapsLockChangesNoCharacter)
{
    const std::pair<const char*, QString> rows[] = {
        {"us", QStringLiteral("Hello łódź ŁÓDŹ αβγ ΑΒΓ 中文 ñÑ")},
        {"fr", QStringLiteral(" été à ça, où 2024 ÉÀÇ azqw")},
        {"de", QStringLiteral("Straße ẞ äöü ÄÖÜ @€ 2024 yz")},
        {"pl", QStringLiteral("Zażółć gęślą jaźń ĄĘŚ 2024")},
        {"cz", QStringLiteral("Příliš ěščřžýáíé ĚŠČŘ 2024")},
    };
    for (const auto& [name, text] : rows)
        for (const bool capsLock : {true, false}) {
            SCOPED_TRACE(std::string(name) + (capsLock ? " with Caps Lock" : ""));
            const Layout layout(name);
            desktop::ZenityEntry field("TQ caps lock");
            ASSERT_TRUE(field.ready()) << field.problem();
            if (capsLock)
                desktop::run("xdotool", {"key", "Caps_Lock"});
            SystemPlatform platform;
            TextInjector injector(platform.keySynth(), platform.clipboard(), platform.clock());
            injector.type(text);
            EXPECT_TRUE(QTest::qWaitFor([&] { return desktoptest::readField(field.pid()).text == text; }, 10000))
                << desktoptest::readField(field.pid()).text.toStdString();
            if (capsLock)
                desktop::run("xdotool", {"key", "Caps_Lock"});
            EXPECT_EQ(field.finish(), text);
        }
}

TEST(InjectorDesktop, HeldModifiersDoNotMixIntoTypedKeys)
{
    desktop::ZenityEntry field("TQ held modifiers");
    ASSERT_TRUE(field.ready()) << field.problem();
    desktop::run("xdotool", {"type", "start "});
    desktop::run("xdotool", {"keydown", "ctrl"}); // the user still holds Ctrl after a shortcut
    SystemPlatform platform;
    TextInjector injector(platform.keySynth(), platform.clipboard(), platform.clock());
    injector.type("ab");
    desktop::settle(200);
    desktop::run("xdotool", {"keyup", "ctrl"});
    EXPECT_EQ(field.finish(), "start ab");
}

// Characters the layout lacks, more of them than the keymap has spare key codes.
QString lackedText(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(0x4E00 + 7 * i);
    return text;
}

// Keymap changes every client is told of, counted on a connection of its own.
class KeymapChanges {
public:
    KeymapChanges() : conn_(xcb_connect(nullptr, nullptr)) {}
    ~KeymapChanges() { xcb_disconnect(conn_); }
    int count()
    {
        std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
        while (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) {
            seen_ += (e->response_type & 0x7f) == XCB_MAPPING_NOTIFY;
            std::free(e);
        }
        return seen_;
    }
    // Key codes with no symbol at all: the ones typing may borrow.
    int spare()
    {
        const QList<xcb_keysym_t> syms = keymap();
        const int per = int(syms.size()) / codes();
        int empty = 0;
        for (int k = 0; k < codes(); ++k)
            empty += std::all_of(syms.begin() + k * per, syms.begin() + (k + 1) * per, [](xcb_keysym_t s) { return s == 0; });
        return empty;
    }
    // The core keymap's symbols, all of them.
    QList<xcb_keysym_t> keymap()
    {
        const xcb_setup_t* setup = xcb_get_setup(conn_);
        auto* r = xcb_get_keyboard_mapping_reply(conn_, xcb_get_keyboard_mapping(conn_, setup->min_keycode, codes()), nullptr);
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(r);
        QList<xcb_keysym_t> all(syms, syms + xcb_get_keyboard_mapping_keysyms_length(r));
        std::free(r);
        return all;
    }

private:
    int codes() const { return xcb_get_setup(conn_)->max_keycode - xcb_get_setup(conn_)->min_keycode + 1; }
    xcb_connection_t* conn_;
    int seen_ = 0;
};

TEST(InjectorDesktop, RoundsChangeTheKeymapOnceAndStayInTheirWindow)
{
    desktop::ZenityEntry other("TQ rounds elsewhere");
    desktop::ZenityEntry field("TQ rounds");
    ASSERT_TRUE(field.ready() && other.ready()) << field.problem() << other.problem();
    SystemPlatform platform;
    TextInjector injector(platform.keySynth(), platform.clipboard(), platform.clock());
    KeymapChanges changes;
    const int places = 4 * changes.spare(); // each with Shift, the third-level key or both
    ASSERT_GT(places, 0);
    const auto typed = [&](const QString& text) {
        bool sent = false;
        injector.type(text);
        platform.keySynth().afterSent([&] { sent = true; });
        return QTest::qWaitFor([&] { return sent; }, testwait::kPatience);
    };

    // Every round maps its key codes in one change, and they all go back in one. Each change is
    // told once for each keyboard device; one more may come as the typing device changes.
    const QString text = lackedText(3 * places + 1);
    const int before = changes.count();
    ASSERT_TRUE(typed(text));
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktoptest::readField(field.pid()).text == text; }, testwait::kPatience));
    const int rounds = (text.size() + places - 1) / places;
    desktop::settle(300);
    EXPECT_LE(changes.count() - before, 3 * (rounds + 1)) << "keymap changes for " << rounds << " rounds";

    // The field's program reads nothing for a while and the user moves on to another window:
    // the rounds after the first go nowhere.
    desktop::run("xdotool", {"key", "ctrl+a", "BackSpace"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktoptest::readField(field.pid()).text.isEmpty(); }, testwait::kPatience));
    ::kill(pid_t(field.pid()), SIGSTOP);
    injector.type(text);
    desktop::settle(300);
    ASSERT_TRUE(desktoptest::activate(other.window()));
    ::kill(pid_t(field.pid()), SIGCONT);
    bool sent = false;
    platform.keySynth().afterSent([&] { sent = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent; }, testwait::kPatience));
    desktop::settle(300);
    EXPECT_EQ(other.finish(), QString());
    const QString arrived = desktoptest::readField(field.pid()).text;
    EXPECT_TRUE(text.startsWith(arrived) && arrived.size() < text.size()) << arrived.size() << " of " << text.size();
}

// The window manager of this display; 0 when none is found.
qint64 windowManager()
{
    const QByteArray display = "DISPLAY=" + qgetenv("DISPLAY");
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(entry));
        QFile environ(QStringLiteral("/proc/%1/environ").arg(entry));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "openbox" && environ.open(QIODevice::ReadOnly)
            && environ.readAll().split('\0').contains(display))
            return entry.toLongLong();
    }
    return 0;
}

// A long insertion of characters the layout lacks changes the keymap, which every program reads
// again, as few times as it can; the window manager's processor time and a click's wait for the
// focus are printed beside a Latin insertion's.
TEST(InjectorDesktop, ALongInsertionTheLayoutLacksLeavesTheDesktopResponsive)
{
    desktop::ZenityEntry other("TQ click target");
    desktop::ZenityEntry field("TQ long insertion");
    ASSERT_TRUE(field.ready() && other.ready()) << field.problem() << other.problem();
    const qint64 wm = windowManager();
    ASSERT_NE(wm, 0);
    SystemPlatform platform;
    TextInjector injector(platform.keySynth(), platform.clipboard(), platform.clock());
    // Focus goes by clicks, as a user's would: after one the window manager may refuse an activation
    // that carries no time.
    desktop::run("xdotool", {"windowmove", "--sync", other.window(), "40", "40"});
    desktop::run("xdotool", {"windowmove", "--sync", field.window(), "800", "500"});
    const auto click = [&](const QString& window) {
        // Above the dialog's buttons: a press on them would end it.
        const QRect place = desktoptest::windowGeometry(window);
        const QPoint at(place.center().x(), place.top() + place.height() / 4);
        desktop::run("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    };
    struct Cost {
        double cpu = 0;
        qint64 clickMs = 0;
        int changes = 0; // keymap changes told to every program
    };
    const auto insert = [&](const QString& text) {
        Cost cost;
        KeymapChanges changes;
        const int changesBefore = changes.count();
        click(field.window());
        EXPECT_TRUE(QTest::qWaitFor([&] { return desktop::focusedWindow() == field.window(); }, testwait::kPatience));
        desktop::run("xdotool", {"key", "ctrl+a", "BackSpace"});
        const double before = desktoptest::cpuSeconds(wm);
        bool sent = false;
        injector.type(text);
        platform.keySynth().afterSent([&] { sent = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return sent; }, testwait::kPatience));
        EXPECT_TRUE(QTest::qWaitFor([&] { return desktoptest::readField(field.pid()).text == text; }, testwait::kPatience));
        QElapsedTimer clock;
        clock.start();
        click(other.window());
        EXPECT_TRUE(QTest::qWaitFor([&] { return desktop::focusedWindow() == other.window(); }, testwait::kPatience));
        cost.clickMs = clock.elapsed();
        desktop::settle(300);
        cost.cpu = desktoptest::cpuSeconds(wm) - before;
        cost.changes = changes.count() - changesBefore;
        return cost;
    };
    QString latin;
    for (int i = 0; i < 200; ++i)
        latin += QChar('a' + i % 26);
    const Cost forLatin = insert(latin);
    const Cost lacked = insert(lackedText(200));
    std::cerr << "latin: window manager " << forLatin.cpu << " s, click " << forLatin.clickMs << " ms, " << forLatin.changes
              << " keymap changes; lacked: " << lacked.cpu << " s, click " << lacked.clickMs << " ms, " << lacked.changes << std::endl;
    // Every program reads the keymap again at each change, the window manager among them: each
    // spare key code carries four characters, every round reuses all four once its keys are
    // read, the rounds change the keymap of the typing keyboard alone once each and hand it
    // back once (a change on the core keyboard is told once per keyboard: 36 and more here with
    // one character per key code). Two more may come as the typing device changes.
    KeymapChanges keymap;
    const int rounds = (200 + 4 * keymap.spare() - 1) / (4 * keymap.spare());
    EXPECT_LE(lacked.changes, rounds + 1 + 2);
}

// A long insertion in rounds, typed into a field; each case acts on the desktop while it runs.
class Rounds {
public:
    Rounds() : field_("TQ rounds"), injector_(platform_.keySynth(), platform_.clipboard(), platform_.clock()) {}
    bool ready() const { return field_.ready(); }
    desktop::ZenityEntry& field() { return field_; }
    void type(const QString& text)
    {
        sent_ = false;
        injector_.type(text);
        platform_.keySynth().afterSent([this] { sent_ = true; });
    }
    bool sent() { return QTest::qWaitFor([&] { return sent_; }, testwait::kPatience); }
    QString text() { return desktoptest::readField(field_.pid()).text; }

private:
    desktop::ZenityEntry field_;
    SystemPlatform platform_;
    TextInjector injector_;
    bool sent_ = false;
};

// A screen locker grabs the keyboard on the root window while rounds run, the focus unchanged:
// it gets no key, and the field keeps what came before.
TEST(InjectorDesktop, ALockerThatGrabsBetweenRoundsGetsNoKey)
{
    for (const int afterMs : {100, 200, 300}) {
        SCOPED_TRACE(afterMs);
        Rounds rounds;
        ASSERT_TRUE(rounds.ready()) << rounds.field().problem();
        xcb_connection_t* locker = xcb_connect(nullptr, nullptr);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(locker)).data->root;
        const QString text = lackedText(200);
        rounds.type(text);
        QTest::qWait(afterMs); // the locker's moment, not a wait for a state
        auto* grab = xcb_grab_keyboard_reply(
            locker, xcb_grab_keyboard(locker, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
        ASSERT_TRUE(grab && grab->status == XCB_GRAB_STATUS_SUCCESS);
        std::free(grab);
        ASSERT_TRUE(rounds.sent());
        desktop::settle(300);
        int keys = 0;
        while (xcb_generic_event_t* e = xcb_poll_for_event(locker)) {
            keys += (e->response_type & 0x7f) == XCB_KEY_PRESS;
            std::free(e);
        }
        EXPECT_EQ(keys, 0);
        const QString arrived = rounds.text();
        EXPECT_TRUE(text.startsWith(arrived)) << arrived.size() << " of " << text.size();
        xcb_disconnect(locker);
    }
}

// A borrowed key code takes more characters while the field's program is busy and has not read
// the first: it grows from two levels to four (this crashed the typing thread).
TEST(InjectorDesktop, ABorrowedKeyCodeGrowsWhileItsFirstCharacterIsUnread)
{
    Rounds rounds;
    ASSERT_TRUE(rounds.ready()) << rounds.field().problem();
    ::kill(pid_t(rounds.field().pid()), SIGSTOP);
    rounds.type(QStringLiteral("中"));
    ASSERT_TRUE(rounds.sent());
    rounds.type(QStringLiteral("文字"));
    ASSERT_TRUE(rounds.sent());
    ::kill(pid_t(rounds.field().pid()), SIGCONT);
    EXPECT_EQ(rounds.field().finish(), QStringLiteral("中文字"));
}

// The user holds AltGr (for the next "@") or Shift while the rounds run: every character exact.
TEST(InjectorDesktop, ModifiersHeldWhileRoundsRunChangeNoCharacter)
{
    const Layout layout("de");
    for (const char* key : {"ISO_Level3_Shift", "Shift_R"}) {
        SCOPED_TRACE(key);
        Rounds rounds;
        ASSERT_TRUE(rounds.ready()) << rounds.field().problem();
        KeymapChanges changes;
        const int before = changes.count();
        const QString text = lackedText(200);
        ::kill(pid_t(rounds.field().pid()), SIGSTOP); // the rounds after the first wait for it
        rounds.type(text);
        ASSERT_TRUE(QTest::qWaitFor([&] { return changes.count() > before; }, testwait::kPatience));
        desktop::run("xdotool", {"keydown", key});
        ::kill(pid_t(rounds.field().pid()), SIGCONT);
        EXPECT_TRUE(rounds.sent());
        EXPECT_TRUE(QTest::qWaitFor([&] { return rounds.text().size() >= text.size(); }, testwait::kPatience));
        desktop::run("xdotool", {"keyup", key});
        EXPECT_EQ(rounds.field().finish(), text);
    }
}

const testing::RegisterChildRole typistRole("type-lacked", [] {
    SystemPlatform platform;
    TextInjector injector(platform.keySynth(), platform.clipboard(), platform.clock());
    injector.type(lackedText(200));
    QTest::qWait(60000);
    return 0;
});

// A program killed in the middle of an insertion leaves characters on the keymap; the next
// start hands them back.
TEST(InjectorDesktop, KeysAProgramLeftBorrowedGoBackAtTheNextStart)
{
    desktop::ZenityEntry field("TQ killed typist");
    ASSERT_TRUE(field.ready()) << field.problem();
    KeymapChanges keys;
    const QList<xcb_keysym_t> before = keys.keymap();
    ::kill(pid_t(field.pid()), SIGSTOP); // the first round stays unread
    std::unique_ptr<QProcess> typist(startHelper("type-lacked"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return keys.keymap() != before; }, testwait::kPatience));
    typist->kill();
    ASSERT_TRUE(typist->waitForFinished(5000));
    ::kill(pid_t(field.pid()), SIGCONT);
    ASSERT_NE(keys.keymap(), before);

    SystemPlatform platform;
    ASSERT_TRUE(platform.keySynth().available());
    EXPECT_TRUE(QTest::qWaitFor([&] { return keys.keymap() == before; }, 5000));
    field.finish();
}

TEST(InjectorDesktop, PasteArrivesAndTheClipboardComesBack)
{
    std::unique_ptr<QProcess> owner(startHelper("clipboard-own"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return owner->readAllStandardOutput().contains("ready"); }, testwait::kPatience));
    desktop::settle(200);

    desktop::ZenityEntry field("TQ paste");
    ASSERT_TRUE(field.ready()) << field.problem();
    SystemPlatform platform;
    TextInjector injector(platform.keySynth(), platform.clipboard(), platform.clock());
    injector.paste(QStringLiteral("pasted wörds"));
    EXPECT_TRUE(injector.restorePending());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !injector.restorePending(); }, testwait::kPatience));
    EXPECT_EQ(field.finish(), QStringLiteral("pasted wörds"));

    std::unique_ptr<QProcess> reader(startHelper("clipboard-read"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader->state() == QProcess::NotRunning; }, testwait::kPatience));
    const QString out = QString::fromUtf8(reader->readAllStandardOutput());
    EXPECT_TRUE(out.contains("text=what the user copied")) << out.toStdString();
    const QString png = QCryptographicHash::hash(samplePng(), QCryptographicHash::Sha256).toHex();
    EXPECT_TRUE(out.contains("png=" + png)) << out.toStdString();
    owner->kill();
    owner->waitForFinished(2000);
}

} // namespace
} // namespace tq
