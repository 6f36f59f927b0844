#pragma once
// Reading freedesktop desktop entries (.desktop files).

#include <QHash>
#include <QLocale>
#include <QString>

#include <optional>

namespace tq::desktopentry {

// The keys of the "[Desktop Entry]" group with their raw values, or nothing when the file
// cannot be read. Later duplicates of a key win.
std::optional<QHash<QString, QString>> readMainGroup(const QString& path);

// The language of the names taken from entries: the interface language ("pt-BR", "zh-Hant"),
// whatever the region the desktop formats numbers for. Until it is set, the default locale's.
void setNameLanguage(const QString& language);
// The entry's Name in that language: first in the desktop's own region when the desktop speaks
// that language and the interface language names no region (Name[en_GB] for English on a
// British desktop, but pt-BR on a Portuguese desktop keeps Name[pt_BR]), then Name[pt_BR], then
// Name[pt], then Name. `desktop` is the desktop's locale (none: the system's).
QString localizedName(const QHash<QString, QString>& keys, const std::optional<QLocale>& desktop = std::nullopt);

} // namespace tq::desktopentry
