// The user's clipboard saved from another program and put back after our paste took it: every
// target it offered comes back under its own name with its own bytes, type and format, large
// data included; what its owner refuses is not saved, and an owner that refuses everything
// leaves nothing to save.

#include "platform/x11/Clipboard.h"
#include "platform/x11/ClipboardReader.h"
#include "support/SelectionOwner.h"
#include "support/Wait.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace tq {
namespace {

using Target = desktoptest::SelectionOwner::Target;

QByteArray utf16(const QString& s) { return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2); }

QByteArray noise(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(7);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

// A browser's copy of a link: the link in UTF-16, its HTML, plain text and an image.
QList<Target> browserCopy(qsizetype imageSize)
{
    return {
        {"text/x-moz-url", utf16(QStringLiteral("https://example.org/bücher\nBücher über Häfen")), {}},
        {"text/_moz_htmlcontext", utf16(QStringLiteral("<html><body></body></html>")), {}},
        {"text/html", QByteArray("<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">"
                                 "<a href=\"https://example.org/b\xc3\xbc" "cher\">B\xc3\xbc" "cher</a>"),
         {}},
        {"UTF8_STRING", QByteArray("https://example.org/b\xc3\xbc" "cher"), {}},
        {"TEXT", QByteArray("https://example.org/b\xfc" "cher"), "STRING"},
        {"image/png", QByteArray("\x89PNG\r\n\x1a\n", 8) + noise(imageSize), {}},
        {"_NETSCAPE_PRIVATE", QByteArray::fromHex("0100000002000000"), "INTEGER", 32},
    };
}

struct Case {
    const char* name;
    QList<Target> offered;
    bool saved; // something could be saved
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ClipboardSaveRestore : public ::testing::TestWithParam<Case> {};

// Waits for a clipboard read.
std::optional<ClipboardSnapshot> awaitRead(const std::function<void(Clipboard::Saved)>& read)
{
    std::optional<std::optional<ClipboardSnapshot>> answer;
    read([&](std::optional<ClipboardSnapshot> s) { answer = std::move(s); });
    EXPECT_TRUE(testwait::waitFor([&] { return answer.has_value(); }, testwait::kPatience));
    return answer.value_or(std::nullopt);
}

} // namespace

TEST_P(ClipboardSaveRestore, EveryTargetComesBackByteForByte)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "needs the desktop session";
    const Case c = GetParam();
    desktoptest::SelectionOwner owner(c.offered);
    ASSERT_TRUE(owner.owns());
    const std::unique_ptr<Clipboard> clipboard = Clipboard::createSystem();

    const std::optional<ClipboardSnapshot> saved = awaitRead([&](Clipboard::Saved done) { clipboard->save(done); });
    ASSERT_EQ(saved.has_value(), c.saved);
    if (!saved)
        return;
    QList<Target> kept;
    for (const Target& t : c.offered)
        if (!t.refuses)
            kept.append(t);
    ASSERT_EQ(saved->formats.size(), kept.size());
    for (qsizetype i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(saved->formats.at(i).first, QString::fromLatin1(kept.at(i).name));
        EXPECT_TRUE(saved->formats.at(i).second == kept.at(i).bytes) << kept.at(i).name.toStdString();
    }

    clipboard->setPaste(QStringLiteral("our paste"));
    ASSERT_TRUE(testwait::waitFor([&] { return !owner.owns(); }, testwait::kPatience));
    const quint64 copies = clipboard->changeCount();
    clipboard->restore(*saved);

    // Read as any other program reads it.
    QObject context;
    ClipboardReader reader(&context, std::chrono::seconds(5));
    const std::optional<ClipboardSnapshot> back
        = awaitRead([&](Clipboard::Saved done) { reader.read(ClipboardReader::Scope::everything, 1, done); });
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(*back == *saved);
    for (qsizetype i = 0; i < std::min(back->formats.size(), saved->formats.size()); ++i)
        EXPECT_TRUE(back->formats.at(i) == saved->formats.at(i)) << saved->formats.at(i).first.toStdString();
    EXPECT_EQ(back->xTypes.value("TEXT").type, QStringLiteral("STRING"));
    EXPECT_EQ(back->xTypes.value("_NETSCAPE_PRIVATE").format, 32);
    // Our own put-back is no new copy.
    EXPECT_EQ(clipboard->changeCount(), copies);
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, ClipboardSaveRestore,
    ::testing::Values(Case{"browserLink", browserCopy(20000), true},
                      Case{"largeImage", browserCopy(3 * 1024 * 1024), true}, // in pieces, both ways
                      Case{"htmlRefused",
                           [] {
                               QList<Target> t = browserCopy(1000);
                               t[2].refuses = true;
                               return t;
                           }(),
                           true},
                      Case{"everythingRefused",
                           [] {
                               QList<Target> t = browserCopy(1000);
                               for (Target& each : t)
                                   each.refuses = true;
                               return t;
                           }(),
                           false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace tq
