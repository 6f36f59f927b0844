// Reading the focused field into a snapshot, and inserting into it.
#include "field/AXFieldSource.h"

#include "platform/accessibility/FieldFont.h"
#include "platform/accessibility/ReadTime.h"
#include "platform/language/Chars.h"
#include "platform/system/Log.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QScopeGuard>
#include <QTextBoundaryFinder>

#include <functional>

namespace tq {

namespace {

QString attr(const char* name) { return QString::fromLatin1(name); }

bool isZeroWidth(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x200B || u == 0x200C || u == 0x200D || u == 0x2060 || u == 0xFEFF;
}

bool isTextRole(const QString& role)
{
    return role == QLatin1String(ax::kTextField) || role == QLatin1String(ax::kTextArea)
        || role == QLatin1String(ax::kComboBox) || role == QLatin1String(ax::kSearchField);
}

QString plainSpaces(QString text) { return text.replace(QChar(0x00A0), QLatin1Char(' ')); }

QString fieldKeyOf(qint64 pid, const AXElement& element)
{
    return QString::number(pid) + QLatin1Char(':') + QString::number(element.hash());
}

std::vector<AXElement> childrenOf(const AXElement& element, int most)
{
    std::vector<AXElement> out;
    const QVariant children = element.attribute(attr(ax::kChildren));
    if (!element.screen() || children.metaType() != QMetaType::fromType<QVariantList>())
        return out;
    for (const QVariant& v : children.toList()) {
        if (int(out.size()) >= most)
            break;
        if (const std::optional<AXElement> child = axvalue::element(v, *element.screen()))
            out.push_back(*child);
    }
    return out;
}

bool hasOwnText(const AXElement& element) { return element.integer(attr(ax::kNumberOfCharacters)).has_value(); }

// A shape with the focus keeps its text in paragraphs (LibreOffice's text boxes, titles and
// notes): the one with the caret is the field.
std::optional<AXElement> paragraphWithCaret(const AXElement& shape, const QString& role)
{
    if (role != QLatin1String(ax::kGroup) || hasOwnText(shape))
        return std::nullopt;
    for (const AXElement& child : childrenOf(shape, 32))
        if (isTextRole(child.string(attr(ax::kRole)).value_or(QString())) && child.range(attr(ax::kSelectedTextRange)))
            return child;
    return std::nullopt;
}

// Whether a focused element that is no field shows no text at all, nor do its children and
// theirs, and fills much of its window (a program that draws its text itself); a control, a
// container of text or a picture in a document is only no field.
bool holdsNoText(const AXElement& element, const QString& role, const std::optional<QRectF>& window)
{
    if (role != QLatin1String(ax::kGroup) || hasOwnText(element))
        return false;
    const std::optional<QRectF> frame = element.frame();
    const auto area = [](const QRectF& r) { return std::max(0.0, r.width()) * std::max(0.0, r.height()); };
    if (!frame || !window || area(*frame) < 0.4 * area(*window))
        return false;
    int budget = 40;
    std::function<bool(const AXElement&, int)> textless = [&](const AXElement& e, int depth) {
        for (const AXElement& child : childrenOf(e, budget)) {
            if (--budget < 0)
                return false;
            if (child.string(attr(ax::kRole)) == QLatin1String(ax::kStaticText) || hasOwnText(child))
                return false;
            if (depth < 3 && !textless(child, depth + 1))
                return false;
        }
        return true;
    };
    return textless(element, 1);
}

} // namespace

QString AXFieldSource::removingZeroWidth(const QString& text)
{
    if (std::none_of(text.begin(), text.end(), isZeroWidth))
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (!isZeroWidth(c))
            out.append(c);
    return out;
}

bool AXFieldSource::containsRightToLeft(QStringView text)
{
    // U+0590…U+08FF lie in the basic plane: no surrogate can fall in that range.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x0590 && c.unicode() <= 0x08FF; });
}

bool AXFieldSource::isTextField(const AXElement& element, const QString& role)
{
    if (role == QLatin1String(ax::kSecureTextField) || isTextRole(role))
        return true;
    if (role == QLatin1String(ax::kStaticText))
        return false;
    // A page is no field, unless it is editable as a whole (a mail program's compose body).
    return element.isSettable(attr(ax::kValue)) == true;
}

std::optional<AXFieldSource::TextRead> AXFieldSource::readText(const AXElement& element, qint64 location, qint64 length)
{
    location = std::max<qint64>(location, 0);
    length = std::max<qint64>(length, 0);
    TextRead read;
    read.location = location;
    bool done = false;
    if (const std::optional<qint64> total = element.integer(attr(ax::kNumberOfCharacters)); total && location <= *total) {
        const qint64 start = std::max<qint64>(location - kBeforeLimit, 0);
        std::optional<QString> before = location == 0 ? QString() : element.string(AXRange{start, location - start});
        const qint64 afterStart = std::min(location + length, *total);
        const qint64 afterCount = std::min<qint64>(*total - afterStart, kAfterLimit);
        std::optional<QString> after = afterCount == 0 ? QString() : element.string(AXRange{afterStart, afterCount});
        if (before && after) {
            read.rawBefore = *before;
            read.after = *after;
            done = true;
        }
    }
    if (!done) {
        const std::optional<QString> value = element.string(attr(ax::kValue));
        if (!value)
            return std::nullopt;
        const qsizetype cut = std::min<qsizetype>(location, value->size());
        const qsizetype afterFrom = std::min<qsizetype>(location + length, value->size());
        read.rawBefore = chars::last(QStringView(*value).left(cut), kBeforeLimit).toString();
        read.after = chars::first(QStringView(*value).mid(afterFrom), kAfterLimit).toString();
    }
    read.before = removingZeroWidth(read.rawBefore);
    read.after = removingZeroWidth(read.after);
    return read;
}

std::optional<std::pair<AXElement, AXTextMarkerRange>> AXFieldSource::markerHolder(const AXElement& element)
{
    if (!element.providesTextMarkers())
        return std::nullopt;
    std::optional<AXElement> e = element;
    for (int i = 0; i < 8 && e; ++i) {
        if (const auto range = axvalue::markerRange(e->attribute(attr(ax::kSelectedTextMarkerRange))))
            return std::make_pair(*e, *range);
        if (e->string(attr(ax::kRole)) == QLatin1String(ax::kWebArea))
            return std::nullopt;
        e = e->element(attr(ax::kParent));
    }
    return std::nullopt;
}

std::optional<AXFieldSource::MarkerSelection> AXFieldSource::markerSelection(const AXElement& element)
{
    const auto holder = markerHolder(element);
    if (!holder)
        return std::nullopt;
    const auto whole = axvalue::markerRange(
        holder->first.parameterized(attr(ax::kTextMarkerRangeForUIElement), QVariant::fromValue(element.ref)));
    if (!whole)
        return std::nullopt;
    return MarkerSelection{holder->first, holder->second, *whole};
}

std::optional<qint64> AXFieldSource::markerCaretPosition(const AXElement& element, const MarkerSelection& selection,
                                                         const QString& before)
{
    const AXTextMarkerRange toCaret{selection.elementRange.start, selection.selected.end};
    const QVariant text = selection.holder.parameterized(attr(ax::kStringForTextMarkerRange), QVariant::fromValue(toCaret));
    if (text.metaType() != QMetaType::fromType<QString>())
        return std::nullopt;
    auto strip = [](const QString& s) {
        QString out;
        out.reserve(s.size());
        for (const QChar c : s)
            if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
                out.append(c);
        return out;
    };
    const QString a = strip(text.toString());
    const QString b = strip(before);
    if (a.size() >= b.size() && a.endsWith(b)) {
        if (a.size() == b.size() || before.size() >= kBeforeLimit)
            return std::nullopt;
    }
    const std::optional<QString> value = element.string(attr(ax::kValue));
    if (!value || value->size() > 200000)
        return std::nullopt;
    qsizetype counted = 0;
    for (qsizetype i = 0; i < value->size(); ++i) {
        const QChar c = value->at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            continue;
        if (++counted == a.size())
            return i + 1;
    }
    return value->size();
}

std::optional<FieldSnapshot> AXFieldSource::snapshot()
{
    // A held key that waits for this read comes first: the read gives up at its next message
    // and tells nothing of the field.
    const heldkey::GiveWay giveWay;
    std::optional<readtime::Read> read;
    if (app_ && isLibreOffice())
        read.emplace(kReadTime);
    const readtime::Answered answered;
    QElapsedTimer took;
    took.start();
    std::optional<FieldSnapshot> s = readField(giveWay);
    noteSlowRead(took, "field read");
    gaveWay_ = giveWay.gaveWay();
    // A read the time cut short before it found the field leaves the engine without one until the
    // next key or event: the field is read once more a little later, as after a change of its value.
    if (read && !s && !answered.all()) {
        if (!readAgain_.isActive() && cutReads_++ < kCutReadsAgain)
            readAgain_.start(Millis(kCutReadAgainMs), [this] { report(Change::value); });
    } else if (read) {
        cutReads_ = 0;
    }
    return gaveWay_ ? std::nullopt : s;
}

std::optional<FieldSnapshot> AXFieldSource::readField(const heldkey::GiveWay& giveWay)
{
    if (!app_ && started_)
        QMetaObject::invokeMethod(this, &AXFieldSource::attachMissedActivation, Qt::QueuedConnection);
    const QString lbl = label();
    // Programs built on Chromium that show no focused element keep their web content to
    // themselves: the user is told how to start them.
    std::optional<RestartHint> hint;
    std::optional<QString> textless;
    const auto publish = qScopeGuard([&] {
        if (!giveWay.gaveWay())
            setRestartHint(hint, textless);
    });
    const auto hintForApp = [this, &lbl] {
        QString command = app_->launchCommand;
        if (!command.isEmpty())
            command += QLatin1Char(' ') + QString::fromLatin1(kRendererAccessibilitySwitch);
        return RestartHint{app_->localizedName.isEmpty() ? lbl : app_->localizedName, command};
    };
    if (app_ && !appElement_ && app_->pid != QCoreApplication::applicationPid()) {
        if (const std::optional<QString> problem = accessibility_.connectionProblem()) {
            whyNoField_ = lbl + QStringLiteral(": ") + *problem;
            return std::nullopt;
        }
    }
    if (app_ && !appElement_ && accessibility_.isProcessTrusted() && app_->pid != QCoreApplication::applicationPid()) {
        // The application shows no accessibility tree: toolkits that read the accessibility
        // switch only when they start need a restart; a program without one has none to show.
        const QString name = app_->localizedName.isEmpty() ? lbl : app_->localizedName;
        textless = name;
        whyNoField_ = lbl + QStringLiteral(": ") + name
            + (restartMayHelp()
                   ? QStringLiteral(" shares no text; if it was started before accessibility was switched on, restart it")
                   : QStringLiteral(" shares no text: it is built without accessibility support"));
        if (app_->webRuntime != WebRuntime::none)
            hint = hintForApp();
        return std::nullopt;
    }
    std::optional<AXElement> focused = app_ && appElement_ ? appElement_.element(attr(ax::kFocusedUIElement)) : std::nullopt;
    if (!focused) {
        whyNoField_ = lbl + QStringLiteral(": nothing focused");
        if (appElement_
            && (app_->webRuntime != WebRuntime::none
                || appElement_.string(attr(ax::kToolkitName)).value_or(QString()).compare(QLatin1String("Chromium"), Qt::CaseInsensitive) == 0))
            hint = hintForApp();
        return std::nullopt;
    }
    focused->setMessagingTimeout(kMessagingTimeout);
    QString role = focused->string(attr(ax::kRole)).value_or(QString());
    // The element whose frame is the field's: a shape around its paragraph.
    std::optional<AXElement> shape;
    if (!isTextField(*focused, role)) {
        if (const std::optional<AXElement> paragraph = paragraphWithCaret(*focused, role)) {
            shape = focused;
            focused = paragraph;
            focused->setMessagingTimeout(kMessagingTimeout);
            role = focused->string(attr(ax::kRole)).value_or(QString());
        }
    }
    const AXElement& element = *focused;
    if (!isTextField(element, role)) {
        const QString key = fieldKeyOf(app_->pid, element);
        bool holdsNone = textlessFocus_ && textlessFocus_->first == key && textlessFocus_->second;
        if (!textlessFocus_ || textlessFocus_->first != key) {
            // Decided once per element, from its answers in full.
            const readtime::Answered answered;
            const std::optional<AXElement> window = appElement_.element(attr(ax::kFocusedWindow));
            holdsNone = holdsNoText(element, role, window ? window->frame() : std::nullopt);
            if (answered.all())
                textlessFocus_ = {key, holdsNone};
        }
        if (holdsNone) {
            // Said as for a program without accessibility: there is nothing to read in it.
            textless = app_->localizedName.isEmpty() ? lbl : app_->localizedName;
            whyNoField_ = lbl + QStringLiteral(": focused ") + role + QStringLiteral(" holds no text");
        } else {
            whyNoField_ = lbl + QStringLiteral(": focused ") + role + QStringLiteral(" isn't a text field");
        }
        return std::nullopt;
    }
    if (!textWanted_) {
        // Enough for the holds that come before the text: the program, the field, its kind.
        whyNoField_.reset();
        FieldSnapshot s;
        s.fieldKey = fieldKeyOf(app_->pid, element);
        s.bundleID = app_->bundleIdentifier.isEmpty() ? QStringLiteral("unknown") : app_->bundleIdentifier;
        s.appName = app_->localizedName.isEmpty() ? QStringLiteral("App") : app_->localizedName;
        s.role = role;
        s.isSecure = role == QLatin1String(ax::kSecureTextField)
            || element.string(attr(ax::kSubrole)) == QLatin1String(ax::kSecureTextField) || accessibility_.isSecureInputEnabled();
        s.domain = focusDomain_;
        s.windowTitle = focusWindowTitle_;
        return s;
    }
    const std::optional<AXRange> selection = element.range(attr(ax::kSelectedTextRange));
    if (!selection) {
        whyNoField_ = lbl + QStringLiteral(": focused ") + role + QStringLiteral(" has no caret position");
        return std::nullopt;
    }
    qint64 location = std::max<qint64>(selection->location, 0);
    const qint64 selectionLength = std::max<qint64>(selection->length, 0);
    bool secure = role == QLatin1String(ax::kSecureTextField)
        || element.string(attr(ax::kSubrole)) == QLatin1String(ax::kSecureTextField) || accessibility_.isSecureInputEnabled();

    QString before, after, rawBefore;
    if (!secure) {
        std::optional<TextRead> read = readText(element, location, selectionLength);
        if (!read) {
            whyNoField_ = lbl + QStringLiteral(": focused ") + role + QStringLiteral(" won't share its text");
            return std::nullopt;
        }
        if (const auto markers = markerSelection(element)) {
            if (const auto position = markerCaretPosition(element, *markers, read->rawBefore); position && *position != location) {
                if (auto again = readText(element, *position, selectionLength))
                    read = again;
            }
            const bool onlyBlank = std::all_of(read->after.begin(), read->after.end(), [](QChar c) { return c.isSpace(); });
            if (!read->after.isEmpty() && chars::isLineBreak(read->after[0].unicode()) && onlyBlank) {
                read->before += QLatin1Char('\n');
                read->rawBefore += QLatin1Char('\n');
                read->after.remove(0, 1);
                read->location += 1;
            }
        }
        before = read->before;
        after = read->after;
        rawBefore = read->rawBefore;
        location = read->location;
        // A program may have taken the keyboard while the text was read, its news not here
        // yet under load: asked again, and then nothing read goes further.
        if (accessibility_.isSecureInputEnabledNow()) {
            secure = true;
            before.clear();
            after.clear();
            rawBefore.clear();
        }
    }

    // Positions in the field are counted in the text as it holds it, zero-width characters
    // included.
    holdFieldLog();
    Caret caret = caretRect(element, location, rawBefore);
    const QString key = fieldKeyOf(app_->pid, element);
    auto [fontSize, fontName] = readFont(element, location);
    const bool fontRead = fontSize.has_value();
    if (fontSize) {
        rememberedFont_ = RememberedFont{key, *fontSize, fontName};
    } else if (rememberedFont_ && rememberedFont_->fieldKey == key) {
        fontSize = rememberedFont_->size;
        fontName = rememberedFont_->name;
    }
    if (!caret.lineStartX && caret.rect)
        caret.lineStartX = lineStartX(element, location, rawBefore, *caret.rect);
    const std::optional<QRectF> frame = shape ? shape->frame() : fieldFrame(element, role);
    const bool qt = element.string(attr(ax::kToolkitName)).value_or(QString()).compare(QLatin1String("Qt"), Qt::CaseInsensitive) == 0;
    // Qt's plain text editor places its lines without its document's margin: a row on the
    // field's very top edge is drawn that much lower.
    if (qt && caret.rect && frame && role == QLatin1String(ax::kTextArea)
        && std::abs(caret.rect->y() + caret.rect->height() - frame->y() - frame->height()) < 0.5)
        caret.rect->translate(0, -kPlainTextMargin);
    std::optional<QString> estimated;
    // Qt draws a field that names no font (Qt Quick's) in the desktop's general font.
    if (!fontSize && qt)
        fontSize = systemFontPixelSize();
    if (!secure && !caret.rect && frame) {
        // Character boxes of no height still give the caret's row and the line's advances, and
        // through them the font when the field names none.
        const std::optional<FlatLine> flat = flatLine(element, location, rawBefore);
        if (flat && flat->halfWidth && !fontRead) {
            if (const auto fit = fitFont(chars::lastLine(rawBefore), *flat->width, flat->half, *flat->halfWidth)) {
                fontSize = fit->size;
                fontName = fit->name;
                rememberedFont_ = RememberedFont{key, fit->size, fit->name};
            }
        }
        if (const auto estimate = estimateCaret(before, after, fontSize, fontName, *frame, flat)) {
            caret.rect = estimate->caret;
            caret.lineStartX = estimate->lineStartX;
            if (!fontSize)
                fontSize = estimate->fontSize;
            estimated = role + (flat ? QStringLiteral(" caret measured from its text on the row of its boxes of no height")
                                     : QStringLiteral(" caret measured from its text"));
        }
    }
    releaseFieldLog(estimated);
    // LibreOffice's rows are shorter than their font: the font's own height around the
    // baseline where the font would put it in that row, so the ghost's baseline is the text's.
    if (caret.rect && fontSize && !estimated && isLibreOffice()) {
        // The document's zoom scales what it draws, never the size it names: the font as drawn
        // is the one whose advance over the row before the caret is the row's width on screen.
        const QString row = chars::lastLine(rawBefore).toString();
        if (caret.lineStartX) {
            const double named = QFontMetricsF(fieldFont(fontName.value_or(QString()), *fontSize)).horizontalAdvance(row);
            const double drawn = caret.rect->x() - *caret.lineStartX;
            // A short row's width is too rough to tell a zoom from the document's own spacing.
            if (named >= 60 && drawn > 0 && std::abs(drawn / named - 1) > 0.05)
                fontSize = *fontSize * drawn / named;
        }
        const QFontMetricsF metrics(fieldFont(fontName.value_or(QString()), *fontSize));
        const double h = caret.rect->height(), full = metrics.ascent() + metrics.descent();
        if (h > 0 && full > h + 1) {
            const double baseline = caret.rect->y() + h - h * metrics.ascent() / full; // from the bottom, y up
            *caret.rect = QRectF(caret.rect->x(), baseline - metrics.descent(), caret.rect->width(), full);
        }
    }

    whyNoField_.reset();
    FieldSnapshot s;
    s.fieldKey = key;
    s.bundleID = app_->bundleIdentifier.isEmpty() ? QStringLiteral("unknown") : app_->bundleIdentifier;
    s.appName = app_->localizedName.isEmpty() ? QStringLiteral("App") : app_->localizedName;
    s.role = role;
    s.before = before;
    s.after = after;
    s.selectionLength = selectionLength;
    s.caretRect = caret.rect;
    s.lineStartX = caret.lineStartX;
    s.fieldFrame = frame;
    s.fontSize = fontSize;
    s.fontName = fontName;
    s.isSecure = secure;
    s.domain = focusDomain_;
    s.windowTitle = focusWindowTitle_;
    s.isLocal = false;
    // A read made while our insertions are on their way (the text as before them, or with part of
    // them) tells nothing of the space they leave.
    lastRead_ = {key, before};
    if (!sent_ || !sent_->isOnItsWay(key, plainSpaces(before))) {
        caretAfterNoBreak_ = before.endsWith(QChar(0x00A0));
        sent_.reset();
    }
    return s;
}

bool AXFieldSource::isLibreOffice()
{
    if (!libreOffice_ || libreOffice_->first != app_->pid)
        libreOffice_ = {app_->pid, appid::executableName(app_->pid).startsWith(QLatin1String("soffice"))};
    return libreOffice_->second;
}

std::optional<QRectF> AXFieldSource::fieldFrame(const AXElement& element, const QString& role)
{
    std::optional<QRectF> frame = element.frame();
    if (!frame || role != QLatin1String(ax::kTextArea))
        return frame;
    if (!isLibreOffice())
        return frame;
    // Whether the paragraph lies in a shape is asked once per paragraph.
    const QString key = fieldKeyOf(app_->pid, element);
    std::optional<AXElement> parent = paragraphShape_ && paragraphShape_->first == key ? paragraphShape_->second : std::nullopt;
    if (!paragraphShape_ || paragraphShape_->first != key) {
        const readtime::Answered answered;
        parent = element.element(attr(ax::kParent));
        if (parent && (parent->string(attr(ax::kRole)) != QLatin1String(ax::kGroup) || hasOwnText(*parent)))
            parent.reset();
        if (answered.all())
            paragraphShape_ = {key, parent};
    }
    if (!parent)
        return frame;
    const std::optional<QRectF> shape = parent->frame();
    return shape && shape->adjusted(-2, -2, 2, 2).contains(frame->center()) ? shape : frame;
}

void AXFieldSource::insert(const QString& text, InsertionMethod mode)
{
    // A field that shows a space at its end as a no-break space shows ours so too.
    const bool afterNoBreak = caretAfterNoBreak_;
    caretAfterNoBreak_ = !text.isEmpty() && (text.back() == QChar(0x00A0) || (afterNoBreak && text.back().isSpace()));
    if (!sent_) {
        const QString read = plainSpaces(lastRead_.second);
        sent_ = Sent{lastRead_.first, read, read.size()};
    }
    sent_->to += plainSpaces(text);
    switch (mode) {
    case InsertionMethod::typing:
        if (injector_)
            injector_->type(text);
        return;
    case InsertionMethod::paste:
        if (!injector_)
            return;
        // A browser's rich editor keeps the space before a pasted text as the no-break space
        // it put in place of a typed one at the line's end; a typed first character turns it
        // back into a plain one. Elsewhere the whole text is pasted: a typed letter would go
        // into an input method's composition.
        if (afterNoBreak && !text.isEmpty() && !text.front().isSpace()) {
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
            const qsizetype first = std::max<qsizetype>(1, graphemes.toNextBoundary());
            injector_->type(text.left(first));
            if (first < text.size())
                injector_->paste(text.mid(first));
            return;
        }
        injector_->paste(text);
        return;
    case InsertionMethod::accessibility: {
        const auto focusedField = [this] {
            return appElement_ ? appElement_.element(attr(ax::kFocusedUIElement)) : std::nullopt;
        };
        const std::optional<AXElement> focused = focusedField();
        const std::optional<qint64> length = focused ? focused->integer(attr(ax::kNumberOfCharacters)) : std::nullopt;
        if (focused && focused->set(attr(ax::kSelectedText), text))
            return;
        if (length) {
            // An insertion the application did not answer in time may still be carried out:
            // typed as well, the text would arrive twice.
            const std::optional<AXElement> again = focusedField();
            if (!again || again->integer(attr(ax::kNumberOfCharacters)) != length) {
                log::warning(QStringLiteral("accessibility insertion: the field did not answer or changed; not typed"));
                return;
            }
        }
        if (injector_)
            injector_->type(text);
        return;
    }
    }
}

void AXFieldSource::deleteBackward(int count)
{
    caretAfterNoBreak_ = false;
    sent_.reset();
    if (injector_ && count >= 1)
        injector_->deleteBackward(count);
}

} // namespace tq
