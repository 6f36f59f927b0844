// The engine's side of drawing the suggestion: what to show and the status it leaves.

#include "completion/CompletionEngine.h"

#include "platform/language/Chars.h"
#include "platform/language/Text.h"

#include <QPointer>

namespace tq {

namespace {

// How long typed keys the field has not shown hold a suggestion back; after that the key is taken
// to have left the text as it was (a read-only field, an application that ate it).
constexpr auto kUnseenPatience = std::chrono::milliseconds(1000);
// More keys than any application lags behind by: the field is not showing them.
constexpr int kUnseenLimit = 64;
// How far and how long a read runs ahead of the key tap: a key or two waiting for the main thread,
// which a busy machine (a screen read on every core) holds for a second or more.
constexpr int kAheadLimit = 3;
constexpr auto kAheadPatience = std::chrono::milliseconds(2000);

} // namespace

void CompletionEngine::dropUnseen()
{
    unseen_.reset();
    if (snapshot())
        unshownAt_ = std::pair(snapshot()->fieldKey, snapshot()->before);
}

void CompletionEngine::noteUnseen(const QString& typed)
{
    if (shownAhead_ && clock_->monotonic() - shownAhead_->since < kAheadPatience && shownAhead_->chars.startsWith(typed)) {
        shownAhead_->chars.remove(0, typed.size());
        if (shownAhead_->chars.isEmpty())
            shownAhead_.reset();
        return;
    }
    shownAhead_.reset();
    if (unseen_ && clock_->monotonic() - unseen_->since >= kUnseenPatience)
        dropUnseen();
    if (!snapshot() || unshownAt_ == std::pair(snapshot()->fieldKey, snapshot()->before))
        return;
    if (!unseen_)
        unseen_ = TypedChars{QString(), clock_->monotonic()};
    unseen_->chars += typed;
    if (chars::count(unseen_->chars) > kUnseenLimit)
        dropUnseen();
}

std::optional<QString> CompletionEngine::heldBefore() const
{
    if (!snapshot())
        return std::nullopt;
    if (!unseen_ || clock_->monotonic() - unseen_->since >= kUnseenPatience)
        return snapshot()->before;
    return snapshot()->before + unseen_->chars;
}

bool CompletionEngine::awaitingTypedChars() const
{
    return unseen_ && !unseen_->chars.isEmpty() && clock_->monotonic() - unseen_->since < kUnseenPatience;
}

void CompletionEngine::catchUp(const FieldSnapshot& old, const FieldSnapshot& fresh)
{
    // Reads that each ran ahead of the key tap add up: the keys of all of them are still to come.
    std::optional<TypedChars> earlier = std::exchange(shownAhead_, std::nullopt);
    if (earlier && clock_->monotonic() - earlier->since >= kAheadPatience)
        earlier.reset();
    // An empty paragraph of a rich editor shows a line break after its caret until the first
    // character goes in. A read may find a typed character in the text before the caret has
    // moved past it: the next read shows it before the caret.
    const QStringView grown = QStringView(fresh.before).mid(std::min(old.before.size(), fresh.before.size()));
    const bool sameAfter = old.after == fresh.after
        || (fresh.after.isEmpty() && old.after.size() == 1 && chars::isLineBreak(old.after.front().unicode()))
        || (old.after.endsWith(fresh.after) && grown.startsWith(QStringView(old.after).chopped(fresh.after.size())));
    const bool typedOn = old.fieldKey == fresh.fieldKey && sameAfter && fresh.before.size() > old.before.size()
                         && fresh.before.startsWith(old.before);
    // Keys typed quickly may reach the field's text one by one.
    const QString expected = unseen_ ? old.before + unseen_->chars : old.before;
    const bool awaited = unseen_ && expected.startsWith(fresh.before);
    const QStringView pending = awaited ? QStringView(expected).mid(fresh.before.size()) : QStringView();
    // A browser may show the typed keys in its text before its caret has moved past them: those
    // after the caret stay awaited.
    const bool caretBehind = !pending.isEmpty() && old.fieldKey == fresh.fieldKey && fresh.before.startsWith(old.before)
        && fresh.after.startsWith(pending) && old.after.startsWith(QStringView(fresh.after).mid(pending.size()));
    if (awaited && (typedOn || caretBehind)) {
        unseen_->chars = pending.toString();
        if (!unseen_->chars.isEmpty())
            return;
    } else if (typedOn && !inFlight_ && fresh.before.startsWith(expected)) {
        const QString ahead = (earlier ? earlier->chars : QString()) + fresh.before.mid(expected.size());
        if (!ahead.isEmpty() && chars::count(ahead) <= kAheadLimit)
            shownAhead_ = TypedChars{ahead, earlier ? earlier->since : clock_->monotonic()};
    }
    unseen_.reset();
}

bool CompletionEngine::foldUnseen()
{
    if (!unseen_)
        return true;
    const auto waited = clock_->monotonic() - unseen_->since;
    if (waited >= kUnseenPatience) {
        dropUnseen();
        return true;
    }
    // A suggestion made before the field showed the last keys: shown past them when they match
    // it, as if typed over it, and otherwise held until the field shows them.
    const QString rest = suggestion_->remaining();
    const int typed = chars::count(unseen_->chars);
    if (typed < chars::count(rest) && chars::first(rest, typed).toString() == unseen_->chars) {
        suggestion_->consumed += typed;
        unseen_.reset();
        return true;
    }
    cancelTask(unseenTask_);
    TaskHandle task = makeTask(*clock_);
    unseenTask_ = task;
    QPointer<CompletionEngine> self(this);
    task->sleep(kUnseenPatience - waited + std::chrono::milliseconds(1), [self] {
                    if (self && self->suggestion_ && self->snapshot() && self->suggestion_->fieldKey == self->snapshot()->fieldKey
                        && !self->presenter_->isShowing())
                        self->present(*self->snapshot());
                });
    return false;
}

void CompletionEngine::present(const FieldSnapshot& s)
{
    if (keyboardTaken())
        return;
    if (!suggestion_ || !foldUnseen()) {
        presenter_->hide();
        return;
    }
    const Suggestion& suggestion = *suggestion_;
    const std::optional<QString> injected = lastInjection_ ? std::optional<QString>(lastInjection_->text) : std::nullopt;
    if (presenter_->present(suggestion.remaining(), s, injected))
        setStatus(Status::showing());
    else
        setStatus(Status::blocked(tq::text("This app doesn't report where the caret is")));
}

void CompletionEngine::clearSuggestion()
{
    if (pending_) {
        pending_->cancel();
        pending_.reset();
    }
    runner_.advance();
    suggestion_.reset();
    presenter_->hide();
}

} // namespace tq
