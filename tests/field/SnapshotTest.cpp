#include "FieldFixture.h"

#include <QProcess>

using namespace tq;
using namespace tq::testing;

namespace {

QString digits(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(u'a' + i % 26);
    return s;
}

class Snapshot : public FieldFixture {
protected:
    void SetUp() override
    {
        FieldFixture::SetUp();
        source->attach(kPid);
    }
};

} // namespace

TEST_F(Snapshot, ReadsAroundTheCaretWithinTheLimits)
{
    const QString text = digits(5200);
    field->text = text;
    field->selection = {5000, 0};
    const auto s = source->snapshot();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->before, text.mid(2000, 3000));
    EXPECT_EQ(s->after, text.mid(5000, 200));
    EXPECT_EQ(s->selectionLength, 0);
    EXPECT_EQ(s->role, QStringLiteral("AXTextField"));
    EXPECT_EQ(s->bundleID, QStringLiteral("org.example.Editor"));
    EXPECT_EQ(s->appName, QStringLiteral("Editor"));
    EXPECT_EQ(s->fieldKey, QStringLiteral("%1:%2").arg(kPid).arg(field->hashValue));
    EXPECT_FALSE(s->isSecure);
    EXPECT_FALSE(s->isLocal);
    EXPECT_EQ(s->fieldFrame, QRectF(100, 900 - 122, 400, 22));
    EXPECT_FALSE(source->whyNoField());

    field->text = digits(4000);
    field->selection = {3000, 0};
    EXPECT_EQ(source->snapshot()->after.size(), 500);
}

TEST_F(Snapshot, CaretAtStartReadsNoRangeBefore)
{
    field->text = QStringLiteral("hello");
    field->selection = {0, 0};
    int beforeReads = 0;
    field->parameterized[attr(ax::kStringForRange)] = [&](const QVariant& p) -> QVariant {
        const AXRange r = p.value<AXRange>();
        if (r.location == 0 && r.length == 0)
            ++beforeReads;
        return field->text->mid(r.location, r.length);
    };
    const auto s = source->snapshot();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->before, QString());
    EXPECT_EQ(s->after, QStringLiteral("hello"));
    EXPECT_EQ(beforeReads, 0);
}

TEST_F(Snapshot, SelectionIsSkippedForTheTextAfter)
{
    field->text = digits(300);
    field->selection = {100, 10};
    const auto s = source->snapshot();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->before, field->text->left(100));
    EXPECT_EQ(s->after, field->text->mid(110));
    EXPECT_EQ(s->selectionLength, 10);

    field->selection = {-4, -2};
    EXPECT_EQ(source->snapshot()->selectionLength, 0);
}

TEST_F(Snapshot, ValueFallbackCountsCharacters)
{
    // 3100 emoji: 6200 UTF-16 units, read whole through the value.
    QString text;
    for (int i = 0; i < 3100; ++i)
        text += QStringLiteral("\U0001F600");
    field->text = text;
    field->selection = {text.size(), 0};
    field->answersRanges = false;
    const auto s = source->snapshot();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->before.size(), 6000); // 3000 characters
    EXPECT_EQ(s->after, QString());
}

TEST_F(Snapshot, RangeCutNeverSplitsAnEmoji)
{
    // The 3000-unit cut falls inside the first emoji: it is left out whole.
    const QString text = QStringLiteral("x\U0001F600") + digits(2999);
    field->text = text;
    field->selection = {text.size(), 0};
    const auto s = source->snapshot();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->before, digits(2999));
}

TEST_F(Snapshot, SecureFieldsGiveNoText)
{
    auto password = makeField(attr(ax::kTextField), QStringLiteral("hunter2"));
    password->attributes[attr(ax::kSubrole)] = attr(ax::kSecureTextField);
    focus(password);
    const auto s = source->snapshot();
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isSecure);
    EXPECT_EQ(s->before, QString());
    EXPECT_EQ(s->after, QString());
    EXPECT_TRUE(s->fieldFrame);

    focus(field);
    field->text = QStringLiteral("visible");
    ax.secureInput = true;
    EXPECT_TRUE(source->snapshot()->isSecure);
    EXPECT_EQ(source->snapshot()->before, QString());
}

TEST_F(Snapshot, ZeroWidthCharactersAreRemoved)
{
    field->text = QStringLiteral("a\u200Bb\u200Cc\u200Dd\u2060e\uFEFF|f\u200Bg");
    field->selection = {10, 0};
    const auto s = source->snapshot();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->before, QStringLiteral("abcde"));
    EXPECT_EQ(s->after, QStringLiteral("|fg"));
}

TEST_F(Snapshot, ReasonsWhyThereIsNoField)
{
    focus(nullptr);
    EXPECT_FALSE(source->snapshot());
    EXPECT_EQ(source->whyNoField(), QStringLiteral("org.example.Editor: nothing focused"));
    EXPECT_FALSE(source->restartHint());

    auto button = makeFakeElement(kPid, attr(ax::kButton));
    app->addChild(button);
    focus(button);
    EXPECT_FALSE(source->snapshot());
    EXPECT_EQ(source->whyNoField(), QStringLiteral("org.example.Editor: focused AXButton isn't a text field"));

    auto unnamed = makeFakeElement(kPid, QString());
    focus(unnamed);
    source->snapshot();
    EXPECT_EQ(source->whyNoField(), QStringLiteral("org.example.Editor: focused  isn't a text field"));
    unnamed->settable.insert(attr(ax::kValue));
    source->snapshot();
    EXPECT_EQ(source->whyNoField(), QStringLiteral("org.example.Editor: focused  has no caret position"));

    auto mute = makeFakeElement(kPid, attr(ax::kTextArea));
    mute->attributes[attr(ax::kSelectedTextRange)] = QVariant::fromValue(AXRange{0, 0});
    focus(mute);
    source->snapshot();
    EXPECT_EQ(source->whyNoField(), QStringLiteral("org.example.Editor: focused AXTextArea won't share its text"));

    focus(field);
    EXPECT_TRUE(source->snapshot());
    EXPECT_FALSE(source->whyNoField());

    source->attach(std::nullopt);
    source->snapshot();
    EXPECT_EQ(source->whyNoField(), QStringLiteral("no app: nothing focused"));
}

// A focused element that is no field: a canvas the program draws its text on shares none, as a
// program without accessibility does; a control or a container of text is only not a field;
// a shape whose paragraph has the caret is read through that paragraph, in the shape's frame.
TEST_F(Snapshot, AFocusedElementThatIsNoFieldSaysWhetherItHoldsText)
{
    auto window = makeFakeElement(kPid, attr(ax::kWindow));
    window->frame = QRectF(0, 0, 800, 600);
    app->attributes[attr(ax::kFocusedWindow)] = QVariant::fromValue(window->element());
    auto canvas = makeFakeElement(kPid, attr(ax::kGroup));
    canvas->frame = QRectF(0, 40, 800, 540);
    canvas->addChild(makeFakeElement(kPid, QStringLiteral("AXScrollBar")));
    auto picture = makeFakeElement(kPid, attr(ax::kGroup));
    picture->frame = QRectF(100, 100, 200, 150);
    auto panel = makeFakeElement(kPid, attr(ax::kGroup));
    auto row = makeFakeElement(kPid, attr(ax::kGroup));
    row->addChild(makeFakeElement(kPid, attr(ax::kStaticText)));
    panel->addChild(row);
    auto shape = makeFakeElement(kPid, attr(ax::kGroup));
    shape->frame = QRectF(100, 300, 600, 90);
    auto other = makeField(attr(ax::kTextArea), QStringLiteral("Subtitle"), QRectF(100, 400, 90, 30));
    other->attributes[attr(ax::kSelectedTextRange)] = QVariant();
    auto paragraph = makeField(attr(ax::kTextArea), QStringLiteral("Hello "), QRectF(120, 310, 60, 60));
    paragraph->selection = {6, 0};
    shape->addChild(other);
    shape->addChild(paragraph);
    const struct {
        const char* name;
        std::shared_ptr<FakeElement> focused;
        const char* why; // nullptr: a field is read
        bool textless;
    } rows[] = {
        {"a canvas", canvas, "org.example.Editor: focused AXGroup holds no text", true},
        {"a button", makeFakeElement(kPid, attr(ax::kButton)), "org.example.Editor: focused AXButton isn't a text field", false},
        {"a picture in a document", picture, "org.example.Editor: focused AXGroup isn't a text field", false},
        {"a panel of labels", panel, "org.example.Editor: focused AXGroup isn't a text field", false},
        {"a shape with a paragraph", shape, nullptr, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        app->addChild(r.focused);
        focus(r.focused);
        const auto s = source->snapshot();
        EXPECT_EQ(source->textlessApp(), r.textless ? std::optional<QString>(QStringLiteral("Editor")) : std::nullopt);
        if (r.why) {
            EXPECT_FALSE(s);
            EXPECT_EQ(source->whyNoField(), QString::fromLatin1(r.why));
            continue;
        }
        ASSERT_TRUE(s);
        EXPECT_EQ(s->before, QStringLiteral("Hello "));
        EXPECT_EQ(s->fieldFrame, QRectF(100, 900 - 390, 600, 90));
    }
}

TEST_F(Snapshot, AnApplicationWithoutTreeIsToldToRestartOnlyWhenItsToolkitCouldJoin)
{
    // A process built without any accessible toolkit, as xterm is.
    QProcess plain;
    plain.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(plain.waitForStarted());
    const QString restart = QStringLiteral(" shares no text; if it was started before accessibility was switched on, restart it");
    const QString never = QStringLiteral(" shares no text: it is built without accessibility support");
    const struct {
        const char* name;
        qint64 pid;
        QString why;
    } rows[] = {
        {"libraries unknown", kPid, restart},
        {"no toolkit", plain.processId(), never},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        workspace.add(r.pid, QStringLiteral("org.example.Editor"), QStringLiteral("Editor"));
        ax.apps.erase(r.pid);
        source->attach(r.pid);
        int published = 0;
        source->onRestartHintChanged = [&] { ++published; };
        EXPECT_FALSE(source->snapshot());
        EXPECT_EQ(source->whyNoField(), QStringLiteral("org.example.Editor: Editor") + r.why);
        EXPECT_EQ(source->textlessApp(), QStringLiteral("Editor"));
        EXPECT_FALSE(source->restartHint());
        source->attach(std::nullopt);
        source->snapshot();
        EXPECT_FALSE(source->textlessApp());
        EXPECT_EQ(published, 2) << "the program's name is published as it comes and goes";
        source->onRestartHintChanged = nullptr;
    }
    plain.kill();
    plain.waitForFinished();
}

TEST(AccessibleToolkit, IsToldByTheLibrariesAProgramMaps)
{
    const struct {
        QStringList libraries;
        bool accessible;
    } rows[] = {
        {{"libXaw.so.7.0.0", "libXt.so.6.0.0", "libX11.so.6.4.0", "libc.so.6"}, false}, // xterm
        {{}, false},
        {{"libgtk-3.so.0.2406.32", "libc.so.6"}, true},
        {{"libQt5Gui.so.5.15.8"}, true},
        {{"libQt6Gui.so.6.4.2"}, true},
        {{"libxul.so"}, true},
        {{"libjvm.so"}, true},
        {{"libgtk-4.so.1.800.3"}, true},
        {{"libgtkmm-3.0.so.1"}, false},
    };
    for (const auto& r : rows)
        EXPECT_EQ(hasAccessibleToolkit(r.libraries), r.accessible) << r.libraries.join(' ').toStdString();
}

TEST_F(Snapshot, FontIsRememberedPerField)
{
    field->text = QStringLiteral("hello");
    field->fontSize = 15;
    field->fontName = QStringLiteral("Serif");
    auto s = source->snapshot();
    EXPECT_EQ(s->fontSize, 15);
    EXPECT_EQ(s->fontName, QStringLiteral("Serif"));
    field->fontSize.reset();
    field->fontName.clear();
    s = source->snapshot();
    EXPECT_EQ(s->fontSize, 15);
    EXPECT_EQ(s->fontName, QStringLiteral("Serif"));

    auto other = makeField(attr(ax::kTextField), QStringLiteral("x"));
    other->answersBounds = false;
    other->frame = QRectF();
    focus(other);
    s = source->snapshot();
    EXPECT_FALSE(s->fontSize);
}

TEST_F(Snapshot, InsertionUsesTheChosenMethod)
{
    field->text = QStringLiteral("hello ");
    field->selection = {6, 0};
    field->settable.insert(attr(ax::kSelectedText));
    source->insert(QStringLiteral("world"), InsertionMethod::accessibility);
    EXPECT_EQ(*field->text, QStringLiteral("hello world"));
    EXPECT_TRUE(injector.typed.isEmpty());

    field->refusesSet = true;
    source->insert(QStringLiteral("!"), InsertionMethod::accessibility);
    EXPECT_EQ(injector.typed, QStringList{QStringLiteral("!")});

    source->insert(QStringLiteral("t"), InsertionMethod::typing);
    source->insert(QStringLiteral("p"), InsertionMethod::paste);
    EXPECT_EQ(injector.typed, (QStringList{QStringLiteral("!"), QStringLiteral("t")}));
    EXPECT_EQ(injector.pasted, QStringList{QStringLiteral("p")});

    source->deleteBackward(0);
    source->deleteBackward(3);
    EXPECT_EQ(injector.deleted, 3);

    // After a no-break space, read or inserted, a paste starts with its first character typed
    // (a rich editor's no-break space before the caret becomes plain); after a plain space it
    // goes whole (a typed letter would go into an input method's composition). A read made
    // while the first paste is still on its way tells nothing of the space it leaves.
    const struct {
        QString before, readBetween;
        QStringList typed, pasted;
    } rows[] = {
        {QStringLiteral("Hello\u00a0"), {}, {QStringLiteral("\U0001F44B"), QStringLiteral("i")},
         {QStringLiteral("world "), QStringLiteral("s wide"), QStringLiteral(" ok")}},
        {QStringLiteral("Hello\u00a0"), QStringLiteral("Hello \U0001F44B"), {QStringLiteral("\U0001F44B"), QStringLiteral("i")},
         {QStringLiteral("world "), QStringLiteral("s wide"), QStringLiteral(" ok")}},
        {QStringLiteral("Hello\u00a0"), QStringLiteral("Hello \U0001F44Bworld "), {QStringLiteral("\U0001F44B")},
         {QStringLiteral("world "), QStringLiteral("is wide"), QStringLiteral(" ok")}},
        {QStringLiteral("Hello "), {}, {}, {QStringLiteral("\U0001F44Bworld "), QStringLiteral("is wide"), QStringLiteral(" ok")}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE((row.before + u'|' + row.readBetween).toStdString());
        injector.typed.clear();
        injector.pasted.clear();
        auto editor = makeField(attr(ax::kTextArea), row.before);
        editor->selection = {6, 0};
        focus(editor);
        ASSERT_TRUE(source->snapshot());
        source->insert(QStringLiteral("\U0001F44Bworld "), InsertionMethod::paste);
        if (!row.readBetween.isEmpty()) {
            editor->text = row.readBetween;
            editor->selection = {int(row.readBetween.size()), 0};
            ASSERT_TRUE(source->snapshot());
        }
        source->insert(QStringLiteral("is wide"), InsertionMethod::paste);
        source->insert(QStringLiteral(" ok"), InsertionMethod::paste);
        EXPECT_EQ(injector.typed, row.typed);
        EXPECT_EQ(injector.pasted, row.pasted);
    }
}

TEST_F(Snapshot, WebAreaUsesTheMarkerPositionWhenThePlainRangeLags)
{
    // A holder above the field: markers are UTF-16 positions in the field's text.
    auto web = makeFakeElement(kPid, attr(ax::kWebArea));
    auto editor = makeFakeElement(kPid, attr(ax::kTextArea));
    web->addChild(editor);
    editor->text = QStringLiteral("one two three");
    editor->selection = {7, 0}; // lags behind
    editor->frame = QRectF(50, 50, 300, 100);
    auto marker = [](int p) { return AXTextMarker{p}; };
    web->attributes[attr(ax::kSelectedTextMarkerRange)] = QVariant::fromValue(AXTextMarkerRange{marker(13), marker(13)});
    web->parameterized[attr(ax::kTextMarkerRangeForUIElement)] = [&](const QVariant&) {
        return QVariant::fromValue(AXTextMarkerRange{marker(0), marker(13)});
    };
    web->parameterized[attr(ax::kStringForTextMarkerRange)] = [&](const QVariant& v) {
        const auto r = v.value<AXTextMarkerRange>();
        const int a = r.start.token.toInt(), b = r.end.token.toInt();
        return QVariant(editor->text->mid(a, b - a));
    };
    focus(editor);
    const auto s = source->snapshot();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->before, QStringLiteral("one two three"));
    EXPECT_EQ(s->after, QString());
}

TEST_F(Snapshot, TrailingLineBreakInAWebAreaPutsTheCaretOnTheNewLine)
{
    auto web = makeFakeElement(kPid, attr(ax::kWebArea));
    auto editor = makeFakeElement(kPid, attr(ax::kTextArea));
    web->addChild(editor);
    editor->text = QStringLiteral("line\n");
    editor->selection = {4, 0};
    web->attributes[attr(ax::kSelectedTextMarkerRange)] = QVariant::fromValue(AXTextMarkerRange{AXTextMarker{4}, AXTextMarker{4}});
    web->parameterized[attr(ax::kTextMarkerRangeForUIElement)] = [](const QVariant&) {
        return QVariant::fromValue(AXTextMarkerRange{AXTextMarker{0}, AXTextMarker{5}});
    };
    web->parameterized[attr(ax::kStringForTextMarkerRange)] = [](const QVariant&) { return QVariant(QStringLiteral("line")); };
    focus(editor);
    const auto s = source->snapshot();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->before, QStringLiteral("line\n"));
    EXPECT_EQ(s->after, QString());
}

// A program built on Chromium that shows nothing focused, or no accessibility tree at all, is
// named with the command that starts it sharing its text; a readable field clears the hint.
TEST_F(Snapshot, ChromiumProgramsSharingNoTextGetARestartHint)
{
    const QString command = QStringLiteral("/usr/bin/chromium --force-renderer-accessibility");
    const struct {
        WebRuntime runtime;
        const char* toolkit;
        bool registered;
        bool focused;
        bool hint;
    } cases[] = {
        {WebRuntime::chromium, "Chromium", true, false, true},
        {WebRuntime::chromium, "Chromium", true, true, false},
        {WebRuntime::electron, "Chromium", true, false, true},
        {WebRuntime::chromium, "Chromium", false, false, true}, // started before accessibility was on
        {WebRuntime::none, "GTK", true, false, false},
        {WebRuntime::none, "chromium", true, false, true}, // known by its toolkit alone
        {WebRuntime::none, "GTK", false, false, false},
    };
    int changes = 0;
    int expectedChanges = 0;
    bool hinted = false;
    bool textless = false;
    source->onRestartHintChanged = [&] { ++changes; };
    for (const auto& c : cases) {
        workspace.running[kPid] = {kPid, QStringLiteral("Chromium"), QStringLiteral("Chromium"), c.runtime,
                                   QStringLiteral("/usr/bin/chromium")};
        app->attributes[attr(ax::kToolkitName)] = QString::fromLatin1(c.toolkit);
        if (c.registered)
            ax.apps[kPid] = app->element();
        else
            ax.apps.erase(kPid);
        source->attach(kPid);
        focus(c.focused ? field : nullptr);
        EXPECT_EQ(bool(source->snapshot()), c.focused) << c.toolkit;
        if (c.hint)
            EXPECT_EQ(source->restartHint(), (RestartHint{QStringLiteral("Chromium"), command})) << c.toolkit;
        else
            EXPECT_FALSE(source->restartHint()) << c.toolkit << " focused " << c.focused;
        EXPECT_EQ(source->textlessApp().has_value(), !c.registered) << c.toolkit;
        expectedChanges += c.hint != hinted || !c.registered != textless;
        hinted = c.hint;
        textless = !c.registered;
    }
    EXPECT_EQ(changes, expectedChanges);
}
