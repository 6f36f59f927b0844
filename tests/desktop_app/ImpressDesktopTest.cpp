// LibreOffice Impress (its GTK 3 face): the slide's title, a new text box and the notes, each typed in, its
// ghost drawn at the caret the screen shows and on the typed baseline, the next word taken with
// Tab and the rest with the key above Tab, the text read back and the window kept.

#include "CaretPixels.h"
#include "RealProgram.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

namespace tq {

using namespace realprogram;

namespace {

class Impress : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs the desktop session";
        if (!LibreOffice::installed({"soffice", "loimpress"}))
            GTEST_SKIP() << "LibreOffice Impress is not installed";
    }

    // The texts of the slide's paragraphs, as Impress shares them.
    QStringList paragraphs()
    {
        QStringList out;
        std::function<void(AtspiAccessible*, int)> walk = [&](AtspiAccessible* node, int depth) {
            for (int i = 0; depth < 14 && i < atspi_accessible_get_child_count(node, nullptr); ++i) {
                const desktoptest::Node c(atspi_accessible_get_child_at_index(node, i, nullptr));
                if (!c || !desktoptest::showing(c.p))
                    continue;
                if (desktoptest::roleOf(c.p) == ATSPI_ROLE_PARAGRAPH)
                    out << desktoptest::textOf(c.p);
                else
                    walk(c.p, depth + 1);
            }
        };
        const desktoptest::Node app = desktoptest::application(pid);
        if (app)
            walk(app.p, 0);
        return out;
    }

    // The field of the last ghost drawn, on screen (top-left origin).
    std::optional<QRect> presentedField()
    {
        static const QRegularExpression present(QStringLiteral("present: caret (-?\\d+),\\S+ h\\d+, field (-?\\d+),(-?\\d+) (\\d+)x(\\d+)"));
        QRegularExpressionMatch last;
        for (auto it = present.globalMatch(program.log()); it.hasNext();)
            last = it.next();
        if (!last.hasMatch())
            return std::nullopt;
        const int h = last.captured(5).toInt();
        const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
        return QRect(last.captured(2).toInt(), screenHeight - last.captured(3).toInt() - h, last.captured(4).toInt(), h);
    }

    // Types `typed` into the shape being edited, finds the caret and the ghost on screen in the
    // field the ghost was drawn for, takes the next word with Tab and the rest with the key above
    // Tab; `text` is the shape's paragraph after each.
    void typeIn(const QString& typed, const QString& stem, const QStringList& text)
    {
        const qsizetype drawn = program.log().count(QStringLiteral("present:"));
        run("xdotool", {"type", "--delay", "60", typed});
        ASSERT_TRUE(program.until("the ghost in " + stem.toStdString(), [&] {
            return paragraphs().contains(text[0]) && program.ghost() && program.log().count(QStringLiteral("present:")) > drawn;
        })) << paragraphs().join('|').toStdString();
        const std::optional<QRect> field = presentedField();
        std::optional<CaretPixels> px;
        std::optional<QRect> ghost;
        waitFor([&] {
            ghost = program.ghost();
            px = ghost ? findCaretAndGhost(screenshot(stem + "-ghost.png"), *field, *ghost) : std::nullopt;
            // While the caret blinks off, a letter's stem under the ghost's window may pass for it:
            // the caret rises above the letters.
            return px && px->ghostLeft && px->caret.top() <= px->typedTop - 2;
        }, testwait::kPatience);
        ASSERT_TRUE(px && px->ghostLeft) << "no caret and ghost ink found in " << stem.toStdString() << "-ghost.png\n" << program.seen();
        std::cout << stem.toStdString() << ": caret drawn at x " << px->caret.x() << ", ghost ink from x " << *px->ghostLeft
                  << "; baselines typed " << px->typedBaseline << ", ghost " << px->ghostBaseline << std::endl;
        EXPECT_GE(*px->ghostLeft, px->caret.x());
        EXPECT_LE(*px->ghostLeft, px->caret.x() + 6);
        EXPECT_LE(std::abs(px->ghostBaseline - px->typedBaseline), 2);
        // The ghost's letters as tall as the typed ones, whatever the view's zoom.
        const double typedHeight = px->typedBaseline - px->typedTop, ghostHeight = px->ghostBaseline - px->ghostTop;
        std::cout << stem.toStdString() << ": caret from y " << px->caret.top() << "; letters typed " << typedHeight << " px tall, ghost " << ghostHeight << std::endl;
        EXPECT_NEAR(ghostHeight / typedHeight, 1.0, 0.12);

        run("xdotool", {"key", "Tab"});
        ASSERT_TRUE(program.until("Tab's word in " + stem.toStdString(), [&] { return paragraphs().contains(text[1]); }));
        ASSERT_TRUE(program.until("the rest of the ghost after Tab", [&] { return program.ghost().has_value(); }));
        screenshot(stem + "-after-tab.png");
        run("xdotool", {"key", "grave"});
        ASSERT_TRUE(program.until("the rest in " + stem.toStdString(), [&] { return paragraphs().contains(text[2]); }))
            << paragraphs().join('|').toStdString();
        screenshot(stem + "-accepted.png");
    }

    Program program{" world, more"};
    LibreOffice office;
    qint64 pid = 0;
};

} // namespace

TEST_F(Impress, TheTitleANewTextBoxAndTheNotes)
{
    program.start();
    ASSERT_TRUE(program.waitUntilRunning()) << program.log().toStdString();
    const QString window = office.start({"--impress"}, "LibreOffice Impress");
    ASSERT_FALSE(window.isEmpty()) << "Impress showed no window";
    pid = office.pid();
    ASSERT_GT(pid, 0);
    // A new presentation opens on the choice of a template: closed (its window stays, unmapped).
    QString templates;
    waitFor([&] { return !(templates = desktoptest::windowTitled("Select a Template", pid)).isEmpty(); }, 20000);
    if (!templates.isEmpty()) {
        ASSERT_TRUE(desktoptest::activate(templates));
        QTest::qWait(1000);
        run("xdotool", {"key", "Escape"});
    }
    ASSERT_TRUE(waitFor([&] { return desktoptest::activate(window); }, testwait::kPatience));

    // The title: Tab picks its placeholder, Enter edits it (again while the view still starts).
    std::string why;
    ASSERT_TRUE(program.until("the title's paragraph as the field", [&] {
        for (const char* key : {"Escape", "Tab", "Return"})
            run("xdotool", {"key", key});
        return waitFor([&] { return desktoptest::fieldOnScreen(pid, &why, 2000).has_value(); }, 3000);
    })) << why << (screenshot("impress-title-field.png"), "");
    typeIn("Hello ", "impress-title", {"Hello ", "Hello world, ", "Hello world, more"});

    // A text box drawn below it: the text tool, then a drag.
    run("xdotool", {"key", "Escape"});
    QTest::qWait(1000);
    run("xdotool", {"key", "F2"});
    QTest::qWait(1000);
    // Below the content's placeholder, on the slide.
    const QRect w = windowGeometry(window);
    const QPoint from = w.topLeft() + QPoint(w.width() * 30 / 100, w.height() * 76 / 100);
    run("xdotool", {"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1", "mousemove",
                    QString::number(from.x() + 100), QString::number(from.y() + 20), "mousemove", QString::number(from.x() + 420),
                    QString::number(from.y() + 40), "mouseup", "1"});
    typeIn("Notes ", "impress-box", {"Notes ", "Notes world, ", "Notes world, more"});

    // The slide's notes: the notes view from the View menu, its second object edited.
    for (const char* key : {"Escape", "Escape", "alt+v", "Down", "Down", "Return"}) {
        run("xdotool", {"key", key});
        QTest::qWait(300);
    }
    ASSERT_TRUE(program.until("the notes' paragraph as the field", [&] {
        for (const char* key : {"Escape", "Tab", "Tab", "Return"})
            run("xdotool", {"key", key});
        return waitFor([&] { return desktoptest::fieldOnScreen(pid, &why, 2000).has_value(); }, 3000);
    })) << why << (screenshot("impress-notes-field.png"), "");
    typeIn("Said ", "impress-notes", {"Said ", "Said world, ", "Said world, more"});
    EXPECT_EQ(focusedWindow(), window) << describeWindow(focusedWindow());
}

} // namespace tq
