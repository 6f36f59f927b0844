// LibreOffice Writer (its GTK 3 face, under a window manager with title bars) as people write
// in it: a sentence, another typed on after it, a third in a new paragraph, each typed, its
// ghost drawn beside the caret as the screen shows it, the next word taken with Tab and the
// rest with the key above Tab. The document then holds exactly what was typed and taken.

#include "RealProgram.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <iostream>
#include <utility>

namespace tq {

using namespace realprogram;

namespace {

// Where the screen shows the caret and the ghost's first letters.
struct Drawn {
    QRect caret; // a dark line one or two pixels wide, a line high
    QRect ghostInk;
};

// The caret: the tallest thin dark line near the ghost window's left edge, taller than any
// letter's stem, where the ghost's first letter may cover a few of its pixels; then the ghost's
// grey ink right of it. Nothing when either is missing (the caret blinks).
std::optional<Drawn> drawnAt(const QImage& shot, const QRect& ghost)
{
    const auto light = [&](int x, int y) { return x < 0 || x >= shot.width() || qGray(shot.pixel(x, y)) > 150; };
    QRect caret;
    for (int x = std::max(ghost.left() - 20, 0); x <= std::min(ghost.left() + 20, shot.width() - 1); ++x) {
        int top = -1, last = -1;
        for (int y = std::max(ghost.top() - 60, 0); y <= std::min(ghost.bottom() + 60, shot.height() - 1); ++y) {
            if (qGray(shot.pixel(x, y)) >= 60 || !light(x - 2, y) || !light(x + 2, y))
                continue;
            if (last < 0 || y - last > 10)
                top = y;
            last = y;
            if (last - top + 1 >= 15 && last - top + 1 > caret.height())
                caret = QRect(x, top, 1, last - top + 1);
        }
    }
    if (caret.isEmpty())
        return std::nullopt;
    const auto grey = [](QRgb p) {
        const int r = qRed(p), g = qGreen(p), b = qBlue(p);
        return std::abs(r - g) < 20 && std::abs(g - b) < 20 && r >= 70 && r <= 215;
    };
    QRect ink;
    const QRect area = ghost & shot.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = std::max(area.left(), caret.x() + 2); x <= area.right(); ++x)
            if (grey(shot.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
    if (ink.isEmpty())
        return std::nullopt;
    return Drawn{caret, ink};
}

class Writer : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs the desktop session";
        if (!LibreOffice::installed({"soffice"}))
            GTEST_SKIP() << "LibreOffice Writer is not installed";
    }

    // The paragraphs of the document, one a line, as Writer shares them; null without one.
    QString documentText()
    {
        std::function<QString(AtspiAccessible*, int)> read = [&](AtspiAccessible* node, int depth) {
            QStringList paragraphs;
            const bool document = desktoptest::roleOf(node) == ATSPI_ROLE_DOCUMENT_TEXT;
            for (int i = 0; depth < 12 && i < atspi_accessible_get_child_count(node, nullptr); ++i) {
                const desktoptest::Node c(atspi_accessible_get_child_at_index(node, i, nullptr));
                if (c && document)
                    paragraphs << desktoptest::textOf(c.p);
                else if (const QString t = c && desktoptest::showing(c.p) ? read(c.p, depth + 1) : QString(); !t.isNull())
                    return t;
            }
            return document ? paragraphs.join('\n') : QString();
        };
        const desktoptest::Node app = desktoptest::application(pid);
        return app ? read(app.p, 0) : QString();
    }

    // Types `typed`, waits for the ghost at the caret, checks it there on screen, takes the next
    // word with Tab and the rest with the key above Tab; `line` is the paragraph's text after each.
    void sentence(const QString& typed, const QString& stem, const QStringList& line)
    {
        run("xdotool", {"type", "--delay", "60", typed});
        ASSERT_TRUE(program.until("the ghost at the caret after \"" + typed.toStdString() + "\"", [&] {
            return readField(pid).text == line[0] && program.ghostAtTheCaret(pid);
        }));
        const QRect ghost = program.ghost().value_or(QRect());
        std::optional<Drawn> drawn;
        const bool seen = waitFor([&] { return bool(drawn = drawnAt(screenshot(stem + "-ghost.png"), ghost)); }, testwait::kPatience);
        ASSERT_TRUE(seen) << "no caret or ghost ink on screen; ghost window " << ghost.x() << "," << ghost.y() << " "
                          << ghost.width() << "x" << ghost.height() << "\n" << program.seen();
        const std::string where = QStringLiteral("caret drawn at %1,%2 height %3, ghost ink %4,%5 %6x%7")
                                      .arg(drawn->caret.x()).arg(drawn->caret.y()).arg(drawn->caret.height())
                                      .arg(drawn->ghostInk.x()).arg(drawn->ghostInk.y())
                                      .arg(drawn->ghostInk.width()).arg(drawn->ghostInk.height())
                                      .toStdString();
        std::cout << stem.toStdString() << ": " << where << std::endl;
        // Beside the caret, within its line.
        EXPECT_LE(drawn->ghostInk.left() - drawn->caret.x(), 12) << where;
        EXPECT_GE(drawn->ghostInk.top(), drawn->caret.top() - 3) << where;
        EXPECT_LE(drawn->ghostInk.bottom(), drawn->caret.bottom() + 3) << where;

        run("xdotool", {"key", "Tab"});
        ASSERT_TRUE(program.until("Tab's word in the paragraph", [&] { return readField(pid).text == line[1]; }));
        ASSERT_TRUE(program.until("the rest of the ghost after Tab", [&] { return program.ghostAtTheCaret(pid); }));
        run("xdotool", {"key", "grave"});
        ASSERT_TRUE(program.until("the rest in the paragraph", [&] { return readField(pid).text == line[2]; }));
        screenshot(stem + "-accepted.png");
    }

    // Starts Writer (with `document`, when given) and waits for its window: empty when none came.
    QString startWriter(const QString& document = {})
    {
        const QString window = office.start(document.isEmpty() ? QStringList{"--writer"} : QStringList{"--writer", document},
                                            "LibreOffice Writer");
        pid = office.pid();
        return window;
    }

    Program program{" world, and more"};
    LibreOffice office;
    qint64 pid = 0;
};

} // namespace

TEST_F(Writer, SentencesEachWithTabAndTheKeyAboveTab)
{
    program.start();
    ASSERT_TRUE(program.waitUntilRunning()) << program.log().toStdString();

    const QString window = startWriter();
    ASSERT_FALSE(window.isEmpty()) << "Writer showed no window";
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(desktoptest::activate(window));
    ASSERT_TRUE(program.until("Writer's empty paragraph as the field", [&] { return readField(pid).ok; }));

    sentence("Hello ", "writer-first", {"Hello ", "Hello world, ", "Hello world, and more"});
    // Typing on in the same paragraph, then in a new one.
    const QString first = "Hello world, and more";
    sentence(". Then ", "writer-second", {first + ". Then ", first + ". Then world, ", first + ". Then world, and more"});
    run("xdotool", {"key", "Return"});
    sentence("Next ", "writer-third", {"Next ", "Next world, ", "Next world, and more"});

    const QString text = documentText();
    EXPECT_EQ(text, first + ". Then world, and more\nNext world, and more");
    EXPECT_FALSE(text.contains('`')) << text.toStdString();
    EXPECT_EQ(focusedWindow(), window) << describeWindow(focusedWindow());
}

} // namespace tq

namespace tq {

// A 300-page document with the caret moved through it: no read of the field holds the program's
// main thread longer than a held key waits for it, and a sentence typed there is completed.
TEST_F(Writer, ALongDocumentIsReadWithinTheKeyTapsDecisionTime)
{
    QFile document(office.path("long.fodt"));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    QByteArray body;
    const QByteArray line = "The lighthouse keeper counted seventeen herons on the northern breakwater this morning, "
                            "and wrote the number down beside the tide table before the ferry came in. ";
    for (int page = 0; page < 300; ++page) {
        for (int paragraph = 0; paragraph < 8; ++paragraph)
            body += "<text:p>" + QByteArray::number(page + 1) + "." + QByteArray::number(paragraph + 1) + " " + line + line
                + "</text:p>\n";
        body += "<text:p text:style-name=\"Break\"/>\n";
    }
    document.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:automatic-styles><style:style style:name="Break" style:family="paragraph"><style:paragraph-properties fo:break-after="page"/></style:style></office:automatic-styles>
<office:body><office:text>
)" + body + "</office:text></office:body></office:document>\n");
    document.close();

    program.start();
    ASSERT_TRUE(program.waitUntilRunning()) << program.log().toStdString();
    const QString window = startWriter(document.fileName());
    ASSERT_FALSE(window.isEmpty()) << "Writer showed no window";
    ASSERT_TRUE(desktoptest::activate(window));
    ASSERT_TRUE(program.until("the first paragraph as the field", [&] { return readField(pid).text.startsWith("1.1 "); }));
    // Writer lays the pages out once it has shown the first: moved through once it rests.
    double last = -1;
    ASSERT_TRUE(program.until("Writer at rest", [&] {
        QTest::qWait(500);
        const double now = cpuSeconds(pid);
        return std::exchange(last, now) == now;
    }));

    // Through the document, as someone looking for a place does, then to its end.
    for (const char* key : {"ctrl+End", "ctrl+Home", "Page_Down", "Page_Down", "Down", "Down", "Page_Down", "End"}) {
        run("xdotool", {"key", "--delay", "200", key});
        QTest::qWait(300);
    }
    run("xdotool", {"key", "ctrl+End"});
    run("xdotool", {"key", "Return"});
    ASSERT_TRUE(program.until("the new last paragraph as the field", [&] { return readField(pid).ok && readField(pid).text.isEmpty(); }));
    sentence("Hello ", "writer-long", {"Hello ", "Hello world, ", "Hello world, and more"});
    screenshot("writer-long.png");
    EXPECT_FALSE(program.log().contains("past the key tap's decision time")) << program.seen();
}

} // namespace tq
