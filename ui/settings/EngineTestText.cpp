#include "ui/settings/EngineTestText.h"

#include "platform/language/Text.h"
#include "ui/design/Formatters.h"

namespace tq::enginetest {

QString replyText(const QString& cleaned, std::int64_t milliseconds, Reading reading)
{
    if (cleaned.isEmpty())
        return text("The engine answered in %1 but had nothing useful to add.").arg(formatLatency(milliseconds, reading));
    QString out = QStringLiteral("…draft tonight and");
    if (!cleaned.startsWith(u' '))
        out += u' ';
    return out + cleaned + QStringLiteral("   (") + formatLatency(milliseconds, reading) + u')';
}

QString failureText(const QString& message)
{
    return text("That didn't work: %1").arg(message);
}

QString resultText(const EngineTestReply& reply, Reading reading)
{
    return reply.cleaned ? replyText(*reply.cleaned, reply.milliseconds, reading) : failureText(reply.failure);
}

} // namespace tq::enginetest
