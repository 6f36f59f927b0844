#pragma once
// Reading freedesktop desktop entries (.desktop files).

#include <QHash>
#include <QString>

#include <optional>

namespace tq::desktopentry {

// The keys of the "[Desktop Entry]" group with their raw values, or nothing when the file
// cannot be read. Later duplicates of a key win.
std::optional<QHash<QString, QString>> readMainGroup(const QString& path);

// The language of the names taken from entries: the interface language ("pt-BR", "zh-Hant"),
// whatever the region the desktop formats numbers for. Until it is set, the default locale's.
void setNameLanguage(const QString& language);
// The entry's Name in that language: Name[pt_BR], then Name[pt], then Name.
QString localizedName(const QHash<QString, QString>& keys);

} // namespace tq::desktopentry
