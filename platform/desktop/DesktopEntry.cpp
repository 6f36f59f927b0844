#include "platform/desktop/DesktopEntry.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace tq::desktopentry {

namespace {
QString& nameLanguage()
{
    static QString language;
    return language;
}

// "pt-BR" names its region; "fr", "zh-Hant" and "sr-Latn" do not.
bool namesRegion(const QString& tag)
{
    const QStringList parts = tag.split(QRegularExpression(QStringLiteral("[-_]")));
    return std::any_of(parts.begin() + std::min<qsizetype>(1, parts.size()), parts.end(), [](const QString& p) {
        return (p.size() == 2 && p.front().isLetter()) || (p.size() == 3 && p.front().isDigit());
    });
}
} // namespace

void setNameLanguage(const QString& language)
{
    nameLanguage() = language;
}

QString localizedName(const QHash<QString, QString>& keys, const std::optional<QLocale>& desktop)
{
    // The language's usual region gives the entries' key: "zh-Hant" reads Name[zh_TW].
    const QLocale locale = nameLanguage().isEmpty() ? QLocale() : QLocale(nameLanguage());
    const QLocale own = desktop.value_or(QLocale::system());
    QStringList tags;
    // The desktop's region only where the interface language names none: pt-BR stays Brazilian.
    if (own.language() == locale.language() && own.script() == locale.script() && !namesRegion(nameLanguage()))
        tags << own.name(); // en_GB, fr_CA, zh_HK
    tags << locale.name() << locale.name().section(QLatin1Char('_'), 0, 0);
    for (const QString& tag : std::as_const(tags)) {
        const QString name = keys.value(QStringLiteral("Name[%1]").arg(tag));
        if (!name.isEmpty())
            return name;
    }
    return keys.value(QStringLiteral("Name"));
}

std::optional<QHash<QString, QString>> readMainGroup(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QHash<QString, QString> keys;
    bool inMain = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inMain = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inMain)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return keys;
}

} // namespace tq::desktopentry
