#pragma once
// Start-up of the interface language: picks it (the stored choice, else the system's), loads
// our embedded translations and Qt's own in that language, sets the locales of numbers and of
// dates, the language of applications' names, and the writing direction for the whole run.

#include <QString>

#include <QLocale>

class QApplication;
class QTranslator;

namespace tq {

class Defaults;

// Qt's own texts (a text field's context menu) in the interface language, whatever the region
// of the formats. False when Qt has none for it.
bool loadQtTexts(QTranslator& translator, const QString& interfaceLanguage);

// Returns the interface language in use ("en" when nothing better matches).
QString installTranslations(QApplication& app, Defaults& defaults);

// The locale of numbers or of dates: the interface language in the desktop's region where the
// two make a known locale (German in Switzerland), else the language on its own.
QLocale formatLocale(const QString& interfaceLanguage, const QLocale& system);

// The desktop's locale of one category, picked as the C library picks it: LC_ALL, then the
// category's own variable ("LC_NUMERIC", "LC_TIME"), then LANG; C when none is set. A desktop's
// Formats setting writes the category variables, so numbers may be Swiss in an English session.
QLocale desktopLocale(const char* category);

} // namespace tq
