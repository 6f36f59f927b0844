// The events the listener hears: the records per process, and the observers' notifications.

#include "platform/accessibility/AtSpiInternals.h"

namespace tq {

void atspi::eventCallback(AtspiEvent* event, void* data)
{
    if (event && data)
        static_cast<AtSpiAccessibility::Impl*>(data)->onEvent(event);
}

void AtSpiAccessibility::Impl::deliverUnread()
{
    unreadArmed = false;
    std::vector<std::pair<qint64, Unread>> due(unread.begin(), unread.end());
    for (auto& [pid, u] : due) {
        // The one short question whether it answers again (see prepareCall).
        prepareCall(u.source, kProbeWaitMs / 1000.0);
        if (AtspiStateSet* set = atspi_accessible_get_state_set(u.source))
            g_object_unref(set);
        settleCall();
        const bool answers = !isSilent(busOf(u.source));
        const auto it = unread.find(pid);
        if (it == unread.end() || it->second.source != u.source)
            continue;
        if (answers) {
            AtspiAccessible* source = it->second.source;
            unread.erase(it);
            const std::vector<AtSpiObserver*> targets = observers;
            for (AtSpiObserver* o : targets)
                if (std::find(observers.begin(), observers.end(), o) != observers.end())
                    o->deliver(pid, source, QString::fromLatin1(ax::kFocusedUIElementChanged));
            g_object_unref(source);
        } else if (++it->second.tries >= 60) {
            g_object_unref(it->second.source);
            unread.erase(it);
        }
    }
    if (!unread.empty() && context) {
        unreadArmed = true;
        QTimer::singleShot(150, context.get(), [this] { deliverUnread(); });
    }
}

// Walks up from `source` until the parent lies in another process: the desktop's (an
// application of its own) or a program's, whose tree the process is plugged into.
qint64 AtSpiAccessibility::Impl::learnProgram(AtspiAccessible* source, qint64 pid)
{
    if (const auto it = hosts.find(pid); it != hosts.end())
        return it->second;
    qint64 program = pid;
    bool known = false; // the walk reached the top, or the program
    AtspiAccessible* at = static_cast<AtspiAccessible*>(g_object_ref(source));
    for (int hop = 0; hop < 32; ++hop) {
        GErrorSink err;
        prepareCall(at, 0.08);
        AtspiAccessible* parent = atspi_accessible_get_parent(at, &err);
        if (err.failed() || !parent) {
            // An element taken out of its tree has no parent either: known only at the top.
            GErrorSink roleErr;
            if (!err.failed())
                prepareCall(at, 0.08);
            known = !err.failed() && atspi_accessible_get_role(at, &roleErr) == ATSPI_ROLE_APPLICATION && !roleErr.failed();
            if (parent)
                g_object_unref(parent);
            break;
        }
        const qint64 parentPid = pidOf(parent);
        if (parentPid != pid) {
            GErrorSink roleErr;
            prepareCall(parent, 0.08);
            const AtspiRole role = atspi_accessible_get_role(parent, &roleErr);
            known = !roleErr.failed();
            if (known && role != ATSPI_ROLE_DESKTOP_FRAME && parentPid != 0 && parentPid != ownPid()) {
                program = programOf(parentPid);
                embed(program, at);
            }
            g_object_unref(parent);
            break;
        }
        g_object_unref(at);
        at = parent;
    }
    g_object_unref(at);
    if (known)
        hosts[pid] = program;
    return program;
}

void AtSpiAccessibility::Impl::embed(qint64 program, AtspiAccessible* root)
{
    auto& roots = embedded[program];
    const QString key = objectKey(root);
    if (std::any_of(roots.begin(), roots.end(), [&](AtspiAccessible* r) { return objectKey(r) == key; }))
        return;
    if (roots.size() >= 16) {
        g_object_unref(roots.front());
        roots.erase(roots.begin());
    }
    roots.push_back(static_cast<AtspiAccessible*>(g_object_ref(root)));
    hosts[pidOf(root)] = program;
}

void AtSpiAccessibility::Impl::forgetEmbedded(qint64 program)
{
    const auto it = embedded.find(program);
    if (it == embedded.end())
        return;
    for (AtspiAccessible* root : it->second)
        g_object_unref(root);
    embedded.erase(it);
}

void AtSpiAccessibility::Impl::onEvent(AtspiEvent* event)
{
    if (!event->source || !event->type)
        return;
    qint64 pid = pidOf(event->source);
    if (pid == 0 || pid == ownPid())
        return;
    const QString type = QString::fromUtf8(event->type);
    const QString notification = AtSpiAccessibility::axNotification(type, event->detail1);
    if (type.startsWith(QLatin1String("object:text-changed")))
        ++textGeneration;
    // A process nobody watches that tells of its focus or caret may be plugged into the
    // program that is watched: learnt once per process.
    const bool focusOrCaret = (type.startsWith(QLatin1String("object:state-changed:focused")) && event->detail1)
        || type.startsWith(QLatin1String("object:text-caret-moved"));
    const bool watched = std::any_of(observers.begin(), observers.end(), [pid](AtSpiObserver* o) { return o->processId() == pid; });
    pid = focusOrCaret && !watched ? learnProgram(event->source, pid) : programOf(pid);
    if (pid == ownPid())
        return;
    // The element stays remembered when it loses the focus: focusedElement() decides whether
    // it still counts.
    if (type.startsWith(QLatin1String("object:state-changed:focused")) && event->detail1) {
        remember(focused, pid, event->source);
        caretlessDocument.erase(pid);
    }
    if (type.startsWith(QLatin1String("object:text-caret-moved")) && event->detail1 >= 0) {
        // A rich editor tells of its caret in its paragraph and in itself: the paragraph stays
        // the holder (it says whether the caret is still in it).
        const auto n = nesting.find(pid);
        const bool editorOfHolder = n != nesting.end() && n->second.below && n->second.outer == event->source &&
                                    caretHolder.count(pid) && caretHolder[pid] == n->second.inner;
        if (!editorOfHolder)
            remember(caretHolder, pid, event->source);
    }
    if (type.startsWith(QLatin1String("window:activate"))) {
        remember(activeWindow, pid, event->source);
        // A window that comes forward may hold a web view made since the last search.
        if (const auto it = embedded.find(pid); it != embedded.end() && it->second.empty())
            embedded.erase(it);
    }
    if (notification.isEmpty())
        return;
    if (isSilent(busOf(event->source))) {
        Unread& u = unread[pid];
        if (u.source)
            g_object_unref(u.source);
        u = {static_cast<AtspiAccessible*>(g_object_ref(event->source)), 0};
        if (!unreadArmed && context) {
            unreadArmed = true;
            QTimer::singleShot(150, context.get(), [this] { deliverUnread(); });
        }
    }
    const std::vector<AtSpiObserver*> targets = observers; // a handler may remove an observer
    for (AtSpiObserver* o : targets)
        if (std::find(observers.begin(), observers.end(), o) != observers.end())
            o->deliver(pid, event->source, notification);
}

} // namespace tq
