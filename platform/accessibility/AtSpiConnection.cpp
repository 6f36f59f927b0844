// The accessibility bus's life: connecting, watching it, connecting again, a bus that replaced it.

#include "platform/accessibility/AtSpiInternals.h"

namespace tq {

namespace {
constexpr auto kBusService = "org.a11y.Bus";
constexpr std::chrono::milliseconds kFirstPause{1000};
constexpr std::chrono::milliseconds kLongestPause{8000};

// Whether a bus answers at `address`: a connection of its own is made, registered and closed.
bool answersAt(const QString& address)
{
    const QByteArray where = address.toUtf8();
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* c = dbus_connection_open_private(where.constData(), &error);
    const bool up = c && dbus_bus_register(c, &error);
    dbus_error_free(&error);
    if (c) {
        dbus_connection_close(c);
        dbus_connection_unref(c);
    }
    return up;
}

DBusHandlerResult busFilter(DBusConnection*, DBusMessage* message, void* data)
{
    if (dbus_message_is_signal(message, DBUS_INTERFACE_LOCAL, "Disconnected")) {
        auto* impl = static_cast<AtSpiAccessibility::Impl*>(data);
        // Later: libatspi is dispatching on this very connection.
        if (impl->context)
            QMetaObject::invokeMethod(impl->context.get(), [impl] { impl->onDisconnected(); }, Qt::QueuedConnection);
    }
    return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
}
} // namespace

bool AtSpiAccessibility::Impl::ensure()
{
    if (initialised)
        return available;
    initialised = true;
    if (!sessionBusAvailable())
        return false;
    startWatching();
    if (!connect(false))
        log::warning(QStringLiteral("accessibility bus: no connection to it; fields are read once it appears"));
    return available;
}

// libatspi keeps the connection it made first for the whole run, with every application it
// learnt of over it by bus name: it is started once a bus is there, and a bus that went away
// is not followed in this process (see busBack()). `late` tells the clients when it succeeds.
bool AtSpiAccessibility::Impl::connect(bool late)
{
    const int rc = atspi_init();
    DBusConnection* made = rc == 0 || rc == 1 ? atspi_get_a11y_bus() : nullptr;
    if (!made || !dbus_connection_get_is_connected(made)) {
        atspi_exit(); // tried again from the start
        return false;
    }
    bus = made;
    dbus_connection_add_filter(bus, busFilter, this, nullptr);
    if (!listener)
        listener = atspi_event_listener_new(eventCallback, this, nullptr);
    listen(); // which starts the registry when the bus has none yet
    available = true;
    pause = std::chrono::milliseconds{0};
    if (late) {
        log::info(QStringLiteral("accessibility bus: connected; fields are read"));
        QMetaObject::invokeMethod(context.get(), [this] {
            const auto handlers = reconnected;
            for (const auto& h : handlers)
                h();
        }, Qt::QueuedConnection);
    }
    return true;
}

// The bus this process was on went away and the launcher names a bus at `address`: once it
// answers there, the clients are told (once) that reading over it takes a new process.
void AtSpiAccessibility::Impl::busBack(const QString& address)
{
    if (replaced)
        return;
    if (!answersAt(address)) {
        tryAgain(false);
        return;
    }
    replaced = true;
    // A new process looks here first: it must not find the bus that went away.
    if (!qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS"))
        qputenv("AT_SPI_BUS_ADDRESS", address.toUtf8());
    log::info(QStringLiteral("accessibility bus: a new bus is up; fields are read over it by a new process"));
    QMetaObject::invokeMethod(context.get(), [this] {
        const auto handlers = replacedHandlers;
        for (const auto& h : handlers)
            h();
    }, Qt::QueuedConnection);
}

void AtSpiAccessibility::Impl::startWatching()
{
    if (context)
        return;
    context = std::make_unique<QObject>();
    auto* watcher = new QDBusServiceWatcher(QString::fromLatin1(kBusService), QDBusConnection::sessionBus(),
                                            QDBusServiceWatcher::WatchForRegistration
                                                | QDBusServiceWatcher::WatchForUnregistration,
                                            context.get());
    QObject::connect(watcher, &QDBusServiceWatcher::serviceRegistered, context.get(), [this] { tryAgain(true); });
    QObject::connect(watcher, &QDBusServiceWatcher::serviceUnregistered, context.get(), [this] { launcherGone(); });
    auto* retry = new QTimer(context.get());
    retry->setObjectName(QStringLiteral("retry"));
    retry->setSingleShot(true);
    QObject::connect(retry, &QTimer::timeout, context.get(), [this] { askForTheBus(); });
}

void AtSpiAccessibility::Impl::onDisconnected()
{
    if (!available)
        return;
    available = false;
    lost = true;
    stopListening();
    forgetRecords();
    log::warning(QStringLiteral("accessibility bus: the connection to it was lost; fields are read again once a new "
                                "bus is up"));
    tryAgain(true);
}

// The launcher went, and its bus with it. Over libatspi's connection the loss is seen when the
// connection drops; without one (nothing read yet, or nothing read at all) this is when this
// program's own windows lost the bus.
void AtSpiAccessibility::Impl::launcherGone()
{
    if (available || lost)
        return;
    lost = true;
    log::warning(QStringLiteral("accessibility bus: its launcher went away; this program's windows are shown again "
                                "once a new bus is up"));
    tryAgain(true);
}

void AtSpiAccessibility::Impl::tryAgain(bool now)
{
    auto* retry = context ? context->findChild<QTimer*>(QStringLiteral("retry")) : nullptr;
    if (available || !retry)
        return;
    if (now)
        pause = std::chrono::milliseconds{0};
    else if (retry->isActive())
        return;
    retry->start(pause);
    pause = std::clamp(pause * 2, kFirstPause, kLongestPause);
}

// The launcher is asked where the bus is, which also starts one that starts its bus on demand
// and lets it name the bus on the root window, where libatspi looks first.
void AtSpiAccessibility::Impl::askForTheBus()
{
    if (available || trying)
        return;
    trying = true;
    const QDBusMessage ask = QDBusMessage::createMethodCall(QString::fromLatin1(kBusService), QStringLiteral("/org/a11y/bus"),
                                                            QString::fromLatin1(kBusService), QStringLiteral("GetAddress"));
    auto* call = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(ask, 5000), context.get());
    QObject::connect(call, &QDBusPendingCallWatcher::finished, context.get(), [this, call] {
        call->deleteLater();
        trying = false;
        const QDBusMessage reply = call->reply();
        const QString address = reply.type() == QDBusMessage::ReplyMessage ? reply.arguments().value(0).toString() : QString();
        if (!address.isEmpty()) {
            if (lost)
                busBack(address);
            else if (initialised && !connect(true)) // libatspi is started only once something reads
                tryAgain(false);
            return;
        }
        // Without a launcher the next one to appear is awaited.
        const QString error = reply.errorName();
        if (error != QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
            && error != QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner"))
            tryAgain(false);
    });
}

void AtSpiAccessibility::Impl::listen()
{
    if (!listener || listening)
        return;
    listening = true;
    for (const char* type : kListenedEvents) {
        GErrorSink err;
        atspi_event_listener_register(listener, type, &err);
    }
    for (const char* type : kTextEvents) {
        GErrorSink err;
        if (followingText)
            atspi_event_listener_register(listener, type, &err);
    }
}

void AtSpiAccessibility::Impl::followText(bool on)
{
    if (on == followingText)
        return;
    followingText = on;
    if (on) {
        ++textGeneration; // changed unheard meanwhile
    } else {
        for (const auto& [pid, acc] : caretHolder)
            g_object_unref(acc);
        caretHolder.clear();
        nesting.clear();
    }
    if (!listener || !listening)
        return;
    for (const char* type : kTextEvents) {
        GErrorSink err;
        if (on)
            atspi_event_listener_register(listener, type, &err);
        else
            atspi_event_listener_deregister(listener, type, &err);
    }
}

// Over a lost connection the registry is not reached; libatspi forgets the types all the same.
void AtSpiAccessibility::Impl::stopListening()
{
    if (bus) {
        dbus_connection_remove_filter(bus, busFilter, this);
        bus = nullptr;
    }
    if (!listener || !listening)
        return;
    listening = false;
    for (const char* type : kListenedEvents)
        atspi_event_listener_deregister(listener, type, nullptr);
    for (const char* type : kTextEvents)
        if (followingText)
            atspi_event_listener_deregister(listener, type, nullptr);
}

void AtSpiAccessibility::Impl::forgetRecords()
{
    for (auto* map : {&focused, &caretHolder, &activeWindow, &fieldParent, &fieldOfParent}) {
        for (const auto& [pid, acc] : *map)
            g_object_unref(acc);
        map->clear();
    }
    nesting.clear();
    hosts.clear();
    while (!embedded.empty())
        forgetEmbedded(embedded.begin()->first);
    caretlessDocument.clear();
    for (const auto& [pid, u] : unread)
        g_object_unref(u.source);
    unread.clear();
    for (const auto& [key, acc] : windows)
        g_object_unref(acc);
    windows.clear();
    toolkits.clear();
}

} // namespace tq
