// Typed text in scripts the layout lacks, more of its characters than the keymap has spare key
// codes, arrives exactly in programs of every toolkit: GTK 3 and 4 (answer pings to the root
// window's substructure listeners), Qt 5 (to its structure listeners), Java (no pings at all)
// and the browsers, which read the keymap's four levels each their own way; the layout's own
// accented letters and digits with Caps Lock on arrive as they are, each toolkit applying Caps
// Lock its own way.

#include "DesktopSupport.h"

#include "input/TextInjector.h"
#include "platform/Platform.h"
#include "platform/x11/KeySynth.h"
#include "support/FieldReading.h"
#include "support/Wait.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tq {
namespace {

struct Program {
    const char* name;
    QStringList command; // %1: a folder of the test's own
    const char* title;
    bool pageLoads = false; // its field takes the focus once the page has loaded, after the window shows
    const char* layout = nullptr; // typed in this layout with Caps Lock on
};

const QString kText = QStringLiteral("Note 我们明天下午三点在图书馆门口见面，然后一起去吃晚饭好吗？ naïve Привет друзья, "
                                     "שלום לכולם, สวัสดีครับ เพื่อน, Καλημέρα φίλε μου");
// The layout's own accented letters and digits among borrowed ones (French, German, Czech). It
// starts with a digit: KWrite reads the first key after it starts as if Caps Lock were off.
const QString kLayoutText = QStringLiteral("2024 Note été à ça, où ß ÄÖÜ ěščř ĚŠ naïve 中文 Привет");

const char* kSwing = R"(import javax.swing.*;
public class Area { public static void main(String[] a) { SwingUtilities.invokeLater(() -> {
  JFrame f = new JFrame("Swing area"); JTextArea t = new JTextArea(6, 60); f.add(t); f.pack();
  f.setDefaultCloseOperation(JFrame.EXIT_ON_CLOSE); f.setVisible(true); t.requestFocusInWindow(); }); } })";

const char* kPage = "<title>TQ area</title><textarea autofocus></textarea>";

class TypingPrograms : public ::testing::TestWithParam<Program> {};

void PrintTo(const Program& p, std::ostream* os) { *os << p.name; }

} // namespace

TEST_P(TypingPrograms, TextTheLayoutLacksArrivesExactly)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the desktop session";
    const Program program = GetParam();
    QTemporaryDir dir;
    QFile source(dir.filePath("Area.java"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly) && source.write(kSwing) > 0);
    source.close();
    QFile page(dir.filePath("area.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly) && page.write(kPage) > 0);
    page.close();
    QStringList command;
    for (const QString& part : program.command)
        command.append(part.arg(dir.path()));

    // The program starts with the layout and Caps Lock in place, as a user's does.
    if (program.layout) {
        desktop::run("setxkbmap", {program.layout});
        desktop::run("xdotool", {"key", "Caps_Lock"});
    }
    const auto usLayout = qScopeGuard([&] {
        if (program.layout) {
            desktop::run("xdotool", {"key", "Caps_Lock"});
            desktop::run("setxkbmap", {"us"});
        }
    });
    const QString text = program.layout ? kLayoutText : kText;
    QProcess app;
    app.start(command.takeFirst(), command);
    QString window;
    ASSERT_TRUE(testwait::waitFor([&] { return !(window = desktoptest::visibleWindows(0, program.title).value(0)).isEmpty(); },
                                  60000))
        << program.name << " showed no window";
    ASSERT_TRUE(desktoptest::activate(window)) << desktoptest::describeWindow(window);
    if (program.pageLoads) {
        ASSERT_TRUE(testwait::waitFor([&] { return desktoptest::readField(app.processId()).ok; }, testwait::kPatience))
            << program.name << ": its field never had the focus";
    }

    SystemPlatform platform;
    TextInjector injector(platform.keySynth(), platform.clipboard(), platform.clock());
    injector.type(text);
    bool sent = false;
    platform.keySynth().afterSent([&] { sent = true; });
    ASSERT_TRUE(testwait::waitFor([&] { return sent; }, testwait::kPatience));

    // Read back by copying it all, behind the typed keys: the one way every one of these
    // programs gives its text.
    QString copied;
    EXPECT_TRUE(testwait::waitFor(
        [&] {
            desktop::run("xdotool", {"key", "ctrl+a", "ctrl+c"});
            return testwait::waitFor([&] { return (copied = QGuiApplication::clipboard()->text()) == text; }, 1000);
        },
        testwait::kPatience))
        << program.name << ": \"" << copied.toStdString() << "\"";
    // Asked to end, so a browser ends its helper processes before its profile is removed.
    app.terminate();
    if (!app.waitForFinished(10000)) {
        app.kill();
        app.waitForFinished();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, TypingPrograms,
    ::testing::Values(Program{"gedit", {"gedit", "--new-window", "%1/notes.txt"}, "notes.txt"},
                      Program{"kwrite", {"kwrite", "%1/notes.txt"}, "notes.txt"},
                      Program{"swing", {"java", "%1/Area.java"}, "^Swing area$"},
                      Program{"gtk4", {"gnome-text-editor", "--standalone", "%1/notes.txt"}, "notes"},
                      Program{"chromium",
                              {"chromium", "--no-sandbox", "--no-first-run", "--disable-gpu", "--user-data-dir=%1/profile",
                               "file://%1/area.html"},
                              "TQ area", true},
                      Program{"firefox", {"firefox-esr", "--no-remote", "--new-instance", "--profile", "%1", "file://%1/area.html"},
                              "TQ area", true},
                      Program{"kwrite_fr_caps", {"kwrite", "%1/notes.txt"}, "notes.txt", false, "fr"},
                      Program{"gtk4_de_caps", {"gnome-text-editor", "--standalone", "%1/notes.txt"}, "notes", false, "de"},
                      Program{"chromium_cz_caps",
                              {"chromium", "--no-sandbox", "--no-first-run", "--disable-gpu", "--user-data-dir=%1/profile",
                               "file://%1/area.html"},
                              "TQ area", true, "cz"},
                      Program{"firefox_fr_caps",
                              {"firefox-esr", "--no-remote", "--new-instance", "--profile", "%1", "file://%1/area.html"}, "TQ area",
                              true, "fr"}),
    [](const ::testing::TestParamInfo<Program>& info) { return std::string(info.param.name); });

} // namespace tq
