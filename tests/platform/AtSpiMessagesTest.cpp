// The messages to a program that stopped answering, against a private D-Bus daemon: only the
// short question whether it answers again goes out, and only to what can answer it.
#include "platform/accessibility/AtSpiInternals.h"

#include "support/PrivateBus.h"
#include "support/Wait.h"

#include <QDBusVirtualObject>
#include <QThread>

#include <gtest/gtest.h>

namespace tq {
namespace {

// A program that answers nothing and notes each question's path and name.
class MuteProgram : public QDBusVirtualObject {
public:
    QStringList heard;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override
    {
        heard << message.path() + QLatin1Char(' ') + message.member();
        return true;
    }
    QString introspect(const QString&) const override { return {}; }
};

constexpr const char* kRoot = "/org/a11y/atspi/accessible";

template<typename T>
T* objectOf(GType type, AtspiApplication* app, const char* name)
{
    auto* object = static_cast<AtspiObject*>(g_object_new(type, nullptr));
    object->app = static_cast<AtspiApplication*>(g_object_ref(app));
    object->path = g_strdup_printf("%s/%s", kRoot, name);
    return reinterpret_cast<T*>(object);
}

TEST(AtSpiMessages, ASilentProgramIsProbedOnlyThroughAnAccessible)
{
    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon did not start";
    // This bus is the accessibility bus too: the reader asks it for a program's process.
    const QByteArray accessibilityBus = qgetenv("AT_SPI_BUS_ADDRESS");
    qputenv("AT_SPI_BUS_ADDRESS", bus.address().toUtf8());
    const auto restore = qScopeGuard([&] {
        if (accessibilityBus.isEmpty())
            qunsetenv("AT_SPI_BUS_ADDRESS");
        else
            qputenv("AT_SPI_BUS_ADDRESS", accessibilityBus);
    });
    QDBusConnection program = bus.connection(QStringLiteral("program"));
    MuteProgram mute;
    ASSERT_TRUE(program.registerVirtualObject(QLatin1String(kRoot), &mute, QDBusConnection::SubPath));

    DBusError error;
    dbus_error_init(&error);
    DBusConnection* reader = dbus_connection_open_private(bus.address().toUtf8().constData(), &error);
    ASSERT_TRUE(reader && dbus_bus_register(reader, &error)) << error.message;
    auto* app = static_cast<AtspiApplication*>(g_object_new(ATSPI_TYPE_APPLICATION, nullptr));
    app->bus_name = g_strdup(program.baseService().toUtf8().constData());
    app->bus = dbus_connection_ref(reader);
    auto* field = objectOf<AtspiAccessible>(ATSPI_TYPE_ACCESSIBLE, app, "field");
    auto* link = objectOf<AtspiHyperlink>(ATSPI_TYPE_HYPERLINK, app, "link");
    const auto cleanup = qScopeGuard([&] {
        g_object_unref(link);
        g_object_unref(field);
        dbus_connection_close(reader);
        dbus_connection_unref(reader);
        g_object_unref(app);
    });

    { // a question given the full time goes unanswered: the program is silent from now on
        prepareCall(field, kDefaultTimeout);
        GErrorSink err;
        atspi_accessible_get_role(field, &err);
    }
    ASSERT_TRUE(isSilent(app->bus_name));
    ASSERT_TRUE(testwait::waitFor([&] { return !mute.heard.isEmpty(); }, 5000));

    struct Row {
        const char* what;
        gpointer target;
        const char* probed; // the question heard, or nothing
    };
    const Row rows[] = {
        {"a hyperlink object", link, nullptr},
        {"an accessible", field, "field GetState"},
    };
    for (const Row& row : rows) {
        mute.heard.clear();
        QThread::msleep(120); // past the time of the next probe
        prepareCall(row.target, kDefaultTimeout);
        settleCall();
        // A question sent after the probe arrives after it.
        DBusMessage* mark = dbus_message_new_method_call(app->bus_name, "/org/a11y/atspi/accessible/mark",
                                                         "org.a11y.atspi.Accessible", "Mark");
        dbus_connection_send(reader, mark, nullptr);
        dbus_connection_flush(reader);
        dbus_message_unref(mark);
        ASSERT_TRUE(testwait::waitFor([&] { return mute.heard.contains(QStringLiteral("/org/a11y/atspi/accessible/mark Mark")); }, 5000));
        mute.heard.removeLast();
        EXPECT_EQ(mute.heard.join(QLatin1Char(',')).toStdString(),
                  row.probed ? std::string(kRoot) + '/' + row.probed : std::string())
            << row.what;
    }
}

} // namespace
} // namespace tq
