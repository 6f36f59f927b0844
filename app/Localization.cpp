#include "app/Localization.h"

#include "platform/desktop/DesktopEntry.h"
#include "platform/system/Defaults.h"
#include "platform/system/Log.h"
#include "services/AppLanguage.h"
#include "ui/design/Formatters.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tq {

QLocale formatLocale(const QString& interfaceLanguage, const QLocale& system)
{
    const QLocale language(interfaceLanguage);
    if (system.territory() == QLocale::AnyTerritory || language.language() == QLocale::C)
        return language;
    const QLocale paired(language.language(), language.script(), system.territory());
    // QLocale falls back to the language's main country when the pair is unknown.
    if (paired.language() == language.language() && paired.script() == language.script() &&
        paired.territory() == system.territory())
        return paired;
    return language;
}

QLocale desktopLocale(const char* category)
{
    for (const char* name : {"LC_ALL", category, "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return QLocale(value); // "de_CH.UTF-8": the codeset and any @modifier are ignored
    }
    return QLocale::c();
}

bool loadQtTexts(QTranslator& translator, const QString& interfaceLanguage)
{
    // The language alone, not the locale of the formats: pt-BR on a Portuguese desktop would
    // look for Portugal's file, which Qt does not ship, and fall back to English.
    return translator.load(QLocale(interfaceLanguage), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString installTranslations(QApplication& app, Defaults& defaults)
{
    const QString current = AppLanguage::resolve(AppLanguage::storedChoice(defaults), QLocale::system().uiLanguages());
    // Numbers and dates follow the interface language, so its digits match the translations'
    // (an Arabic interface on an English system still counts in its own), in the regions the
    // desktop formats numbers and dates for.
    const QLocale locale = formatLocale(current, desktopLocale("LC_NUMERIC"));
    QLocale::setDefault(locale);
    setTimeLocale(formatLocale(current, desktopLocale("LC_TIME")));
    // Applications' names too, as Qt's own texts: pt-BR on a Portuguese desktop reads Name[pt_BR].
    desktopentry::setNameLanguage(current);

    if (current != QLatin1String("en")) {
        auto* ours = new QTranslator(&app);
        if (ours->load(QStringLiteral(":/i18n/tessaquill_") + current))
            QCoreApplication::installTranslator(ours);
        else
            log::info(QStringLiteral("no translation of our own for ") + current + QStringLiteral(", showing English"));
        auto* qt = new QTranslator(&app);
        if (loadQtTexts(*qt, current))
            QCoreApplication::installTranslator(qt);
    }
    app.setLayoutDirection(AppLanguage::applyLayoutDirection(defaults, current) ? Qt::RightToLeft : Qt::LeftToRight);
    return current;
}

} // namespace tq
