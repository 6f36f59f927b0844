#include "platform/language/HunspellWordList.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tq {
namespace {

// Lists that cannot be read or understood: no word is called a typo for lack of words.
TEST(HunspellWordList, UnreadableOrNotUnderstoodListsAreNotTrusted)
{
    QTemporaryDir dir;
    auto write = [&](const char* name, const QByteArray& text) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write("flags.aff", "FLAG wide\n");
    write("flags.dic", "1\nword\n");
    write("set.aff", "SET NO-SUCH-SET\n");
    write("set.dic", "1\nword\n");
    write("nodic.aff", "SET UTF-8\n");
    for (const char* base : {"flags", "set", "nodic", "missing"})
        EXPECT_FALSE(HunspellWordList::load(dir.filePath(QString::fromLatin1(base))).isTrusted()) << base;
}

// A small dictionary exercising the affix rules, flag aliases, encodings and compounds.
TEST(HunspellWordList, ExpandsAffixesAndFindsWordsByPrefix)
{
    QTemporaryDir dir;
    auto write = [&](const char* name, const QByteArray& text) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    // Latin-2 bytes: "\xB3" is "ł"; flags by alias, "C" words begin compounds, "E" end them,
    // "O" ones only stand in compounds.
    write("xx.aff",
          "SET ISO8859-2\nFORBIDDENWORD !\nCOMPOUNDBEGIN C\nCOMPOUNDEND E\nONLYINCOMPOUND O\nCOMPOUNDMIN 2\n"
          "AF 6\nAF GU\nAF D\nAF !\nAF CO\nAF E\nAF S\n"
          "PFX U Y 1\nPFX U 0 un .\n\n"
          "SFX G Y 2\nSFX G e ing e\nSFX G 0 ing [^e]\n\n"
          "SFX D N 2\nSFX D y ied [^aeiou]y\nSFX D 0 ed [^y]\n\n"
          "SFX S Y 1\nSFX S 0 s/4 .\n");
    write("xx.dic", "7\nbake/1\ntry/2\nplay/2\nHelen\nheck/3\nfunds/4\nbox/5\nwork/6\nsi\xB3" "a\n");
    const HunspellWordList list = HunspellWordList::load(dir.filePath("xx"));
    ASSERT_TRUE(list.isTrusted());
    const struct {
        const char* partial;
        bool starts;
    } cases[] = {
        {"bak", true},       {"bakin", true},  {"unbakin", true}, {"trie", true}, {"playe", false}, // [^y]
        {"HELE", true},      {"hec", false},   {"siła", true},    {"SIŁ", true},  {"sil", false},
        {"fundsbo", true},   {"fundsbox", true}, {"funds", true}, {"fundsx", false},
        {"workbo", false},   {"worksbo", true}, {"boxfund", false}, {"worksplay", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list.startsWord(QString::fromUtf8(c.partial)), c.starts) << c.partial;
}

} // namespace
} // namespace tq
