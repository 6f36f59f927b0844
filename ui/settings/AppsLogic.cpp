#include "ui/settings/AppsLogic.h"

#include "platform/language/Chars.h"
#include "platform/language/NumberFormat.h"
#include "platform/language/Text.h"
#include "settings/SiteNames.h"
#include "ui/design/Formatters.h"

#include <QCollator>
#include <QLocale>
#include <QSet>

#include <algorithm>

namespace tq {

QString ruleIdentifier(const QString& key)
{
    const qsizetype colon = key.indexOf(QLatin1Char(':'));
    return colon < 0 ? key : key.mid(colon + 1);
}

bool isWebKey(const QString& key)
{
    return key.startsWith(QLatin1String("web:"));
}

namespace {
} // namespace

RuleKeyLists ruleKeys(const AppRules& rules, const QMap<QString, qint64>& totals, const QString& search)
{
    QSet<QString> seen;
    QStringList keys;
    auto gather = [&](const QStringList& from) {
        for (const QString& k : from) {
            if (!seen.contains(k)) {
                seen.insert(k);
                keys.append(k);
            }
        }
    };
    gather(rules.rules().keys());
    gather(rules.pauses().keys());
    gather(totals.keys());
    gather(rules.names().keys());

    const QString query = chars::trimSpacesAndTabs(search).toString().toLower();
    QStringList kept;
    QMap<QString, QString> names;
    for (const QString& k : keys) {
        const QString name = rules.displayName(k);
        if (query.isEmpty() || name.toLower().contains(query) || k.toLower().contains(query)) {
            kept.append(k);
            names.insert(k, name);
        }
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(kept.begin(), kept.end(), [&](const QString& a, const QString& b) {
        const qint64 wa = totals.value(a, 0), wb = totals.value(b, 0);
        if (wa != wb)
            return wa > wb;
        return collator.compare(names.value(a), names.value(b)) < 0;
    });
    RuleKeyLists out;
    for (const QString& k : kept)
        (isWebKey(k) ? out.sites : out.apps).append(k);
    return out;
}

std::optional<QString> normalizedDomain(const QString& typed)
{
    return checkSiteName(typed).host;
}

RowBadge rowBadge(const AppRules& rules, const QString& key, const QDateTime& now)
{
    if (rules.pausedUntil(key, now))
        return RowBadge::paused;
    if (rules.rule(key).mode == RuleMode::off)
        return RowBadge::off;
    return RowBadge::none;
}

QString compactCount(qint64 n) { return compactCountText(n); }

bool defaultEnabled(const QString& key, bool enabledByDefault, bool codeEditorsEnabled)
{
    if (isWebKey(key))
        return enabledByDefault;
    const QString id = ruleIdentifier(key);
    for (const BuiltInApp& app : AppRules::offByDefaultApps()) {
        if (id == QLatin1String(app.bundleID))
            return false;
    }
    if (AppRules::isCodeEditor(id))
        return codeEditorsEnabled;
    return enabledByDefault;
}

QString defaultModeLabel(bool defaultOn)
{
    return defaultOn ? text("Default, on") : text("Default, off");
}

bool ruleGroupEnabled(RuleMode mode, bool defaultOn)
{
    return !(mode == RuleMode::off || (mode == RuleMode::inherit && !defaultOn));
}

// Lower-case labels for the middle of the default note.
static QString noteLabel(InsertionMethod value)
{
    switch (value) {
    case InsertionMethod::typing: return text("typing", "insertion method, in a sentence");
    case InsertionMethod::accessibility: return text("accessibility", "insertion method, in a sentence");
    case InsertionMethod::paste: return text("paste", "insertion method, in a sentence");
    }
    return {};
}

static QString noteLabel(CompletionLength value)
{
    switch (value) {
    case CompletionLength::short_: return text("short", "suggestion length, in a sentence");
    case CompletionLength::medium: return text("medium", "suggestion length, in a sentence");
    case CompletionLength::long_: return text("long", "suggestion length, in a sentence");
    }
    return {};
}

QString defaultNote(const AppRule& rule, InsertionMethod globalInsertion, CompletionLength globalLength)
{
    if (rule.insertion && rule.length)
        return {};
    return text("Default follows General: %1, %2 suggestions.")
        .arg(noteLabel(globalInsertion), noteLabel(globalLength));
}

QString pausedTitle(const QDateTime& until)
{
    if (until >= AppRules::distantFuture())
        return text("Paused until you resume");
    return text("Paused until %1").arg(timeLocale().toString(until.toLocalTime().time(), QLocale::ShortFormat));
}

bool showsReset(const AppRule& stored, bool paused)
{
    return !stored.isDefault() || paused;
}

QString passagesText(const QString& key, int count)
{
    // Languages word an app and a site apart; English says "from here" for both.
    if (isWebKey(key)) {
        // Translators: on a website's page: how many passages were remembered from that site.
        return text("%Ln passages from here", "a website", count);
    }
    // Translators: on an app's page: how many passages were remembered from that app.
    return text("%Ln passages from here", "an app", count);
}

QString eraseMemoryQuestion(const QString& key, const QString& name)
{
    // Languages word an app and a site apart (another preposition, another case).
    if (isWebKey(key)) {
        // Translators: %1 is a website's address ("docs.example.com").
        return text("Erase what %app remembered from %1?", "a website").arg(name);
    }
    // Translators: %1 is an app's name ("Text Editor").
    return text("Erase what %app remembered from %1?").arg(name);
}

QString recordWritingDetail(const QString& key)
{
    return isWebKey(key) ? text("Passages from this site can shape suggestions everywhere.")
                         : text("Passages from this app can shape suggestions everywhere.");
}

void resetRule(AppRules& rules, const QString& key)
{
    // The remembered name stays: a key the user added keeps its place in the list.
    rules.setRule(AppRule{}, key);
    rules.resume(key);
}

} // namespace tq
