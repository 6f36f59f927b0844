// The name an application's desktop entry gives in the interface language.

#include "platform/desktop/DesktopEntry.h"

#include <gtest/gtest.h>

namespace tq {

TEST(DesktopEntry, NamesFollowTheInterfaceLanguageInTheDesktopsRegion)
{
    const QHash<QString, QString> keys{{"Name", "Color Picker"},         {"Name[en_GB]", "Colour Picker"},
                                       {"Name[fr]", "Pipette"},          {"Name[fr_CA]", "Pipette (Canada)"},
                                       {"Name[zh_TW]", "取色器"},          {"Name[zh_HK]", "取色器（香港）"},
                                       {"Name[pt_BR]", "Seletor de cores"},  {"Name[pt_PT]", "Selector de cores"}};
    const struct {
        const char* interface;
        QLocale desktop;
        const char* name;
    } cases[] = {
        {"en", QLocale(QLocale::English, QLocale::UnitedKingdom), "Colour Picker"},
        {"en", QLocale(QLocale::English, QLocale::UnitedStates), "Color Picker"},
        {"en", QLocale(QLocale::German, QLocale::Germany), "Color Picker"},
        {"fr", QLocale(QLocale::French, QLocale::Canada), "Pipette (Canada)"},
        {"fr", QLocale(QLocale::English, QLocale::Canada), "Pipette"},
        {"zh-Hant", QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::HongKong), "取色器（香港）"},
        {"zh-Hant", QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China), "取色器"},
        {"pt-BR", QLocale(QLocale::Portuguese, QLocale::Portugal), "Seletor de cores"},
        {"pt", QLocale(QLocale::Portuguese, QLocale::Portugal), "Selector de cores"},
    };
    for (const auto& c : cases) {
        desktopentry::setNameLanguage(QLatin1String(c.interface));
        EXPECT_EQ(desktopentry::localizedName(keys, c.desktop), QString::fromUtf8(c.name))
            << c.interface << " on " << c.desktop.name().toStdString();
    }
    desktopentry::setNameLanguage(QString());
}

} // namespace tq
