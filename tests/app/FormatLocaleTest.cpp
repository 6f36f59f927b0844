// The locale of numbers and dates: the interface language in the desktop's region when that
// pair is a known locale; and the words chart's short dates in each locale's own order.

#include "app/Localization.h"
#include "platform/language/NumberFormat.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace tq {

TEST(FormatLocale, TheLanguageTakesTheRegionOfTheDesktopWhereThePairExists)
{
    struct Case {
        const char* language;
        const char* system;
        const char* formats; // QLocale::name()
        const char* thousands;
    };
    const Case cases[] = {
        {"de", "de_CH", "de_CH", "12’345"}, {"es", "es_MX", "es_MX", "12,345"}, {"en", "en_IN", "en_IN", "12,345"},
        {"pt-BR", "pt_PT", "pt_PT", "12\u00a0345"}, {"ar", "ar_MA", "ar_MA", "12.345"},
        {"de", "fr_CH", "de_CH", "12’345"},                 // the region, not the system's language
        {"de", "ja_JP", "de_DE", "12.345"},                 // no German of Japan: the language's own
        {"ar", "en_US", "ar_EG", "١٢٬٣٤٥"},                  // an Arabic interface counts in its digits
        {"zh-Hant", "zh_HK", "zh_HK", "12,345"}, {"zh-Hans", "zh_TW", "zh_CN", "12,345"},
    };
    for (const Case& c : cases) {
        const QLocale locale = formatLocale(QString::fromLatin1(c.language), QLocale(QString::fromLatin1(c.system)));
        EXPECT_EQ(locale.name(), QString::fromLatin1(c.formats)) << c.language << " " << c.system;
        EXPECT_EQ(locale.toString(12345), QString::fromUtf8(c.thousands)) << c.language << " " << c.system;
    }
}

// Numbers and dates each take the region the desktop set for them, as the C library would.
TEST(FormatLocale, EachCategoryTakesItsOwnVariableThenLang)
{
    const char* const names[] = {"LC_ALL", "LC_NUMERIC", "LC_TIME", "LANG"};
    QByteArray saved[4];
    for (int i = 0; i < 4; ++i)
        saved[i] = qgetenv(names[i]);
    struct Case {
        const char* all;
        const char* numeric;
        const char* time;
        const char* lang;
        const char* numbers; // QLocale::name() of the region of numbers, then of dates
        const char* dates;
    };
    const Case cases[] = {
        {"", "de_CH.UTF-8", "en_IN.UTF-8", "en_US.UTF-8", "de_CH", "en_IN"},
        {"", "", "", "en_GB.UTF-8", "en_GB", "en_GB"},
        {"fr_CH.UTF-8", "de_DE.UTF-8", "ja_JP.UTF-8", "en_US.UTF-8", "fr_CH", "fr_CH"},
        {"", "", "", "", "C", "C"},
    };
    for (const Case& c : cases) {
        const char* values[] = {c.all, c.numeric, c.time, c.lang};
        for (int i = 0; i < 4; ++i)
            values[i][0] ? qputenv(names[i], values[i]) : qunsetenv(names[i]);
        EXPECT_EQ(desktopLocale("LC_NUMERIC").name(), QLatin1String(c.numbers)) << c.numeric;
        EXPECT_EQ(desktopLocale("LC_TIME").name(), QLatin1String(c.dates)) << c.time;
    }
    // English chosen with Swiss formats: Swiss marks in English.
    qputenv("LC_NUMERIC", "de_CH.UTF-8");
    EXPECT_EQ(formatLocale(QStringLiteral("en"), desktopLocale("LC_NUMERIC")).toString(12345), QString::fromUtf8("12’345"));
    for (int i = 0; i < 4; ++i)
        saved[i].isNull() ? qunsetenv(names[i]) : qputenv(names[i], saved[i]);
}

// Qt's own texts in the interface language, also where it has no file for the desktop's region.
TEST(FormatLocale, QtTextsFollowTheInterfaceLanguage)
{
    const std::pair<const char*, const char*> cases[] = {{"pt-BR", "&Copiar"}, {"zh-Hant", "複製(&C)"}, {"de", "&Kopieren"}};
    for (const auto& [language, copy] : cases) {
        QTranslator qt;
        ASSERT_TRUE(loadQtTexts(qt, QString::fromLatin1(language))) << language;
        EXPECT_EQ(qt.translate("QLineEdit", "&Copy"), QString::fromUtf8(copy)) << language;
    }
}

TEST(FormatLocale, ShortDatesFollowTheLocalesOwnPattern)
{
    const QDate date(2026, 3, 12);
    const std::pair<const char*, const char*> cases[] = {
        {"en_US", "Mar 12"}, {"en_GB", "12 Mar"}, {"de_DE", "12. März"}, {"ja_JP", "3月12日"}, {"ko_KR", "3월 12일"},
    };
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(dateText(date, "dMMM", QLocale(QString::fromLatin1(name))), QString::fromUtf8(shown)) << name;
}

} // namespace tq
