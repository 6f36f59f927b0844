#include "EngineFixture.h"

#include "completion/EmojiOffers.h"

namespace tq::testing {
namespace {

// The offers over fake hooks and a fake field; what they ask of the engine goes to `calls`.
class Offers : public ::testing::Test {
public:
    Offers()
        : prefs(defaults)
    {
        EmojiOffers::Hooks h;
        h.clearSuggestion = [this] { calls.append(QStringLiteral("clear")); };
        h.status = [this](const EngineStatus& s) { calls.append(QStringLiteral("status:") + s.label()); };
        h.announce = [this](const QString& text) { calls.append(QStringLiteral("say:") + text); };
        h.holdCurrentText = [this] { calls.append(QStringLiteral("hold")); };
        h.heldText = [this] { return held; };
        h.replace = [this](const QString& replacing, const QString&) {
            calls.append(QStringLiteral("replace:") + QString::number(replacing.size()));
        };
        offers = std::make_unique<EmojiOffers>(prefs, platform.overlayScreens(), h);
    }
    bool offerFor(const QString& before)
    {
        held = before;
        const bool shown = offers->offer(editorField(before), false);
        calls.clear();
        return shown;
    }

    FakePlatform platform;
    FakeDefaults defaults;
    Preferences prefs;
    std::optional<QString> held;
    QStringList calls;
    std::unique_ptr<EmojiOffers> offers;
};

TEST_F(Offers, KeysWhileOpen)
{
    struct Row {
        const char* name;
        QString before;
        KeyPress press;
        std::optional<bool> answer;
        int replaced; // characters the emoji replaces, -1: nothing inserted
    };
    const QList<Row> rows{
        {"Tab", QStringLiteral("go :rocket"), {keycode::kTab, {}, {}, false}, true, 7},
        {"Return after a word", QStringLiteral("go :rocket"), {keycode::kReturn, {}, {}, false}, true, 7},
        {"Return after an emoticon keeps its meaning", QStringLiteral("nice :-)"), {keycode::kReturn, {}, {}, false},
         std::nullopt, -1},
        {"Escape", QStringLiteral("go :rocket"), {keycode::kEscape, {}, {}, false}, true, -1},
        {"Down", QStringLiteral("go :heart"), {keycode::kDown, {}, {}, false}, true, -1},
        {"with a modifier", QStringLiteral("go :rocket"), {keycode::kTab, ModifierSet::shift, {}, false}, std::nullopt, -1},
        {"a letter", QStringLiteral("go :rocket"), {keycode::kA, {}, QStringLiteral("a"), false}, std::nullopt, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(offerFor(row.before));
        EXPECT_EQ(offers->handleKey(row.press), row.answer);
        EXPECT_EQ(calls.filter(QStringLiteral("replace:")),
                  row.replaced < 0 ? QStringList{} : QStringList{QStringLiteral("replace:%1").arg(row.replaced)});
        offers->close();
    }
}

// A list older than the text the engine holds inserts nothing and lets the key go to the
// application: keys typed since changed the word.
TEST_F(Offers, TabAndReturnPassOnceTheTextNoLongerEndsWithTheOffer)
{
    const std::optional<QString> heldTexts[] = {QStringLiteral("go :rockets"), QStringLiteral("go :rocke"),
                                                QStringLiteral("go :rocket "), std::nullopt};
    for (const std::uint16_t key : {keycode::kTab, keycode::kReturn}) {
        for (const auto& text : heldTexts) {
            SCOPED_TRACE(text.value_or(QStringLiteral("(no text)")).toStdString() + " key " + std::to_string(key));
            ASSERT_TRUE(offerFor(QStringLiteral("go :rocket")));
            held = text;
            EXPECT_EQ(offers->handleKey({key, {}, {}, false}), false);
            EXPECT_EQ(calls, QStringList{QStringLiteral("status:") + EngineStatus::idle().label()});
            EXPECT_FALSE(offers->isOpen());
        }
    }
}

TEST_F(Offers, NoOfferWhenHeldSecureOrOff)
{
    FieldSnapshot s = editorField(QStringLiteral("go :rocket"));
    EXPECT_FALSE(offers->offer(s, true));
    s.isSecure = true;
    EXPECT_FALSE(offers->offer(s, false));
    s.isSecure = false;
    prefs.setEmojiEnabled(false);
    EXPECT_FALSE(offers->offer(s, false));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_FALSE(offers->isOpen());
}

} // namespace
} // namespace tq::testing
