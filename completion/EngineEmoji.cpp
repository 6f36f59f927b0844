// The engine's side of the emoji offers.

#include "completion/CompletionEngine.h"

#include "platform/language/Chars.h"
#include "platform/system/Log.h"

namespace tq {

EmojiOffers::Hooks CompletionEngine::emojiHooks()
{
    EmojiOffers::Hooks h;
    h.clearSuggestion = [this] { clearSuggestion(); };
    h.status = [this](const Status& status) { setStatus(status); };
    h.announce = [this](const QString& text) { announce(text); };
    h.holdCurrentText = [this] { holdCurrentText(); };
    h.heldText = [this] { return heldBefore(); };
    h.replace = [this](const QString& replacing, const QString& emoji) {
        const QString fieldKey = snapshot() ? snapshot()->fieldKey : QString();
        afterAnswer([this, replacing, emoji, fieldKey] {
            // Keys typed since the offer may not have reached the text yet: delete only what the
            // field really ends with.
            const std::optional<FieldSnapshot> now = source_->snapshot();
            if (!now || now->fieldKey != fieldKey || !now->before.endsWith(replacing)) {
                log::info(QStringLiteral("emoji not inserted: the field changed before the insertion"));
                return;
            }
            source_->deleteBackward(chars::count(replacing));
            lastInjection_ = Injection{fieldKey, emoji, clock_->monotonic()};
            source_->insert(emoji, methodAfterDeleting());
            restartRefresh(40);
        });
    };
    return h;
}

} // namespace tq
