// The real program in the editors people type in, the caret at the end of a line with another
// line below: KWrite (its character boxes have no height), Kate (it says its document list's cell
// is focused while its text view takes the keys), a Java Swing text area (its line
// break's box covers the row and the next), gedit and GNOME Text Editor (GTK 4: its rectangles
// are in its window's coordinates). "Hello " typed, the ghost drawn where
// the editor draws its caret (found in the screenshot), Tab and the key above Tab insert it.

#include "CaretPixels.h"
#include "RealProgram.h"

#include "platform/x11/Screen.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>

namespace tq {

using namespace realprogram;
using desktoptest::fieldOnScreen;

namespace {

const QString kBelow = QStringLiteral("\nBelow the line");

const char* const kSwingArea = R"(import javax.swing.*;

public class LineEndArea {
    public static void main(String[] args) throws Exception {
        SwingUtilities.invokeAndWait(() -> {
            JFrame frame = new JFrame("Swing area");
            JTextArea area = new JTextArea(args[0], 8, 40);
            area.getCaret().setBlinkRate(0);
            area.setCaretPosition(0);
            frame.add(new JScrollPane(area));
            frame.pack();
            frame.setDefaultCloseOperation(JFrame.EXIT_ON_CLOSE);
            frame.setVisible(true);
            area.requestFocusInWindow();
        });
    }
}
)";

const char* const kAtkWrapperJar = "/usr/share/java/java-atk-wrapper.jar";

enum class Editor { kwrite, kate, swing, gedit, textEditor };

std::string editorName(Editor e)
{
    switch (e) {
    case Editor::kwrite:
        return "KWrite";
    case Editor::kate:
        return "Kate";
    case Editor::swing:
        return "Swing";
    case Editor::gedit:
        return "gedit";
    case Editor::textEditor:
        return "TextEditor";
    }
    return {};
}

// The typed text's ink and the ghost's on the ghost's row, for an editor whose thin caret is no
// taller than its letters (GNOME Text Editor's): where each ends and begins, and their baselines.
struct RowInk {
    int typedRight = -1, typedBaseline = -1, ghostLeft = -1, ghostBaseline = -1;
};
RowInk rowInk(const QImage& shot, const QRect& field, const QRect& ghost)
{
    RowInk ink;
    const QRect row = QRect(field.left(), ghost.top(), ghost.left() - field.left(), ghost.height()) & shot.rect();
    for (int x = row.left(); x <= row.right(); ++x)
        for (int y = row.top(); y <= row.bottom(); ++y)
            if (qGray(shot.pixel(x, y)) < 100) {
                ink.typedRight = std::max(ink.typedRight, x);
                ink.typedBaseline = std::max(ink.typedBaseline, y);
            }
    const QRect inGhost = (ghost & shot.rect()).adjusted(0, 0, -ghost.width() / 2, 0);
    for (int x = inGhost.left(); x <= inGhost.right(); ++x)
        for (int y = inGhost.top(); y <= inGhost.bottom(); ++y) {
            const QRgb p = shot.pixel(x, y);
            if (qGray(p) >= 100 && qGray(p) <= 200 && std::abs(qRed(p) - qBlue(p)) < 20) {
                if (ink.ghostLeft < 0)
                    ink.ghostLeft = x;
                if (x > ink.ghostLeft + 3) // the caret may stand in the first columns
                    ink.ghostBaseline = std::max(ink.ghostBaseline, y);
            }
        }
    return ink;
}

class LineEnd : public ::testing::TestWithParam<Editor> {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs the desktop session";
        ASSERT_TRUE(compositor.ready());
        ASSERT_TRUE(dir.isValid());
    }

    void TearDown() override
    {
        if (editor.state() != QProcess::NotRunning) {
            editor.kill();
            editor.waitForFinished(5000);
        }
    }

    // Starts the editor on "\nBelow the line", the caret at its start; its window title.
    std::optional<QString> startEditor()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        env.insert("GDK_BACKEND", "x11");
        QFile file(dir.filePath("line-end.txt"));
        if (!file.open(QIODevice::WriteOnly))
            return std::nullopt;
        file.write(kBelow.toUtf8() + "\n");
        file.close();
        editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        switch (GetParam()) {
        case Editor::kwrite:
            if (QStandardPaths::findExecutable("kwrite").isEmpty())
                return std::nullopt;
            env.insert("QT_ACCESSIBILITY", "1");
            env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
            editor.setProcessEnvironment(env);
            editor.start("kwrite", {file.fileName()});
            return QStringLiteral("line-end.txt");
        case Editor::kate:
            if (QStandardPaths::findExecutable("kate").isEmpty())
                return std::nullopt;
            env.insert("QT_ACCESSIBILITY", "1");
            env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
            editor.setProcessEnvironment(env);
            editor.start("kate", {"--new", file.fileName()});
            return QStringLiteral("line-end.txt");
        case Editor::gedit:
            if (QStandardPaths::findExecutable("gedit").isEmpty())
                return std::nullopt;
            editor.setProcessEnvironment(env);
            editor.start("gedit", {"--standalone", file.fileName()});
            return QStringLiteral("line-end.txt");
        case Editor::textEditor:
            if (QStandardPaths::findExecutable("gnome-text-editor").isEmpty())
                return std::nullopt;
            editor.setProcessEnvironment(env);
            editor.start("gnome-text-editor", {"--standalone", "--ignore-session", file.fileName()});
            return QStringLiteral("line-end");
        case Editor::swing: {
            if (QStandardPaths::findExecutable("javac").isEmpty() || !QFile::exists(kAtkWrapperJar))
                return std::nullopt;
            QFile source(dir.filePath("LineEndArea.java"));
            if (!source.open(QIODevice::WriteOnly))
                return std::nullopt;
            source.write(kSwingArea);
            source.close();
            QProcess javac;
            javac.setProcessChannelMode(QProcess::ForwardedChannels);
            javac.start("javac", {"-d", dir.path(), source.fileName()});
            if (!javac.waitForFinished(60000) || javac.exitCode() != 0)
                return std::nullopt;
            editor.setProcessEnvironment(env);
            editor.start("java", {"-cp", dir.path() + ":" + kAtkWrapperJar,
                                  "-Djavax.accessibility.assistive_technologies=org.GNOME.Accessibility.AtkWrapper", "LineEndArea",
                                  kBelow});
            return QStringLiteral("Swing area");
        }
        }
        return std::nullopt;
    }

    std::string shot(const char* stem) const { return "line-end-" + editorName(GetParam()) + "-" + stem + ".png"; }
    QString text() { return readField(editor.processId()).text; }

    Compositor compositor{false};
    Program program{" world is wide"};
    QTemporaryDir dir;
    QProcess editor;
};

} // namespace

TEST_P(LineEnd, GhostAtTheDrawnCaretThenTabAndTheKeyAboveTabInsertIt)
{
    if (GetParam() == Editor::kate) // a code editor: suggestions there are asked for
        program.writeSettings(desktoptest::firstRunDone(
            {{"engine", "openAI"}, {"serverURL", program.server.base() + "/v1"}, {"codeEditorsEnabled", true}}));
    program.start();
    ASSERT_TRUE(program.waitUntilRunning()) << program.log().toStdString();
    const std::optional<QString> title = startEditor();
    if (!title)
        GTEST_SKIP() << editorName(GetParam()) << " is not installed";
    ASSERT_TRUE(editor.waitForStarted(10000));
    const QString window =
        desktoptest::searchWindow({"--name", *title}, 60000);
    ASSERT_FALSE(window.isEmpty()) << editorName(GetParam()) << " showed no window";
    ASSERT_TRUE(desktoptest::activate(window));
    const qint64 pid = editor.processId();
    ASSERT_TRUE(waitFor([&] { return text().trimmed() == kBelow.trimmed(); }, testwait::kPatience))
        << "the editor's text is not reachable over accessibility: \"" << text().toStdString() << "\" ("
        << [&] { std::string why; fieldOnScreen(pid, &why); return why; }() << ")";

    run("xdotool", {"type", "--delay", "60", "Hello "});
    const bool ghostShown = waitFor([&] { return text().startsWith("Hello \nBelow") && program.ghostAtTheCaret(pid); }, testwait::kPatience);
    if (!ghostShown)
        screenshot(QString::fromStdString(shot("no-ghost")));
    ASSERT_TRUE(ghostShown) << "field: \"" << text().toStdString() << "\"\n" << program.log().toStdString();

    // The ghost's ink begins at the caret the editor draws, on its typed text's baseline.
    const std::optional<QRect> field = fieldOnScreen(pid);
    ASSERT_TRUE(field);
    if (GetParam() == Editor::textEditor) {
        // Its caret is as tall as its letters: the ghost's ink follows the typed text's after a
        // space, on its baseline, in letters of its size.
        RowInk ink;
        waitFor([&] {
            const std::optional<QRect> ghost = program.ghost();
            ink = ghost ? rowInk(screenshot(QString::fromStdString(shot("ghost"))), *field, *ghost) : RowInk{};
            return ink.typedRight >= 0 && ink.ghostLeft >= 0;
        }, testwait::kPatience);
        std::cout << editorName(GetParam()) << ": typed ink to x " << ink.typedRight << ", ghost ink from x " << ink.ghostLeft
                  << "; baselines typed " << ink.typedBaseline << ", ghost " << ink.ghostBaseline << std::endl;
        ASSERT_GE(ink.ghostLeft, 0) << shot("ghost");
        // After "Hello " the caret stands a space's width (about 8 pixels) right of the "o".
        EXPECT_GE(ink.ghostLeft - ink.typedRight, 8) << shot("ghost");
        EXPECT_LE(ink.ghostLeft - ink.typedRight, 16) << shot("ghost");
        EXPECT_NEAR(ink.ghostBaseline, ink.typedBaseline, 2) << shot("ghost");
        run("xdotool", {"key", "Tab"});
        ASSERT_TRUE(waitFor([&] { return text().startsWith("Hello world"); }, testwait::kPatience)) << text().toStdString();
        run("xdotool", {"key", "grave"});
        EXPECT_TRUE(waitFor([&] { return text().trimmed() == "Hello world is wide" + kBelow; }, testwait::kPatience))
            << text().toStdString();
        screenshot(QString::fromStdString(shot("accepted")));
        return;
    }
    std::optional<CaretPixels> px;
    std::optional<QRect> ghost;
    waitFor([&] {
        ghost = program.ghost();
        px = ghost ? findCaretAndGhost(screenshot(QString::fromStdString(shot("ghost"))), *field, *ghost) : std::nullopt;
        return px && px->ghostLeft;
    }, testwait::kPatience);
    ASSERT_TRUE(px && ghost) << "no caret bar found beside the ghost"
                             << (ghost ? " at " + std::to_string(ghost->x()) + "," + std::to_string(ghost->y()) : std::string()) << " in "
                             << shot("ghost");
    ASSERT_TRUE(px->ghostLeft) << "no ghost ink in " << shot("ghost");
    std::cout << editorName(GetParam()) << ": caret drawn at x " << px->caret.x() << ", rows " << px->caret.top() << "-"
              << px->caret.bottom() << "; ghost window " << ghost->x() << "," << ghost->y() << " " << ghost->width() << "x"
              << ghost->height() << ", its ink from x " << *px->ghostLeft << "; baselines typed " << px->typedBaseline << ", ghost "
              << px->ghostBaseline << std::endl;
    EXPECT_GE(*px->ghostLeft, px->caret.x() - 2) << shot("ghost");
    EXPECT_LE(*px->ghostLeft, px->caret.x() + 6) << shot("ghost");
    EXPECT_NEAR(px->ghostBaseline, px->typedBaseline, 3) << shot("ghost");

    run("xdotool", {"key", "Tab"});
    ASSERT_TRUE(waitFor([&] { return text().startsWith("Hello world"); }, testwait::kPatience)) << text().toStdString();
    run("xdotool", {"key", "grave"});
    EXPECT_TRUE(waitFor([&] { return text().trimmed() == "Hello world is wide" + kBelow; }, testwait::kPatience)) << text().toStdString();
    screenshot(QString::fromStdString(shot("accepted")));
}

INSTANTIATE_TEST_SUITE_P(Desktop, LineEnd, ::testing::Values(Editor::kwrite, Editor::kate, Editor::swing, Editor::gedit, Editor::textEditor),
                         [](const ::testing::TestParamInfo<Editor>& info) { return editorName(info.param); });

} // namespace tq
