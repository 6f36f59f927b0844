#include "app/BusRelaunch.h"

namespace tq::busrelaunch {

QList<qint64> earlierStarts(const QStringList& arguments)
{
    QList<qint64> out;
    const qsizetype at = arguments.indexOf(QString::fromLatin1(kArgument));
    if (at < 0 || at + 1 >= arguments.size())
        return out;
    for (const QString& part : arguments[at + 1].split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 ms = part.toLongLong(&ok);
        if (ok && ms > 0)
            out << ms;
    }
    return out;
}

std::optional<QStringList> arguments(const QList<qint64>& earlier, qint64 nowMs, const Place& place)
{
    const qint64 window = std::chrono::duration_cast<std::chrono::milliseconds>(kWindow).count();
    QStringList recent;
    for (qint64 ms : earlier)
        if (nowMs - ms < window) // a time ahead of the clock counts as recent
            recent << QString::number(ms);
    if (recent.size() >= kMostInWindow)
        return std::nullopt;
    recent << QString::number(nowMs);
    QStringList out;
    if (place.pane) {
        out << QStringLiteral("--open-settings") << *place.pane;
        if (!place.active)
            out << QString::fromLatin1(kBehind);
    }
    out << QStringLiteral("--wait-for-instance") << QString::fromLatin1(kArgument) << recent.join(u',');
    return out;
}

} // namespace tq::busrelaunch
