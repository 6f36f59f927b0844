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

void AtSpiAccessibility::Impl::onEvent(AtspiEvent* event)
{
    if (!event->source || !event->type)
        return;
    const qint64 pid = pidOf(event->source);
    if (pid == 0 || pid == ownPid())
        return;
    const QString type = QString::fromUtf8(event->type);
    const QString notification = AtSpiAccessibility::axNotification(type, event->detail1);
    if (type.startsWith(QLatin1String("object:text-changed")))
        ++textGeneration;
    // The element stays remembered when it loses the focus: focusedElement() decides whether
    // it still counts.
    if (type.startsWith(QLatin1String("object:state-changed:focused")) && event->detail1)
        remember(focused, pid, event->source);
    if (type.startsWith(QLatin1String("object:text-caret-moved")) && event->detail1 >= 0) {
        // A rich editor tells of its caret in its paragraph and in itself: the paragraph stays
        // the holder (it says whether the caret is still in it).
        const auto n = nesting.find(pid);
        const bool editorOfHolder = n != nesting.end() && n->second.below && n->second.outer == event->source &&
                                    caretHolder.count(pid) && caretHolder[pid] == n->second.inner;
        if (!editorOfHolder)
            remember(caretHolder, pid, event->source);
    }
    if (type.startsWith(QLatin1String("window:activate")))
        remember(activeWindow, pid, event->source);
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
