// Where the focus is in a program: the element a focus event named, the paragraph of a rich
// editor, the element whose caret moved, or a bounded search of its windows, as each toolkit needs.

#include "platform/accessibility/AtSpiInternals.h"
#include "platform/x11/ActiveApp.h"

namespace tq {

namespace {

// What holds other elements and takes the focus only on their behalf: a window, a pane, a
// panel, a document that manages its paragraphs.
bool isContainer(AtspiAccessible* acc, quint64 states, double timeout)
{
    if (states & bit(ATSPI_STATE_MANAGES_DESCENDANTS))
        return true;
    GErrorSink err;
    prepareCall(acc, timeout);
    switch (atspi_accessible_get_role(acc, &err)) {
    case ATSPI_ROLE_ROOT_PANE:
    case ATSPI_ROLE_FRAME:
    case ATSPI_ROLE_WINDOW:
    case ATSPI_ROLE_PANEL:
    case ATSPI_ROLE_FILLER:
    case ATSPI_ROLE_SCROLL_PANE:
    case ATSPI_ROLE_VIEWPORT:
    case ATSPI_ROLE_LAYERED_PANE:
    case ATSPI_ROLE_INTERNAL_FRAME:
    case ATSPI_ROLE_DOCUMENT_FRAME:
        return !err.failed();
    default:
        return false;
    }
}

bool holdsText(AtspiAccessible* acc, double timeout)
{
    AtspiText* text = interfaceOf(acc, atspi_accessible_get_text_iface, timeout);
    if (text)
        g_object_unref(text);
    return text != nullptr;
}

// Whether `acc`, of `states`, is a shown editable element with a caret.
bool hasCaret(AtspiAccessible* acc, const std::optional<quint64>& states, double timeout)
{
    if (!states || !(*states & bit(ATSPI_STATE_EDITABLE)) || !(*states & bit(ATSPI_STATE_SHOWING)))
        return false;
    AtspiText* text = interfaceOf(acc, atspi_accessible_get_text_iface, timeout);
    if (!text)
        return false;
    GErrorSink err;
    prepareCall(text, timeout);
    const int caret = atspi_text_get_caret_offset(text, &err);
    g_object_unref(text);
    return !err.failed() && caret >= 0;
}

bool hasCaret(AtspiAccessible* acc, double timeout) { return hasCaret(acc, stateBits(acc, timeout), timeout); }

// The element a rich editor's caret lies in: its own text holds one object character per
// paragraph, and the object at its caret is followed a few levels down. Null when the caret
// lies in `editor`'s own text. Only elements with links are asked (browsers, LibreOffice).
AtspiAccessible* paragraphAtCaret(AtspiAccessible* editor, double timeout)
{
    AtspiAccessible* at = static_cast<AtspiAccessible*>(g_object_ref(editor));
    for (int level = 0; level < 4; ++level) {
        AtspiHypertext* hyper = interfaceOf(at, atspi_accessible_get_hypertext_iface, timeout);
        AtspiText* text = hyper ? interfaceOf(at, atspi_accessible_get_text_iface, timeout) : nullptr;
        AtspiAccessible* inner = nullptr;
        if (text) {
            GErrorSink err;
            prepareCall(text, timeout);
            const int caret = atspi_text_get_caret_offset(text, &err);
            GErrorSink linkErr;
            prepareCall(hyper, timeout);
            const int index = err.failed() || caret < 0 ? -1 : atspi_hypertext_get_link_index(hyper, caret, &linkErr);
            AtspiHyperlink* link = nullptr;
            if (index >= 0 && !linkErr.failed()) {
                GErrorSink e;
                prepareCall(hyper, timeout);
                link = atspi_hypertext_get_link(hyper, index, &e);
            }
            if (link) {
                GErrorSink e;
                prepareCall(link, timeout);
                inner = atspi_hyperlink_get_object(link, 0, &e);
                g_object_unref(link);
            }
        }
        if (text)
            g_object_unref(text);
        if (hyper)
            g_object_unref(hyper);
        if (!inner)
            break;
        g_object_unref(at);
        at = inner;
    }
    if (at == editor) {
        g_object_unref(at);
        return nullptr;
    }
    return at;
}

// Whether `inner` lies a few levels inside `outer`.
bool isBelow(AtspiAccessible* inner, AtspiAccessible* outer, double timeout)
{
    bool below = false;
    AtspiAccessible* at = static_cast<AtspiAccessible*>(g_object_ref(inner));
    for (int level = 0; level < 8 && at && !below; ++level) {
        GErrorSink err;
        prepareCall(at, timeout);
        AtspiAccessible* parent = atspi_accessible_get_parent(at, &err);
        g_object_unref(at);
        at = err.failed() ? nullptr : parent;
        below = at == outer;
    }
    if (at)
        g_object_unref(at);
    return below;
}


// Whether the application's own search may run below `window`. It walks every element there,
// and LibreOffice makes one for each cell of a sheet it is asked about (a million rows: Calc
// never finishes, seen in Calc, Impress and Draw tables), so of LibreOffice's windows only
// Writer's are searched. `libreOffice` tells it by its process: while it starts, its name over
// accessibility is empty.
bool searchable(AtspiAccessible* window, bool libreOffice)
{
    auto* object = static_cast<AtspiObject*>(static_cast<gpointer>(window));
    if (!object || !object->app)
        return true;
    if (!libreOffice) {
        GErrorSink err;
        prepareCall(window, 0.08);
        AtspiAccessible* app = atspi_accessible_get_application(window, &err);
        if (!app)
            return false;
        GErrorSink nameErr;
        prepareCall(app, 0.08);
        const QString program = takeString(atspi_accessible_get_name(app, &nameErr));
        g_object_unref(app);
        if (program != QLatin1String("soffice"))
            return !nameErr.failed();
    }
    GErrorSink titleErr;
    prepareCall(window, 0.08);
    const QString title = takeString(atspi_accessible_get_name(window, &titleErr));
    return !titleErr.failed() && title.endsWith(QLatin1String("LibreOffice Writer"));
}

// Up to `count` elements below `scope` that say they are focused, or that have `role`, in the
// application's own search (one message, however large its tree); nothing when it offers no
// such search.
std::optional<std::vector<AtspiAccessible*>> matchesBelow(AtspiAccessible* scope, std::optional<AtspiRole> role, int count,
                                                          double timeout)
{
    AtspiCollection* collection = interfaceOf(scope, atspi_accessible_get_collection_iface, timeout);
    if (!collection)
        return std::nullopt;
    GArray* wanted = g_array_new(FALSE, FALSE, sizeof(AtspiStateType));
    const AtspiStateType focusedState = ATSPI_STATE_FOCUSED;
    if (!role)
        g_array_append_val(wanted, focusedState);
    AtspiStateSet* states = atspi_state_set_new(wanted);
    g_array_free(wanted, TRUE);
    GArray* roles = g_array_new(FALSE, FALSE, sizeof(AtspiRole));
    if (role)
        g_array_append_val(roles, *role);
    GHashTable* attributes = g_hash_table_new(g_str_hash, g_str_equal); // none, but one the message can carry
    AtspiMatchRule* rule = atspi_match_rule_new(states, role ? ATSPI_Collection_MATCH_NONE : ATSPI_Collection_MATCH_ALL, attributes,
                                                ATSPI_Collection_MATCH_NONE, role ? roles : nullptr,
                                                role ? ATSPI_Collection_MATCH_ANY : ATSPI_Collection_MATCH_NONE, nullptr,
                                                ATSPI_Collection_MATCH_NONE, FALSE);
    g_array_free(roles, TRUE);
    g_hash_table_unref(attributes);
    g_object_unref(states);
    GErrorSink err;
    prepareCall(collection, timeout);
    GArray* matches = atspi_collection_get_matches(collection, rule, ATSPI_Collection_SORT_ORDER_CANONICAL, count, TRUE, &err);
    g_object_unref(rule);
    g_object_unref(collection);
    if (err.failed() || !matches) {
        if (matches)
            g_array_free(matches, TRUE);
        return std::nullopt;
    }
    std::vector<AtspiAccessible*> out;
    for (guint i = 0; i < matches->len; ++i)
        if (AtspiAccessible* a = g_array_index(matches, AtspiAccessible*, i))
            out.push_back(a); // the array's reference passes to the caller
    g_array_free(matches, TRUE);
    return out;
}

std::optional<std::vector<AtspiAccessible*>> focusedBelow(AtspiAccessible* scope, int count, double timeout)
{
    return matchesBelow(scope, std::nullopt, count, timeout);
}

// Whether `acc` is a shown paragraph whose caret lies in editable text.
bool caretInEditableText(AtspiAccessible* acc, double timeout)
{
    const std::optional<quint64> states = stateBits(acc, timeout);
    return states && (*states & bit(ATSPI_STATE_SHOWING)) && caretInEditableDocument(acc, timeout);
}

// A web document that keeps the focus for its content and says it is not editable: a page,
// or a document edited as a whole (a mail composer's body), which its text alone tells.
bool isDocumentWithoutText(AtspiAccessible* acc, quint64 states, double timeout)
{
    if (states & bit(ATSPI_STATE_EDITABLE) || holdsText(acc, timeout))
        return false;
    GErrorSink err;
    prepareCall(acc, timeout);
    return atspi_accessible_get_role(acc, &err) == ATSPI_ROLE_DOCUMENT_WEB && !err.failed();
}

// The paragraph of `document` that holds the caret, a few levels down and among its first
// elements; owned by the caller. Null when none does, or the caret lies in text that cannot be
// edited (a page that was clicked).
AtspiAccessible* caretParagraphIn(AtspiAccessible* document, double timeout)
{
    constexpr int kMostElements = 24;
    std::deque<std::pair<AtspiAccessible*, int>> queue{{static_cast<AtspiAccessible*>(g_object_ref(document)), 0}};
    AtspiAccessible* found = nullptr;
    bool decided = false;
    for (int seen = 0; !queue.empty(); ++seen) {
        auto [node, depth] = queue.front();
        queue.pop_front();
        if (!decided && seen < kMostElements) {
            if (node != document && caretOf(node, timeout)) {
                decided = true;
                if (caretInEditableText(node, timeout))
                    found = static_cast<AtspiAccessible*>(g_object_ref(node));
            } else if (depth < 3) {
                GErrorSink err;
                prepareCall(node, timeout);
                const int count = std::min(atspi_accessible_get_child_count(node, &err), 16);
                for (int i = 0; i < count && !err.failed(); ++i) {
                    GErrorSink e;
                    prepareCall(node, timeout);
                    if (AtspiAccessible* child = atspi_accessible_get_child_at_index(node, i, &e))
                        queue.emplace_back(child, depth + 1);
                }
            }
        }
        g_object_unref(node);
    }
    return found;
}

} // namespace

// Finds a program's focused text element. Each toolkit shows its focus its own way; each way is
// one rule below, named with the programs it was seen in:
//
//   keptThroughGrab              GTK 3, Firefox: a keyboard grab drops the focused state
//   fieldIn                      Firefox, Thunderbird: the editor holds the focus, its paragraph the caret
//   paragraphWithCaret           Firefox, Chromium, Thunderbird: the caret moves through paragraphs
//   editorBehindTextlessFocus    Kate: the document list's cell announced at each activation
//   caretHolderThroughContainer  LibreOffice: its root pane takes the focus after each keyboard grab
//   caretKeeper                  LibreOffice: between focus events the paragraph with the caret is the field
//   searchable                   LibreOffice Calc, Impress, Draw: a search makes every cell of a sheet
//   textBeforeTextless           KWrite, Kate (Qt 5): views and panels around the text say they are focused
//   descendInto                  GTK 4 (GNOME Text Editor): panels never say they are showing; sheets
//   embeddedSearch               GNOME Web, Evolution: the page lives in WebKit's web process, plugged
//                                below the web view
//   paragraphOfEditableDocument  Evolution: its message body is a document edited as a whole
//
// `find()` asks the element the last focus event named first, then the element whose caret
// moved last, then the program's own search of its windows, then a bounded walk, then the
// processes plugged into the program.
class FocusFinder {
public:
    FocusFinder(AtSpiNode& app, AtSpiAccessibility::Impl& state)
        : app_(app)
        , state_(state)
        , pid_(app.pid_)
        , timeout_(app.timeout_)
    {
    }

    QVariant find()
    {
        const auto it = state_.focused.find(pid_);
        last_ = it != state_.focused.end() ? it->second : nullptr;
        const std::optional<quint64> lastStates = last_ ? stateBits(last_, timeout_) : std::nullopt;
        const bool lastHolds = lastStates && keptThroughGrab(*lastStates);
        const auto holderIt = state_.caretHolder.find(pid_);
        holder_ = holderIt != state_.caretHolder.end() && holderIt->second != last_ ? holderIt->second : nullptr;
        if (lastHolds && !isContainer(last_, *lastStates, timeout_)) {
            if (AtspiAccessible* paragraph = paragraphWithCaret())
                return wrapped(paragraph);
            if (AtspiAccessible* editor = editorBehindTextlessFocus())
                return wrapped(editor);
            if (std::optional<QVariant> paragraph = paragraphOfEditableDocument(last_, *lastStates))
                return *paragraph;
            return fieldIn(last_);
        }
        if (AtspiAccessible* holder = caretHolderThroughContainer())
            return found(holder);
        if (lastHolds) {
            if (AtspiAccessible* keeper = caretKeeper())
                return found(keeper);
            return wrapped(last_);
        }
        // No focus event seen for this process yet, or its element lost the focus: first below
        // what held the last field (a document's paragraphs, where the caret went meanwhile).
        if (AtspiAccessible* near = nearLastField()) {
            const QVariant element = foundBySearch(near);
            g_object_unref(near);
            return element;
        }
        const std::optional<std::vector<AtspiAccessible*>> windows = windowsActiveFirst();
        if (!windows)
            return {};
        std::optional<QVariant> result = applicationSearch(*windows);
        // While no text is wanted (turned off) only the program's own search tells the focus:
        // a walk asks a program that sent no focus event for every element it passes.
        if (!result && state_.followingText)
            result = boundedWalk(*windows);
        if (!textFound_ && state_.followingText)
            if (std::optional<QVariant> inner = embeddedSearch(*windows))
                result = inner;
        for (AtspiAccessible* w : *windows)
            g_object_unref(w);
        return result.value_or(QVariant());
    }

private:
    static constexpr double kWalkTimeout = 0.08;

    // A keyboard grab (the key tap's own among them) takes the X input focus from the program
    // for a moment, and GTK and Gecko then drop the focused state. Like a program in the
    // background, it keeps its focused element while none of its windows is active.
    bool keptThroughGrab(quint64 states)
    {
        if (states & bit(ATSPI_STATE_FOCUSED))
            return true;
        if (!(states & bit(ATSPI_STATE_SHOWING)))
            return false;
        if (!inBackground_)
            inBackground_ = !app_.hasActiveWindow();
        return *inBackground_;
    }

    // A rich editor's field is the paragraph its caret lies in: followed down from the editor
    // when no caret event from the paragraph was seen yet, or the editor made it anew as text
    // went in (Firefox, Thunderbird).
    QVariant fieldIn(AtspiAccessible* acc)
    {
        AtspiAccessible* paragraph = paragraphAtCaret(acc, timeout_);
        const bool takes = paragraph && hasCaret(paragraph, timeout_);
        if (takes) {
            state_.remember(state_.caretHolder, pid_, paragraph);
            state_.nesting[pid_] = {acc, paragraph, true};
        }
        const QVariant element = wrapped(takes ? paragraph : acc);
        if (paragraph)
            g_object_unref(paragraph);
        return element;
    }

    QVariant found(AtspiAccessible* acc)
    {
        state_.remember(state_.focused, pid_, acc);
        return fieldIn(acc);
    }

    // A field found by the program's own search: what holds it is searched first next time.
    // Only there: a window that may not be searched (a sheet's million cells) is never searched
    // below its field either.
    QVariant foundBySearch(AtspiAccessible* acc)
    {
        const QVariant element = found(acc);
        // What holds it, asked once per field.
        const auto at = state_.fieldOfParent.find(pid_);
        if (at == state_.fieldOfParent.end() || at->second != acc) {
            GErrorSink err;
            prepareCall(acc, kWalkTimeout);
            AtspiAccessible* parent = atspi_accessible_get_parent(acc, &err);
            state_.remember(state_.fieldOfParent, pid_, acc);
            state_.remember(state_.fieldParent, pid_, err.failed() ? nullptr : parent);
            if (parent)
                g_object_unref(parent);
        }
        return element;
    }

    // The focused field below what held the last field found, when it is still there and no
    // window: a search of a whole window walks every element before the document.
    AtspiAccessible* nearLastField()
    {
        const auto it = state_.fieldParent.find(pid_);
        if (it == state_.fieldParent.end() || isWindow(it->second, kWalkTimeout))
            return nullptr;
        const std::optional<quint64> states = stateBits(it->second, kWalkTimeout);
        if (!states || !(*states & bit(ATSPI_STATE_SHOWING)))
            return nullptr;
        return firstFocusedField(it->second);
    }

    QVariant wrapped(AtspiAccessible* acc, bool inEditableDocument = false) const
    {
        return QVariant::fromValue(AtSpiNode::wrap(acc, app_.state_, timeout_, inEditableDocument));
    }

    // A document edited as a whole keeps the focus and says it is not editable; its paragraphs
    // hold the caret and the text (Evolution's message body, a page in design mode): the
    // paragraph with the caret is the field, as a rich editor's is. Followed down from the
    // document when no caret event from inside it was seen, once per focused document.
    std::optional<QVariant> paragraphOfEditableDocument(AtspiAccessible* document, quint64 states)
    {
        if (!isDocumentWithoutText(document, states, timeout_))
            return std::nullopt;
        if (holder_) {
            auto& n = state_.nesting[pid_];
            if (n.outer != document || n.inner != holder_)
                n = {document, holder_, isBelow(holder_, document, timeout_)};
            if (n.below)
                return caretInEditableText(holder_, timeout_) ? std::optional(wrapped(holder_, true)) : std::nullopt;
        }
        const QString key = objectKey(document);
        if (state_.caretlessDocument[pid_] == key)
            return std::nullopt;
        AtspiAccessible* paragraph = caretParagraphIn(document, timeout_);
        if (!paragraph) {
            state_.caretlessDocument[pid_] = key;
            return std::nullopt;
        }
        state_.remember(state_.focused, pid_, document);
        state_.remember(state_.caretHolder, pid_, paragraph);
        state_.nesting[pid_] = {document, paragraph, true};
        const QVariant field = wrapped(paragraph, true);
        g_object_unref(paragraph);
        return field;
    }

    // The processes plugged into the program (WebKit's web process below each web view): their
    // roots as their events told, else looked for once among the window's fillers (the web
    // view is one, its one child in another process) until a window of the program comes
    // forward. In each, the program's own search from the root's child: a shown editable element
    // with text that says it is focused is taken before the focused document around it.
    std::optional<QVariant> embeddedSearch(const std::vector<AtspiAccessible*>& windows)
    {
        if (windows.empty())
            return std::nullopt;
        if (!state_.embedded.count(pid_))
            lookForEmbedded(windows.front());
        const std::vector<AtspiAccessible*> roots = state_.embedded[pid_];
        std::optional<QVariant> result;
        int gone = 0;
        for (auto root = roots.begin(); root != roots.end() && !result; ++root) {
            GErrorSink err;
            prepareCall(*root, kWalkTimeout);
            AtspiAccessible* content = atspi_accessible_get_child_at_index(*root, 0, &err);
            const auto matches = content ? focusedBelow(content, 8, timeout_) : std::nullopt;
            if (content)
                g_object_unref(content);
            gone += !matches;
            std::vector<std::pair<AtspiAccessible*, quint64>> documents;
            for (AtspiAccessible* m : matches.value_or(std::vector<AtspiAccessible*>())) {
                const std::optional<quint64> ms = result ? std::nullopt : stateBits(m, kWalkTimeout);
                const bool shown = ms && (*ms & bit(ATSPI_STATE_SHOWING));
                if (shown && (*ms & bit(ATSPI_STATE_EDITABLE)) && holdsText(m, kWalkTimeout))
                    result = found(m);
                else if (shown)
                    documents.emplace_back(static_cast<AtspiAccessible*>(g_object_ref(m)), *ms);
                g_object_unref(m);
            }
            for (const auto& [document, states] : documents) {
                if (!result)
                    result = paragraphOfEditableDocument(document, states);
                g_object_unref(document);
            }
        }
        // The web views went (a window closed): looked for again at the next search.
        if (!roots.empty() && gone == int(roots.size()))
            state_.forgetEmbedded(pid_);
        return result;
    }

    void lookForEmbedded(AtspiAccessible* window)
    {
        state_.embedded[pid_]; // looked for, whether any is found
        // LibreOffice plugs in nothing, and its search walks a whole document.
        const auto fillers = !isLibreOffice() && searchable(window, false) ? matchesBelow(window, ATSPI_ROLE_FILLER, 64, timeout_)
                                                                           : std::nullopt;
        for (AtspiAccessible* filler : fillers.value_or(std::vector<AtspiAccessible*>())) {
            GErrorSink err;
            prepareCall(filler, kWalkTimeout);
            AtspiAccessible* child = atspi_accessible_get_child_count(filler, &err) == 1 && !err.failed()
                ? atspi_accessible_get_child_at_index(filler, 0, &err)
                : nullptr;
            if (child) {
                const qint64 childPid = pidOf(child);
                if (childPid != 0 && childPid != pid_ && childPid != ownPid())
                    state_.embed(pid_, child);
                g_object_unref(child);
            }
            g_object_unref(filler);
        }
    }

    // A rich editor keeps the focus while its caret moves through its paragraphs, each an
    // object of its own (a browser's contenteditable after the first Return, a mail program's
    // compose body): the paragraph that holds the caret is the field.
    AtspiAccessible* paragraphWithCaret()
    {
        if (!holder_)
            return nullptr;
        auto& n = state_.nesting[pid_];
        if (n.outer != last_ || n.inner != holder_)
            n = {last_, holder_, isBelow(holder_, last_, timeout_)};
        return n.below && hasCaret(holder_, timeout_) ? holder_ : nullptr;
    }

    // The focus announced on an element that holds no text while the editor whose caret moved
    // last still says it is focused and takes the keys (Kate announces its document list's cell
    // at each activation and after each keyboard grab): the editor is the field. A click into a
    // list or a button takes the focus from the editor, and with it the field.
    AtspiAccessible* editorBehindTextlessFocus()
    {
        if (!holder_ || holdsText(last_, timeout_))
            return nullptr;
        const std::optional<quint64> states = stateBits(holder_, timeout_);
        return states && (*states & bit(ATSPI_STATE_FOCUSED)) && hasCaret(holder_, states, timeout_) ? holder_ : nullptr;
    }

    // A container of the program took the focus (LibreOffice's root pane after every keyboard
    // grab), or the element lost it: the element whose caret moved last keeps it while it says
    // it is focused.
    AtspiAccessible* caretHolderThroughContainer()
    {
        if (!holder_)
            return nullptr;
        const std::optional<quint64> states = stateBits(holder_, timeout_);
        return states && keptThroughGrab(*states) ? holder_ : nullptr;
    }

    // While a container holds the focus, or nothing does, the text element that showed the
    // caret last keeps it as long as it still has its caret (a LibreOffice paragraph gives it up
    // when the caret leaves): the moments between focus events are no loss of the field. So
    // does a paragraph of a document edited as a whole while its body says it is focused.
    AtspiAccessible* caretKeeper()
    {
        for (AtspiAccessible* acc : {holder_, last_}) {
            const std::optional<quint64> s = acc ? stateBits(acc, timeout_) : std::nullopt;
            if (s && !isContainer(acc, *s, timeout_)
                && (hasCaret(acc, s, timeout_)
                    || (!(*s & bit(ATSPI_STATE_EDITABLE)) && (*s & bit(ATSPI_STATE_SHOWING)) && caretInEditableDocument(acc, timeout_))))
                return acc;
        }
        return nullptr;
    }

    bool isLibreOffice()
    {
        if (!libreOffice_)
            libreOffice_ = appid::executableName(pid_).startsWith(QLatin1String("soffice"));
        return *libreOffice_;
    }

    // The program's windows, active ones first; owned by the caller. Nothing when it does not answer.
    std::optional<std::vector<AtspiAccessible*>> windowsActiveFirst()
    {
        AtspiAccessible* app = app_.acc_;
        GErrorSink err;
        prepareCall(app, kWalkTimeout);
        const int count = atspi_accessible_get_child_count(app, &err);
        if (err.failed())
            return std::nullopt;
        std::vector<AtspiAccessible*> active, other;
        for (int i = 0; i < count; ++i) {
            GErrorSink e;
            prepareCall(app, kWalkTimeout);
            AtspiAccessible* w = atspi_accessible_get_child_at_index(app, i, &e);
            if (w)
                (hasState(w, ATSPI_STATE_ACTIVE, kWalkTimeout) ? active : other).push_back(w);
        }
        active.insert(active.end(), other.begin(), other.end());
        return active;
    }

    // The program's own search: one message per window however large its tree (LibreOffice's
    // paragraph lies past its thousandth element). Nothing when a window offers no such search
    // or may not be searched. An element of its own is taken before a container that says it
    // is focused too, and one that holds text before one that does not (textBeforeTextless).
    std::optional<QVariant> applicationSearch(const std::vector<AtspiAccessible*>& windows)
    {
        QVariant result;
        bool searched = true;
        AtspiAccessible* container = nullptr;
        AtspiAccessible* textless = nullptr;
        for (auto w = windows.begin(); w != windows.end() && !result.isValid(); ++w) {
            if (!searchable(*w, isLibreOffice())) {
                searched = false;
                break;
            }
            if (AtspiAccessible* field = firstFocusedField(*w)) {
                result = foundBySearch(field);
                textFound_ = true;
                g_object_unref(field);
                break;
            }
            const auto matches = focusedBelow(*w, 4, timeout_);
            if (!matches) {
                searched = false;
                break;
            }
            for (AtspiAccessible* m : *matches) {
                if (!result.isValid()) {
                    const std::optional<quint64> ms = stateBits(m, kWalkTimeout);
                    if (ms && !isContainer(m, *ms, kWalkTimeout)) {
                        if (holdsText(m, kWalkTimeout)) {
                            result = found(m);
                            textFound_ = true;
                        } else if (!textless)
                            textless = static_cast<AtspiAccessible*>(g_object_ref(m));
                    } else if (!container) {
                        container = static_cast<AtspiAccessible*>(g_object_ref(m));
                    }
                }
                g_object_unref(m);
            }
        }
        // No focused element holds text: one that holds none; else only a container says it is
        // focused, or nothing (in the moment of a keyboard grab), and the text element keeps the
        // focus while it has its caret.
        if (searched && !result.isValid()) {
            if (textless)
                result = found(textless);
            else if (AtspiAccessible* keeper = caretKeeper(); keeper || container) {
                result = found(keeper ? keeper : container);
                textFound_ = keeper != nullptr;
            }
        }
        for (AtspiAccessible* held : {textless, container})
            if (held)
                g_object_unref(held);
        return searched ? std::optional(result) : std::nullopt;
    }

    // The first focused element below `window` that holds text, looked for below each focused
    // element before it in turn: the search ends at the field, where a search for several
    // would walk the rest of the window (every paragraph of a long LibreOffice document).
    // Null when none is found that way.
    AtspiAccessible* firstFocusedField(AtspiAccessible* window)
    {
        AtspiAccessible* scope = static_cast<AtspiAccessible*>(g_object_ref(window));
        AtspiAccessible* field = nullptr;
        for (int level = 0; level < 4 && scope && !field; ++level) {
            const auto first = focusedBelow(scope, 1, timeout_);
            g_object_unref(scope);
            scope = nullptr;
            if (!first || first->empty())
                break;
            AtspiAccessible* m = first->front();
            const std::optional<quint64> ms = stateBits(m, kWalkTimeout);
            if (ms && !isContainer(m, *ms, kWalkTimeout) && holdsText(m, kWalkTimeout))
                field = m;
            else if (ms)
                scope = m;
            else
                g_object_unref(m);
        }
        if (scope)
            g_object_unref(scope);
        return field;
    }

    // Never below an element that manages its descendants: a sheet's million rows of cells are
    // made one by one for whoever walks them. GTK 4 (4.8, GNOME Text Editor) says none of its
    // panels is showing: there, elements are looked into all the same.
    bool descendInto(AtspiStateSet* set)
    {
        const bool showing = !set || atspi_state_set_contains(set, ATSPI_STATE_SHOWING);
        const bool manages = set && atspi_state_set_contains(set, ATSPI_STATE_MANAGES_DESCENDANTS);
        if (!gtk4_)
            gtk4_ = app_.answersInWindowCoordinates();
        return (showing || *gtk4_) && !manages;
    }

    // A toolkit without that search: a walk over a bounded number of nodes. A focused element
    // that holds no text is taken only when none that holds text is found (textBeforeTextless:
    // a Qt widget whose focus proxy holds the focus shows as focused too, KWrite's view around
    // its text, and Qt 5 says many of a window's elements are focused, Kate's tabs, its status
    // bar's buttons, the panels around its text view).
    QVariant boundedWalk(const std::vector<AtspiAccessible*>& windows)
    {
        constexpr int maxNodes = 600;
        std::vector<AtspiAccessible*> stack;
        for (auto w = windows.rbegin(); w != windows.rend(); ++w)
            stack.push_back(static_cast<AtspiAccessible*>(g_object_ref(*w)));
        QVariant result;
        int visited = 0;
        AtspiAccessible* textlessFocus = nullptr;
        while (!stack.empty()) {
            AtspiAccessible* node = stack.back();
            stack.pop_back();
            if (result.isValid() || ++visited > maxNodes) {
                g_object_unref(node);
                continue;
            }
            prepareCall(node, kWalkTimeout);
            AtspiStateSet* set = atspi_accessible_get_state_set(node);
            settleCall();
            const bool focusedHere = set && atspi_state_set_contains(set, ATSPI_STATE_FOCUSED);
            const bool descend = descendInto(set);
            if (set)
                g_object_unref(set);
            if (focusedHere) {
                if (holdsText(node, kWalkTimeout)) {
                    result = found(node);
                    textFound_ = true;
                } else if (!textlessFocus)
                    textlessFocus = static_cast<AtspiAccessible*>(g_object_ref(node));
            }
            if (descend) {
                GErrorSink e;
                prepareCall(node, kWalkTimeout);
                const int n = atspi_accessible_get_child_count(node, &e);
                for (int i = std::min(n, 200) - 1; i >= 0; --i) {
                    GErrorSink ce;
                    prepareCall(node, kWalkTimeout);
                    if (AtspiAccessible* c = atspi_accessible_get_child_at_index(node, i, &ce))
                        stack.push_back(c);
                }
            }
            g_object_unref(node);
        }
        if (!result.isValid() && textlessFocus)
            result = found(textlessFocus);
        if (textlessFocus)
            g_object_unref(textlessFocus);
        if (!result.isValid())
            if (AtspiAccessible* keeper = caretKeeper()) {
                result = found(keeper);
                textFound_ = true;
            }
        return result;
    }

    AtSpiNode& app_;
    AtSpiAccessibility::Impl& state_;
    const qint64 pid_;
    const double timeout_;
    AtspiAccessible* last_ = nullptr;   // the element the last focus event named
    AtspiAccessible* holder_ = nullptr; // the element whose caret moved last, when another
    std::optional<bool> inBackground_;
    std::optional<bool> gtk4_;
    std::optional<bool> libreOffice_; // read from its process once
    bool textFound_ = false;          // the search of the program's own windows found an element with text
};

QVariant AtSpiNode::focusedElement()
{
    const auto state = state_.lock();
    if (!state)
        return {};
    return FocusFinder(*this, *state).find();
}

bool AtSpiNode::hasActiveWindow()
{
    GErrorSink err;
    prepareCall(acc_, timeout_);
    const int windows = atspi_accessible_get_child_count(acc_, &err);
    bool active = false;
    for (int i = 0; i < windows && !err.failed() && !active; ++i) {
        GErrorSink e;
        prepareCall(acc_, timeout_);
        if (AtspiAccessible* w = atspi_accessible_get_child_at_index(acc_, i, &e)) {
            active = hasState(w, ATSPI_STATE_ACTIVE, timeout_);
            g_object_unref(w);
        }
    }
    return active;
}

QVariant AtSpiNode::focusedWindow()
{
    const auto state = state_.lock();
    if (!state)
        return {};
    auto it = state->activeWindow.find(pid_);
    if (it != state->activeWindow.end() && hasState(it->second, ATSPI_STATE_ACTIVE, timeout_))
        return QVariant::fromValue(wrap(it->second, state_, timeout_));
    GErrorSink err;
    prepareCall(acc_, timeout_);
    const int windows = atspi_accessible_get_child_count(acc_, &err);
    QVariant found;
    for (int i = 0; i < windows && !err.failed() && !found.isValid(); ++i) {
        GErrorSink e;
        prepareCall(acc_, timeout_);
        AtspiAccessible* w = atspi_accessible_get_child_at_index(acc_, i, &e);
        if (!w)
            continue;
        if (hasState(w, ATSPI_STATE_ACTIVE, timeout_)) {
            state->remember(state->activeWindow, pid_, w);
            found = QVariant::fromValue(wrap(w, state_, timeout_));
        }
        g_object_unref(w);
    }
    return found;
}

} // namespace tq
