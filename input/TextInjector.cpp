#include "input/TextInjector.h"

#include "platform/system/Log.h"
#include "platform/x11/KeySynth.h"
#include "settings/KeyCombo.h"

#include <QPointer>

#include <utility>

namespace tq {

namespace {
constexpr std::uint16_t kKeyV = 9; // Mac key code of V
} // namespace

TextInjector::TextInjector(KeySynth& keys, Clipboard& clipboard, Clock& clock, QObject* parent)
    : QObject(parent), keys_(keys), clipboard_(clipboard), clock_(clock), delayTimer_(clock), fallbackTimer_(clock),
      afterFetchTimer_(clock), lateTimer_(clock)
{
    connect(&clipboard_, &Clipboard::pasteFetched, this, &TextInjector::onFetched);
}

TextInjector::~TextInjector()
{
    if (saved_)
        restore();
}

int TextInjector::leadingSpaces(const QString& text)
{
    int n = 0;
    while (n < text.size() && text.at(n) == QLatin1Char(' '))
        ++n;
    return n;
}

QStringList TextInjector::chunks(const QString& text)
{
    const QString rest = text.mid(leadingSpaces(text));
    QStringList out;
    qsizetype start = 0;
    const qsizetype units = rest.size();
    while (start < units) {
        qsizetype end = std::min<qsizetype>(start + kChunkUnits, units);
        if (start + kChunkUnits < units && rest.at(end - 1).isHighSurrogate())
            --end;
        out.append(rest.mid(start, end - start));
        start = end;
    }
    return out;
}

void TextInjector::type(const QString& text) { enqueue({Step::Kind::type, text}); }

void TextInjector::typeNow(const QString& text)
{
    if (!keys_.available()) {
        log::error(QStringLiteral("type: no event source"));
        return;
    }
    log::info(QStringLiteral("type: %1 units").arg(text.size()));
    if (const int spaces = leadingSpaces(text); spaces > 0)
        keys_.pressKey(keycode::kSpace, 0, spaces);
    for (const QString& chunk : chunks(text))
        keys_.typeText(chunk);
}

void TextInjector::deleteBackward(int count)
{
    if (count >= 1)
        enqueue({Step::Kind::erase, QString(), count});
}

void TextInjector::eraseNow(int count)
{
    if (keys_.available())
        keys_.pressKey(keycode::kDelete, 0, count);
}

void TextInjector::paste(const QString& text) { enqueue({Step::Kind::paste, text}); }

void TextInjector::enqueue(Step step)
{
    // Pastes in a row that wait go in as one.
    if (step.kind == Step::Kind::paste && !waiting_.isEmpty() && waiting_.last().kind == Step::Kind::paste)
        waiting_.last().text += step.text;
    else
        waiting_.append(std::move(step));
    drain();
}

// Steps go in order, each only once the one before has landed: a paste holds the rest until the
// application has fetched it (or it was given up), so nothing goes in before it or on top of it.
void TextInjector::drain()
{
    while (!waiting_.isEmpty() && !saving_ && !pasteInFlight_) {
        const Step step = waiting_.takeFirst();
        switch (step.kind) {
        case Step::Kind::type:
            typeNow(step.text);
            break;
        case Step::Kind::erase:
            eraseNow(step.count);
            break;
        case Step::Kind::paste:
            // A paste the application may still fetch takes whatever the clipboard holds when
            // it does: another paste would take the place of its text, so this one is typed.
            if (late_) {
                typeNow(step.text);
                break;
            }
            // A paste while an earlier one waits for its restore keeps the clipboard saved
            // first: the clipboard holds only our own text now.
            if (saved_) {
                putPaste(step.text);
                break;
            }
            saving_ = true;
            waiting_.prepend(step);
            QPointer<TextInjector> self(this);
            clipboard_.save([self](std::optional<ClipboardSnapshot> snapshot) {
                if (self)
                    self->saved(std::move(snapshot));
            });
            break;
        }
    }
}

void TextInjector::saved(std::optional<ClipboardSnapshot> snapshot)
{
    saving_ = false;
    if (waiting_.isEmpty())
        return;
    const Step step = waiting_.takeFirst();
    if (!snapshot) {
        log::info(QStringLiteral("paste: the clipboard could not be taken; typed instead"));
        // Every paste waiting now goes the same way.
        typeNow(step.text);
        for (Step& later : waiting_)
            if (later.kind == Step::Kind::paste)
                later.kind = Step::Kind::type;
    } else {
        saved_ = *snapshot;
        putPaste(step.text);
    }
    drain();
}

void TextInjector::putPaste(const QString& text)
{
    clipboard_.setPaste(text);
    fetched_ = false;
    delayPassed_ = false;
    delayTimer_.cancel();
    fallbackTimer_.cancel();
    afterFetchTimer_.cancel();
    lateTimer_.cancel();
    if (!keys_.available()) {
        startRestoreTimers();
        return;
    }
    pasteInFlight_ = true;
    keys_.pressKey(kKeyV, ModifierSet::control, 1);
    // Timed from the press itself, which may wait behind keys still being typed.
    const quint64 paste = ++pastes_;
    QPointer<TextInjector> self(this);
    keys_.afterSent([self, paste] {
        if (self && self->pastes_ == paste && self->saved_)
            self->startRestoreTimers();
    });
}

void TextInjector::startRestoreTimers()
{
    delayTimer_.start(kRestoreDelay, [this] {
        delayPassed_ = true;
        if (fetched_)
            restore();
    });
    fallbackTimer_.start(kRestoreFallback, [this] {
        if (afterFetchTimer_.isActive()) {
            afterFetchTimer_.cancel();
            settled();
            return;
        }
        // The application may still ask for it (a busy browser): the text stays on the
        // clipboard for that late fetch, never replaced by the next paste nor by the user's own
        // clipboard, which comes back once the late fetch is done or the grace has passed.
        log::info(QStringLiteral("paste: the application has not fetched the text yet; what follows is typed"));
        pasteInFlight_ = false;
        late_ = true;
        delayPassed_ = true;
        lateTimer_.start(kLateFetchGrace, [this] { restore(); });
        drain();
    });
}

// A browser reads the text several times for one paste, the one it inserts tens of
// milliseconds after the first (Chromium: three reads in 50 ms). The paste counts as fetched once
// its reads have gone quiet; replaced earlier, a later read would take the next paste's text.
void TextInjector::onFetched()
{
    if (!saved_ || fetched_)
        return;
    afterFetchTimer_.start(kAfterFetch, [this] { settled(); });
}

void TextInjector::settled()
{
    fetched_ = true;
    pasteInFlight_ = false;
    late_ = false;
    fallbackTimer_.cancel();
    lateTimer_.cancel();
    drain(); // what waited goes now; the clipboard comes back after the last paste
    if (saved_ && fetched_ && !saving_ && delayPassed_)
        restore();
}

void TextInjector::restore()
{
    delayTimer_.cancel();
    fallbackTimer_.cancel();
    afterFetchTimer_.cancel();
    lateTimer_.cancel();
    pasteInFlight_ = false;
    late_ = false;
    if (!saved_)
        return;
    const ClipboardSnapshot snapshot = std::move(*saved_);
    saved_.reset();
    if (!clipboard_.holdsPaste()) {
        log::info(QStringLiteral("paste: the clipboard changed since the paste; left as it is"));
        return;
    }
    clipboard_.restore(snapshot);
}

} // namespace tq
