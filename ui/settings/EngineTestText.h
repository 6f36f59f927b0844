#pragma once
// The texts "Try the engine" shows for what came back.

#include "completion/EngineTest.h"
#include "ui/design/Formatters.h"

#include <QString>

#include <cstdint>

namespace tq::enginetest {

// The text shown for a reply already cleaned, after `milliseconds`; heard, the time is written out.
QString replyText(const QString& cleaned, std::int64_t milliseconds, Reading reading = Reading::seen);
QString failureText(const QString& message);
QString resultText(const EngineTestReply& reply, Reading reading = Reading::seen);

} // namespace tq::enginetest
