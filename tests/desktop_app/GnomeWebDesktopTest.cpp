// GNOME Web (WebKitGTK) on a local page: the page's fields live in WebKit's web process, plugged
// below the browser's web view. In each field "Hello " typed gets the ghost at the caret WebKit
// draws, Tab takes its next word and the key above Tab the rest, and the field keeps the focus.
// The document edited as a whole is the shape of Evolution's message body.

#include "CaretPixels.h"
#include "RealProgram.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <iostream>

namespace tq {

using namespace realprogram;
using desktoptest::fieldOnScreen;

namespace {

struct Field {
    const char* name;
    const char* body;   // the page's body; its element "f" takes the focus, the caret at its end
    const char* before; // its text before the typing, its paragraphs joined by "|"
};

// The title follows the focused element and its text: "f: Dear Anna,|Hello".
const char* const kTitleScript = R"(<script>
function text(e) { return ('value' in e ? e.value : e.innerText).split('\n').filter(Boolean).join('|'); }
function show() { const e = document.activeElement; document.title = (e ? e.id : '') + ': ' + (e ? text(e) : ''); }
document.addEventListener('input', show);
document.addEventListener('focusin', show);
window.addEventListener('load', () => {
  if (document.body.dataset.design) document.designMode = 'on';
  const f = document.getElementById('f');
  f.focus();
  if (!('value' in f)) getSelection().collapse(f.lastElementChild || f, (f.lastElementChild || f).childNodes.length);
  show();
});
</script>)";

const Field kFields[] = {
    {"input", R"(<body><input id="f" style="width: 600px"></body>)", ""},
    {"textarea", R"(<body><textarea id="f" style="width: 600px; height: 160px"></textarea></body>)", ""},
    {"richEditor", R"(<body><div id="f" contenteditable="true" style="width: 600px; height: 160px; border: 1px solid #888"><p>Dear Anna,</p><p>Thanks for the map.</p><p><br></p></div></body>)",
     "Dear Anna,|Thanks for the map.|"},
    {"editedDocument", R"(<body id="f" data-design="1"><div>Dear Anna,</div><div><br></div></body>)", "Dear Anna,|"},
};

class GnomeWeb : public ::testing::TestWithParam<Field> {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs the desktop session";
        if (QStandardPaths::findExecutable("epiphany").isEmpty())
            GTEST_SKIP() << "epiphany-browser is not installed";
        const QByteArray page = QByteArray("<!doctype html><html><head><meta charset=\"utf-8\"><title>Page</title>"
                                           "<style>body, input, textarea { font: 16px sans-serif } body { margin: 40px }</style>")
            + kTitleScript + "</head>" + GetParam().body + "</html>";
        program.server.on("/page.html", [page](const test::FakeHttpServer::Request&) {
            test::FakeHttpServer::Response r{200, page};
            r.contentType = "text/html; charset=utf-8";
            return r;
        });
    }

    void TearDown() override
    {
        if (web.state() != QProcess::NotRunning) {
            web.kill();
            web.waitForFinished(5000);
        }
    }

    QString title() { return QString::fromUtf8(run("xdotool", {"getwindowname", window})).trimmed(); }
    QString shot(const char* what) const { return QString("gnome-web-%1-%2.png").arg(GetParam().name, what); }

    Program program{" world, and more"};
    QProcess web;
    QString window;
};

} // namespace

TEST_P(GnomeWeb, GhostAtTheDrawnCaretAndTheKeysTakeIt)
{
    program.start();
    ASSERT_TRUE(program.waitUntilRunning()) << program.log().toStdString();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("GDK_BACKEND", "x11");
    // No user namespaces for WebKit's sandbox in a container, and no GPU under Xvfb.
    env.insert("WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS", "1");
    env.insert("WEBKIT_DISABLE_COMPOSITING_MODE", "1");
    web.setProcessEnvironment(env);
    web.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    web.start("epiphany", {"--private-instance", program.server.base() + "/page.html"});
    ASSERT_TRUE(web.waitForStarted(10000));
    const QString before = QStringLiteral("f: ") + GetParam().before;
    // The window's title drops the page title's trailing separator and space.
    waitFor([&] { return !(window = desktoptest::visibleWindows(web.processId(), "^f:").value(0)).isEmpty(); }, 60000);
    ASSERT_FALSE(window.isEmpty()) << "GNOME Web showed no window for the page";
    ASSERT_TRUE(desktoptest::activate(window));
    const qint64 pid = web.processId();
    ASSERT_TRUE(waitFor([&] { return readField(pid).ok; }, testwait::kPatience))
        << "the field is not reachable over accessibility\n" << program.log().toStdString();

    run("xdotool", {"type", "--delay", "60", "Hello "});
    ASSERT_TRUE(waitFor([&] { return title() == before + "Hello"; }, testwait::kPatience)) << title().toStdString();
    const bool ghostShown = waitFor([&] { return program.ghostAtTheCaret(pid); }, testwait::kPatience);
    if (!ghostShown)
        screenshot(shot("no-ghost"));
    ASSERT_TRUE(ghostShown) << program.log().toStdString();

    // The ghost's ink begins at the caret WebKit draws, on the typed text's baseline.
    const std::optional<QRect> field = fieldOnScreen(pid);
    ASSERT_TRUE(field);
    std::optional<CaretPixels> px;
    std::optional<QRect> ghost;
    waitFor([&] {
        ghost = program.ghost();
        px = ghost ? findCaretAndGhost(screenshot(shot("ghost")), *field, *ghost) : std::nullopt;
        return px && px->ghostLeft;
    }, testwait::kPatience);
    ASSERT_TRUE(px && px->ghostLeft) << "no caret and ghost ink found in " << shot("ghost").toStdString();
    std::cout << "GNOME Web " << GetParam().name << ": caret drawn at x " << px->caret.x() << ", ghost ink from x " << *px->ghostLeft
              << " (dx " << *px->ghostLeft - px->caret.x() << "); baselines typed " << px->typedBaseline << ", ghost "
              << px->ghostBaseline << " (dy " << px->ghostBaseline - px->typedBaseline << ")" << std::endl;
    EXPECT_GE(*px->ghostLeft - px->caret.x(), 0) << shot("ghost").toStdString();
    EXPECT_LE(*px->ghostLeft - px->caret.x(), 6) << shot("ghost").toStdString();
    EXPECT_LE(std::abs(px->ghostBaseline - px->typedBaseline), 2) << shot("ghost").toStdString();

    // Tab and the key above Tab go to the ghost, not to the page: the field keeps the focus.
    run("xdotool", {"key", "Tab"});
    EXPECT_TRUE(waitFor([&] { return title() == before + "Hello world,"; }, testwait::kPatience)) << title().toStdString();
    // The rest, shown at the caret after the word before its key.
    EXPECT_TRUE(waitFor([&] { return program.ghostAtTheCaret(pid); }, testwait::kPatience)) << program.log().toStdString();
    run("xdotool", {"key", "grave"});
    EXPECT_TRUE(waitFor([&] { return title() == before + "Hello world, and more"; }, testwait::kPatience)) << title().toStdString();
    EXPECT_TRUE(readField(pid).text.endsWith("Hello world, and more")) << readField(pid).text.toStdString();
    screenshot(shot("accepted"));
    if (HasFailure())
        std::cout << program.log().toStdString() << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Desktop, GnomeWeb, ::testing::ValuesIn(kFields),
                         [](const ::testing::TestParamInfo<Field>& info) { return std::string(info.param.name); });

} // namespace tq
