// One element's text (the part around the caret, its offsets in UTF-16), attributes and insertion.

#include "platform/accessibility/AtSpiInternals.h"
#include "platform/accessibility/ReadTime.h"

namespace tq {

// Toolkits disagree on offsets: GTK counts code points, Qt UTF-16 units. They differ only
// for text outside the basic plane, and then the length of the text read tells which one
// it is.
const AtSpiNode::TextWindow* AtSpiNode::window(std::optional<int> knownCaret)
{
    const auto state = state_.lock();
    const quint64 generation = state ? state->textGeneration : 0;
    if (window_ && state && window_->generation == generation)
        return &*window_;
    window_.reset();
    AtspiText* iface = interfaceOf(acc_, atspi_accessible_get_text_iface, timeout_);
    if (!iface)
        return nullptr;
    const auto release = qScopeGuard([iface] { g_object_unref(iface); });
    GErrorSink err;
    prepareCall(iface, timeout_);
    const int count = atspi_text_get_character_count(iface, &err);
    if (err.failed() || count < 0)
        return nullptr;
    int caret = knownCaret.value_or(-1);
    if (!knownCaret) {
        GErrorSink caretErr;
        prepareCall(iface, timeout_);
        caret = atspi_text_get_caret_offset(iface, &caretErr);
        if (caretErr.failed())
            caret = -1;
    }
    if (caret < 0 || caret > count)
        caret = count;
    TextWindow w;
    w.count = count;
    w.start = std::max<qint64>(qint64(caret) - kWindowBefore, 0);
    const qint64 end = std::min<qint64>(qint64(caret) + kWindowAfter, count);
    if (end > w.start) {
        GErrorSink textErr;
        prepareCall(iface, timeout_);
        gchar* raw = atspi_text_get_text(iface, int(w.start), int(end), &textErr);
        if (textErr.failed() || !raw) {
            g_free(raw);
            return nullptr;
        }
        w.text = takeString(raw);
    }
    const bool astral = std::any_of(w.text.begin(), w.text.end(), [](QChar c) { return c.isHighSurrogate(); });
    w.utf16 = astral && w.text.size() == end - w.start;
    w.generation = generation;
    window_ = std::move(w);
    return &*window_;
}

bool AtSpiNode::utf16Offsets()
{
    const TextWindow* w = window();
    return w && w->utf16;
}

void AtSpiNode::textChanged()
{
    if (const auto state = state_.lock())
        ++state->textGeneration;
    window_.reset();
}

std::optional<QString> AtSpiNode::wholeText()
{
    AtspiText* iface = interfaceOf(acc_, atspi_accessible_get_text_iface, timeout_);
    if (!iface)
        return std::nullopt;
    GErrorSink err;
    prepareCall(iface, timeout_);
    gchar* raw = atspi_text_get_text(iface, 0, -1, &err);
    g_object_unref(iface);
    if (err.failed() || !raw) {
        g_free(raw);
        return std::nullopt;
    }
    return takeString(raw);
}

qint64 AtSpiNode::toUtf16(qint64 offset)
{
    offset = std::max<qint64>(offset, 0);
    const TextWindow* w = window();
    if (!w || w->utf16 || offset <= w->start)
        return offset;
    const QString& t = w->text;
    qint64 units = 0;
    qint64 cp = w->start;
    for (; cp < offset && units < t.size(); ++cp)
        units += (t.at(units).isHighSurrogate() && units + 1 < t.size()) ? 2 : 1;
    return w->start + units + (offset - cp);
}

qint64 AtSpiNode::toToolkit(qint64 utf16)
{
    utf16 = std::max<qint64>(utf16, 0);
    const TextWindow* w = window();
    if (!w || w->utf16 || utf16 <= w->start)
        return utf16;
    const QString& t = w->text;
    qint64 cp = 0;
    qint64 u = 0;
    for (; w->start + u < utf16 && u < t.size(); ++u)
        if (!(t.at(u).isLowSurrogate() && u > 0 && t.at(u - 1).isHighSurrogate()))
            ++cp;
    return w->start + cp + (utf16 - (w->start + u));
}

std::optional<qint64> AtSpiNode::length()
{
    const TextWindow* w = window();
    return w ? std::optional(toUtf16(w->count)) : std::nullopt;
}

std::optional<AXRange> AtSpiNode::clamped(AXRange range)
{
    const std::optional<qint64> total = length();
    if (!total || range.location < 0 || range.location > *total)
        return std::nullopt;
    const TextWindow* w = window();
    qint64 start = range.location;
    qint64 end = std::clamp<qint64>(range.location + std::max<qint64>(range.length, 0), start, *total);
    const auto splitsPair = [w](qint64 at) {
        const qint64 i = at - w->start;
        return i > 0 && i < w->text.size() && w->text[i].isLowSurrogate() && w->text[i - 1].isHighSurrogate();
    };
    if (splitsPair(start))
        ++start;
    if (splitsPair(end))
        --end;
    return AXRange{start, std::max(end, start) - start};
}

std::optional<QString> AtSpiNode::textRange(AXRange range)
{
    const std::optional<AXRange> r = clamped(range);
    if (!r)
        return std::nullopt;
    if (r->length == 0)
        return QString();
    const TextWindow* w = window();
    const qint64 from = r->location - w->start;
    if (from >= 0 && from + r->length <= w->text.size())
        return w->text.mid(from, r->length);
    // Outside the part read: asked for on its own.
    AtspiText* iface = interfaceOf(acc_, atspi_accessible_get_text_iface, timeout_);
    if (!iface)
        return std::nullopt;
    GErrorSink err;
    prepareCall(iface, timeout_);
    gchar* raw = atspi_text_get_text(iface, int(toToolkit(r->location)), int(toToolkit(r->location + r->length)), &err);
    g_object_unref(iface);
    if (err.failed() || !raw) {
        g_free(raw);
        return std::nullopt;
    }
    return takeString(raw);
}

int AtSpiNode::role()
{
    if (role_)
        return *role_;
    GErrorSink err;
    prepareCall(acc_, timeout_);
    const AtspiRole r = atspi_accessible_get_role(acc_, &err);
    if (err.failed())
        return -1;
    role_ = int(r);
    return *role_;
}

bool AtSpiNode::state(int which)
{
    if (!states_) {
        prepareCall(acc_, timeout_);
        AtspiStateSet* set = atspi_accessible_get_state_set(acc_);
        settleCall();
        if (!set)
            return false;
        GArray* list = atspi_state_set_get_states(set);
        states_ = 0;
        for (guint i = 0; list && i < list->len; ++i) {
            const int s = g_array_index(list, AtspiStateType, i);
            if (s < 64)
                *states_ |= quint64(1) << s;
        }
        if (list)
            g_array_free(list, TRUE);
        g_object_unref(set);
        if (inEditableDocument_)
            *states_ |= bit(ATSPI_STATE_EDITABLE);
    }
    return which < 64 && (*states_ & (quint64(1) << which));
}

std::optional<int> atspi::caretOf(AtspiAccessible* acc, double timeout)
{
    AtspiText* text = interfaceOf(acc, atspi_accessible_get_text_iface, timeout);
    if (!text)
        return std::nullopt;
    GErrorSink err;
    prepareCall(text, timeout);
    const int caret = atspi_text_get_caret_offset(text, &err);
    g_object_unref(text);
    return !err.failed() && caret >= 0 ? std::optional(caret) : std::nullopt;
}

// The text's attributes at the caret tell (the character before it: none follows at the end).
bool atspi::caretInEditableDocument(AtspiAccessible* acc, double timeout)
{
    const std::optional<int> caret = caretOf(acc, timeout);
    AtspiText* text = caret ? interfaceOf(acc, atspi_accessible_get_text_iface, timeout) : nullptr;
    if (!text)
        return false;
    GErrorSink err;
    gint start = 0, end = 0;
    prepareCall(text, timeout);
    GHashTable* attributes = atspi_text_get_attribute_run(text, std::max(*caret - 1, 0), TRUE, &start, &end, &err);
    g_object_unref(text);
    const char* editable = attributes ? static_cast<const char*>(g_hash_table_lookup(attributes, "editable")) : nullptr;
    const bool on = !err.failed() && editable && std::strcmp(editable, "true") == 0;
    if (attributes)
        g_hash_table_unref(attributes);
    return on;
}

QVariant AtSpiNode::roleAttribute()
{
    const int r = role();
    if (r < 0)
        return {};
    // A paragraph of a document edited as a whole is a text area though it does not say so.
    if ((r == ATSPI_ROLE_PARAGRAPH || r == ATSPI_ROLE_SECTION) && !state(ATSPI_STATE_EDITABLE) && states_
        && caretInEditableDocument(acc_, timeout_)) {
        inEditableDocument_ = true;
        *states_ |= bit(ATSPI_STATE_EDITABLE);
    }
    return AtSpiAccessibility::roleAttribute(r, [this](int s) { return state(s); });
}

QVariant AtSpiNode::selectedRange()
{
    AtspiText* iface = interfaceOf(acc_, atspi_accessible_get_text_iface, timeout_);
    if (!iface)
        return {};
    QVariant out;
    GErrorSink err;
    prepareCall(iface, timeout_);
    const int n = atspi_text_get_n_selections(iface, &err);
    if (!err.failed() && n > 0) {
        GErrorSink e;
        prepareCall(iface, timeout_);
        if (AtspiRange* r = atspi_text_get_selection(iface, 0, &e)) {
            if (!e.failed() && r->end_offset != r->start_offset) {
                const qint64 a = toUtf16(std::min(r->start_offset, r->end_offset));
                const qint64 b = toUtf16(std::max(r->start_offset, r->end_offset));
                out = QVariant::fromValue(AXRange{a, b - a});
            }
            g_free(r);
        }
    }
    if (!out.isValid()) {
        GErrorSink e;
        prepareCall(iface, timeout_);
        const int caret = atspi_text_get_caret_offset(iface, &e);
        if (!e.failed() && caret >= 0) {
            window(caret);
            out = QVariant::fromValue(AXRange{toUtf16(caret), 0});
        }
    }
    g_object_unref(iface);
    return out;
}

AtspiText* AtSpiNode::textFor(AXRange& range)
{
    const std::optional<AXRange> r = clamped(range);
    if (!r)
        return nullptr;
    range = *r;
    return interfaceOf(acc_, atspi_accessible_get_text_iface, timeout_);
}

QVariant AtSpiNode::bounds(AXRange range)
{
    AtspiText* iface = textFor(range);
    if (!iface)
        return {};
    const qint64 start = toToolkit(range.location);
    const qint64 end = toToolkit(range.location + range.length);
    // An empty range answers from its character's extents with no width.
    std::optional<QRectF> rect = onScreen([&](AtspiCoordType type, GError** error) {
        prepareCall(iface, timeout_);
        return end - start <= 1 ? atspi_text_get_character_extents(iface, int(start), type, error)
                                : atspi_text_get_range_extents(iface, int(start), int(end), type, error);
    });
    g_object_unref(iface);
    if (!rect)
        return {};
    if (range.length == 0)
        rect->setWidth(0);
    // Qt Quick answers every box with no size at all: not a place to correct.
    if ((rect->width() > 0 || rect->height() > 0) && isQtLineEdit())
        if (const std::optional<QRectF> box = extents())
            *rect = reportedwindow::inQtLineEdit(*rect, *box);
    return *rect;
}

// Qt's line edit (5 and 6) gives its characters' places from its own corner, without its frame,
// its margin and the vertical centring of its text.
bool AtSpiNode::isQtLineEdit()
{
    // The toolkit's name is kept per process: other programs are asked nothing more.
    if (toolkitName().compare(QLatin1String("Qt"), Qt::CaseInsensitive) != 0)
        return false;
    const int r = role();
    return (r == ATSPI_ROLE_TEXT || r == ATSPI_ROLE_ENTRY) && !state(ATSPI_STATE_MULTI_LINE);
}

QVariant AtSpiNode::attributed(AXRange range)
{
    AtspiText* iface = textFor(range);
    if (!iface)
        return {};
    const QString string = textRange(range).value_or(QString());
    GErrorSink err;
    gint s = 0, e = 0;
    prepareCall(iface, timeout_);
    GHashTable* attrs = atspi_text_get_attribute_run(iface, int(toToolkit(range.location)), TRUE, &s, &e, &err);
    g_object_unref(iface);
    if (err.failed() || !attrs)
        return {};
    auto value = [&](const char* key) { return QString::fromUtf8(static_cast<const char*>(g_hash_table_lookup(attrs, key))); };
    QVariantMap font;
    // Points become the screen pixels the field draws in: GTK and Qt take the desktop's
    // resolution (Xft.dpi, else 96) as this program does, browsers 96 per inch at scale 1.
    // GTK 4 gives the size its style sheet made absolute: pixels, not points.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = (answersInWindowCoordinates() ? 72.0 : screen ? screen->logicalDotsPerInchY() : 96.0) * scales().text;
    if (const auto size = AtSpiAccessibility::fontSizeOnScreen(value("size"), dpi))
        font.insert(QString::fromLatin1(ax::kFontSize), *size);
    QString family = value("family-name");
    if (family.size() >= 2 && (family.startsWith(QLatin1Char('\'')) || family.startsWith(QLatin1Char('"'))))
        family = family.mid(1, family.size() - 2);
    if (!family.isEmpty())
        font.insert(QString::fromLatin1(ax::kFontName), family);
    g_hash_table_unref(attrs);
    AXAttributedString out;
    out.string = string;
    if (!font.isEmpty())
        out.runs.append({0, out.string.size(), QVariantMap{{QString::fromLatin1(ax::kFont), font}}});
    return QVariant::fromValue(out);
}

QVariant AtSpiNode::attribute(const QString& name)
{
    if (blocked())
        return {};
    const QByteArray n = name.toLatin1();
    if (n == ax::kRole)
        return roleAttribute();
    if (n == ax::kSubrole)
        return role() == ATSPI_ROLE_PASSWORD_TEXT ? QVariant(QString::fromLatin1(ax::kSecureTextField)) : QVariant();
    if (n == ax::kValue) {
        if (const auto t = wholeText())
            return *t;
        GErrorSink err;
        prepareCall(acc_, timeout_);
        const QString label = takeString(atspi_accessible_get_name(acc_, &err));
        return err.failed() ? QVariant() : QVariant(label);
    }
    if (n == ax::kToolkitName) {
        const QString toolkit = toolkitName();
        return toolkit.isEmpty() ? QVariant() : QVariant(toolkit);
    }
    if (n == ax::kTitle) {
        GErrorSink err;
        prepareCall(acc_, timeout_);
        const QString title = takeString(atspi_accessible_get_name(acc_, &err));
        return err.failed() || title.isEmpty() ? QVariant() : QVariant(title);
    }
    if (n == ax::kParent) {
        GErrorSink err;
        prepareCall(acc_, timeout_);
        AtspiAccessible* p = atspi_accessible_get_parent(acc_, &err);
        if (!p)
            return {};
        // Up through the program a process is plugged into, never out of it.
        QVariant out = inProgram(pidOf(p)) ? QVariant::fromValue(wrap(p, state_, timeout_)) : QVariant();
        g_object_unref(p);
        return out;
    }
    if (n == ax::kChildren) {
        GErrorSink err;
        prepareCall(acc_, timeout_);
        int count = atspi_accessible_get_child_count(acc_, &err);
        if (err.failed())
            return {};
        if (count > AtSpiAccessibility::kMostManagedChildren && state(ATSPI_STATE_MANAGES_DESCENDANTS))
            count = AtSpiAccessibility::kMostManagedChildren;
        QVariantList children;
        for (int i = 0; i < count; ++i) {
            GErrorSink e;
            prepareCall(acc_, timeout_);
            if (AtspiAccessible* c = atspi_accessible_get_child_at_index(acc_, i, &e)) {
                children.append(QVariant::fromValue(wrap(c, state_, timeout_)));
                g_object_unref(c);
            }
        }
        return children;
    }
    if (n == ax::kPosition || n == ax::kSize) {
        const std::optional<QRectF> r = extents();
        if (!r)
            return {};
        return n == ax::kPosition ? QVariant(r->topLeft()) : QVariant(r->size());
    }
    if (n == ax::kURL) {
        AtspiDocument* doc = interfaceOf(acc_, atspi_accessible_get_document_iface, timeout_);
        if (!doc)
            return {};
        GErrorSink err;
        prepareCall(doc, timeout_);
        QString url = takeString(atspi_document_get_document_attribute_value(doc, const_cast<gchar*>("DocURL"), &err));
        if (url.isEmpty()) {
            GErrorSink e;
            prepareCall(doc, timeout_);
            url = takeString(atspi_document_get_document_attribute_value(doc, const_cast<gchar*>("URI"), &e));
        }
        g_object_unref(doc);
        return url.isEmpty() ? QVariant() : QVariant(url);
    }
    if (n == ax::kFocusedUIElement)
        return focusedElement();
    if (n == ax::kFocusedWindow)
        return focusedWindow();
    if (n == ax::kFocused)
        return state(ATSPI_STATE_FOCUSED);
    if (n == ax::kNumberOfCharacters) {
        const auto count = length();
        return count ? QVariant(*count) : QVariant();
    }
    if (n == ax::kSelectedTextRange)
        return selectedRange();
    if (n == ax::kSelectedText) {
        const QVariant r = selectedRange();
        const auto t = r.isValid() ? textRange(r.value<AXRange>()) : std::nullopt;
        return t ? QVariant(*t) : QVariant();
    }
    return {};
}

QVariant AtSpiNode::parameterizedAttribute(const QString& name, const QVariant& parameter)
{
    if (blocked() || parameter.metaType() != QMetaType::fromType<AXRange>())
        return {};
    const AXRange range = parameter.value<AXRange>();
    if (range.location < 0 || range.length < 0)
        return {};
    const QByteArray n = name.toLatin1();
    if (n == ax::kStringForRange) {
        const auto t = textRange(range);
        return t ? QVariant(*t) : QVariant();
    }
    if (n == ax::kBoundsForRange)
        return bounds(range);
    if (n == ax::kAttributedStringForRange)
        return attributed(range);
    return {};
}

std::optional<bool> AtSpiNode::isSettable(const QString& name)
{
    if (blocked())
        return std::nullopt;
    if (name == QLatin1String(ax::kManualAccessibility))
        return role() == ATSPI_ROLE_APPLICATION && isChromium();
    if (name != QLatin1String(ax::kValue) && name != QLatin1String(ax::kSelectedText))
        return false;
    AtspiEditableText* edit = interfaceOf(acc_, atspi_accessible_get_editable_text_iface, timeout_);
    if (!edit)
        return false;
    g_object_unref(edit);
    return state(ATSPI_STATE_EDITABLE);
}

// The toolkit name of the element's application, read once per application.
QString AtSpiNode::toolkitName()
{
    const auto state = state_.lock();
    if (state && !toolkit_) {
        auto* obj = reinterpret_cast<AtspiObject*>(acc_);
        const QString bus = obj->app && obj->app->bus_name ? QString::fromLatin1(obj->app->bus_name) : QString();
        auto it = state->toolkits.find(bus);
        if (it == state->toolkits.end()) {
            const readtime::Answered answered;
            GErrorSink err;
            prepareCall(acc_, timeout_);
            QString name = takeString(atspi_accessible_get_toolkit_name(acc_, &err));
            // Qt answers the application's properties on its root object only.
            if (name.isEmpty()) {
                GErrorSink rootErr;
                prepareCall(acc_, timeout_);
                if (AtspiAccessible* app = atspi_accessible_get_application(acc_, &rootErr)) {
                    GErrorSink nameErr;
                    prepareCall(app, timeout_);
                    name = takeString(atspi_accessible_get_toolkit_name(app, &nameErr));
                    g_object_unref(app);
                }
            }
            // Known once the program answered.
            if (!answered.all())
                return name;
            it = state->toolkits.emplace(bus, name).first;
        }
        toolkit_ = it->second;
    }
    return toolkit_.value_or(QString());
}

bool AtSpiNode::isChromium()
{
    return toolkitName().compare(QLatin1String("Chromium"), Qt::CaseInsensitive) == 0;
}

// Chromium builds the accessibility tree of its windows and web content once an assistive
// technology asks an element for its attributes (a screen reader does, a plain tree walk
// does not); until then its windows show no children.
bool AtSpiNode::switchOnWebContent()
{
    if (isSettable(QString::fromLatin1(ax::kManualAccessibility)) != true)
        return false;
    GErrorSink err;
    prepareCall(acc_, timeout_);
    GHashTable* attributes = atspi_accessible_get_attributes(acc_, &err);
    if (attributes)
        g_hash_table_unref(attributes);
    return !err.failed();
}

// Toolkits read the length of inserted text differently: GTK in UTF-8 bytes, Qt (which
// gives no toolkit name) in UTF-16 units, the others in characters.
int AtSpiNode::insertLength(const QString& inserted)
{
    const QString toolkit = toolkitName().toLower();
    if (toolkit.startsWith(QLatin1String("gtk")) || toolkit.startsWith(QLatin1String("gail")))
        return int(inserted.toUtf8().size());
    if (toolkit.isEmpty() || toolkit == QLatin1String("qt"))
        return int(inserted.size());
    return int(inserted.toUcs4().size());
}

bool AtSpiNode::insertAtSelection(const QString& inserted)
{
    const QVariant r = selectedRange();
    if (!r.isValid())
        return false;
    const AXRange sel = r.value<AXRange>();
    AtspiEditableText* edit = interfaceOf(acc_, atspi_accessible_get_editable_text_iface, timeout_);
    if (!edit)
        return false;
    const qint64 start = toToolkit(sel.location);
    bool ok = true;
    if (sel.length > 0) {
        GErrorSink err;
        prepareCall(edit, timeout_);
        ok = atspi_editable_text_delete_text(edit, int(start), int(toToolkit(sel.location + sel.length)), &err) && !err.failed();
    }
    const QByteArray utf8 = inserted.toUtf8();
    if (ok) {
        GErrorSink err;
        prepareCall(edit, timeout_);
        ok = atspi_editable_text_insert_text(edit, int(start), utf8.constData(), insertLength(inserted), &err) && !err.failed();
    }
    g_object_unref(edit);
    if (!ok)
        return false;
    textChanged();
    // Put the caret after the inserted text, as typing would.
    if (AtspiText* t = interfaceOf(acc_, atspi_accessible_get_text_iface, timeout_)) {
        const qint64 length = utf16Offsets() ? inserted.size() : inserted.toUcs4().size();
        GErrorSink err;
        prepareCall(t, timeout_);
        atspi_text_set_caret_offset(t, int(start + length), &err);
        g_object_unref(t);
    }
    return true;
}

bool AtSpiNode::setAttribute(const QString& name, const QVariant& value)
{
    if (name == QLatin1String(ax::kManualAccessibility))
        return value.toBool() && switchOnWebContent();
    if (blocked() || value.metaType() != QMetaType::fromType<QString>())
        return false;
    if (isSettable(name) != true)
        return false;
    if (name == QLatin1String(ax::kSelectedText))
        return insertAtSelection(value.toString());
    AtspiEditableText* edit = interfaceOf(acc_, atspi_accessible_get_editable_text_iface, timeout_);
    if (!edit)
        return false;
    GErrorSink err;
    prepareCall(edit, timeout_);
    const bool ok = atspi_editable_text_set_text_contents(edit, value.toString().toUtf8().constData(), &err) && !err.failed();
    g_object_unref(edit);
    textChanged();
    return ok;
}

} // namespace tq
