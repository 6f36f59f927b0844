// A shown suggestion follows the typing: matching characters move it on without a new
// request; text that goes another way lets it go.

#include "completion/CompletionEngine.h"

#include "completion/Following.h"
#include "platform/language/Chars.h"

namespace tq {

namespace {
// How long an insertion may take to show in the field's text.
constexpr auto kInsertionPatience = std::chrono::milliseconds(1000);
} // namespace

void CompletionEngine::noteInsertion(const FieldSnapshot& s, const QString& text, InsertionMethod method)
{
    // Keys and pastes reach the field's program some time after they are sent; the other ways
    // have landed once they return.
    inFlight_.reset();
    if (!s.isLocal && method != InsertionMethod::accessibility)
        inFlight_ = Injection{s.fieldKey, text, clock_->monotonic()};
}

bool CompletionEngine::insertionInFlight(const FieldSnapshot& s)
{
    if (!inFlight_ || inFlight_->fieldKey != s.fieldKey)
        return false;
    // A paste the program has not fetched yet: the patience runs from when it does.
    if (source_ && source_->inserting())
        inFlight_->at = clock_->monotonic();
    if (s.before.endsWith(inFlight_->text) || clock_->monotonic() - inFlight_->at >= kInsertionPatience) {
        inFlight_.reset(); // landed, or taken to have
        return false;
    }
    return true;
}

bool CompletionEngine::caretBehindInsertion(const FieldSnapshot& s)
{
    if (!insertionInFlight(s))
        return false;
    // A rich editor shows a space at the line's end as a no-break one, and the line's break.
    const auto plain = [](QString t) { return t.replace(QChar(0x00A0), QLatin1Char(' ')); };
    const QString text = plain(inFlight_->text);
    const QString before = plain(s.before);
    QString shown = plain(s.after);
    if (!shown.isEmpty() && chars::isLineBreak(shown.back().unicode()))
        shown.chop(1);
    if (shown.isEmpty())
        return false;
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (before.endsWith(QStringView(text).left(k)) && QStringView(text).mid(k).startsWith(shown))
            return true;
    }
    return false;
}

bool CompletionEngine::followTyping(const FieldSnapshot& s)
{
    if (!suggestion_ || suggestion_->fieldKey != s.fieldKey)
        return false;
    const std::optional<int> progress = typedProgress(suggestion_->text, suggestion_->anchorTail, s.before);
    if (!progress)
        return false;
    if (insertionInFlight(s) && *progress < suggestion_->consumed)
        return true; // read before the accepted words landed: they stay taken
    if (*progress >= chars::count(suggestion_->text)) {
        suggestion_.reset();
        presenter_->hide();
        scheduleAfterPause(s);
        return true;
    }
    suggestion_->consumed = *progress;
    present(s);
    return true;
}

} // namespace tq
