#include "ui/design/Formatters.h"

#include "platform/language/Text.h"

#include <QLocale>

#include <algorithm>
#include <climits>
#include <cmath>

namespace tq {

namespace {
// A number with one decimal in the locale's digits, and the whole part of what is shown
// ("2.0" for 1.96, "1.9" for 1.95, which lies a little below 1.95): the plural form follows it.
struct OneDecimal {
    QString text;
    int whole;
};
OneDecimal oneDecimal(double value)
{
    // The C locale rounds as every locale does, with digits that read back.
    const double shown = QLocale::c().toString(value, 'f', 1).toDouble();
    return {QLocale().toString(shown, 'f', 1), int(std::min(std::floor(shown), double(INT_MAX)))};
}

// Marks after which a screen reader already pauses: a part ending in one needs no stop.
bool endsSentence(QChar c)
{
    static const QString marks = QStringLiteral(".!?…:;。！？．：；।॥۔؟։።။");
    return marks.contains(c);
}
} // namespace

QString formatTypingTime(double minutes, Reading reading)
{
    const bool heard = reading == Reading::heard;
    if (minutes < 1) {
        if (minutes == 0)
            return heard ? text("0 minutes") : text("0 min");
        return text("under a minute");
    }
    if (minutes < 90) {
        const int n = int(std::llround(minutes));
        return heard ? text("%Ln minutes", n) : text("%Ln min", n);
    }
    const double hours = minutes / 60.0;
    if (hours < 10) {
        const OneDecimal value = oneDecimal(hours);
        // The heard form follows the whole part of the number shown: "1,5 heure" but "2,0 heures".
        return (heard ? text("%1 hours", "spoken; hours with one decimal, such as 1.5; the form follows the whole part",
                             value.whole)
                      : text("%1 h", "hours with one decimal, such as 1.5"))
            .arg(value.text);
    }
    const int n = int(std::min<long long>(std::llround(hours), INT_MAX));
    return heard ? text("%Ln hours", n) : text("%Ln h", n);
}

QString formatWordCount(std::int64_t count)
{
    return text("%Ln words", int(std::clamp<std::int64_t>(count, INT_MIN, INT_MAX)));
}

// Zero has texts of its own: some languages' plural rules give 0 the singular ("0 palavra").
QString formatWordsSavedToday(std::int64_t count)
{
    if (count < 1)
        return text("0 words saved today");
    return text("%Ln words saved today", int(std::min<std::int64_t>(count, INT_MAX)));
}

QString wordsSavedTodayLabel(std::int64_t count)
{
    if (count < 1)
        return text("words saved today", "beside the count 0");
    return text("words saved today", int(std::min<std::int64_t>(count, INT_MAX)));
}

QString formatLatency(std::optional<std::int64_t> milliseconds, Reading reading)
{
    const bool heard = reading == Reading::heard;
    if (!milliseconds)
        return text("Not yet");
    if (*milliseconds > 999) {
        const double seconds = double(*milliseconds) / 1000.0;
        const OneDecimal value = oneDecimal(seconds);
        return (heard ? text("%1 seconds", "spoken; seconds with one decimal, such as 1.5; the form follows the whole part",
                             value.whole)
                      : text("%1 s"))
            .arg(value.text);
    }
    const int n = int(std::clamp<std::int64_t>(*milliseconds, 0, INT_MAX));
    if (!heard)
        return text("%Ln ms", n);
    return n == 0 ? text("0 milliseconds") : text("%Ln milliseconds", n);
}

QString spokenParts(const QStringList& parts)
{
    QString out;
    for (const QString& part : parts) {
        if (part.isEmpty())
            continue;
        if (out.isEmpty()) {
            out = part;
            continue;
        }
        // A part that already ends a sentence needs no stop of its own ("42 %" does).
        const bool ended = endsSentence(out.back());
        out = ended ? text("%1 %2", "screen-reader name: a sentence, then the next part").arg(out, part)
                    : text("%1. %2", "screen-reader name: a title, then the next part").arg(out, part);
    }
    return out;
}

QString spokenList(const QStringList& items)
{
    QString out;
    for (const QString& item : items) {
        if (item.isEmpty())
            continue;
        out = out.isEmpty() ? item : text("%1, %2", "screen-reader name: one item of a list, then the next").arg(out, item);
    }
    return out;
}

namespace {
std::optional<QLocale>& timeLocaleSetting()
{
    static std::optional<QLocale> locale;
    return locale;
}
} // namespace

QLocale timeLocale()
{
    return timeLocaleSetting().value_or(QLocale());
}

void setTimeLocale(const QLocale& locale)
{
    timeLocaleSetting() = locale;
}

} // namespace tq
