// The messages to a program that stopped answering, against a private D-Bus daemon: only the
// short question whether it answers again goes out, and only to what can answer it. A read asks
// a program that answers late no longer than the read's time.
#include "platform/accessibility/AtSpiInternals.h"
#include "platform/accessibility/ReadTime.h"

#include "support/PrivateBus.h"
#include "support/Wait.h"

#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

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

// The program on `busName` as the reader sees it, over a connection of its own to `bus`, which
// stands for the accessibility bus meanwhile (the reader asks it for a program's process).
class Reader {
public:
    Reader(const test::PrivateBus& bus, const QString& busName) : accessibilityBus_(qgetenv("AT_SPI_BUS_ADDRESS"))
    {
        qputenv("AT_SPI_BUS_ADDRESS", bus.address().toUtf8());
        DBusError error;
        dbus_error_init(&error);
        connection_ = dbus_connection_open_private(bus.address().toUtf8().constData(), &error);
        if (!connection_ || !dbus_bus_register(connection_, &error)) {
            dbus_error_free(&error);
            return;
        }
        app = static_cast<AtspiApplication*>(g_object_new(ATSPI_TYPE_APPLICATION, nullptr));
        app->bus_name = g_strdup(busName.toUtf8().constData());
        app->bus = dbus_connection_ref(connection_);
        field = objectOf<AtspiAccessible>(ATSPI_TYPE_ACCESSIBLE, app, "field");
        link = objectOf<AtspiHyperlink>(ATSPI_TYPE_HYPERLINK, app, "link");
    }
    ~Reader()
    {
        if (app) {
            g_object_unref(link);
            g_object_unref(field);
            g_object_unref(app);
        }
        if (connection_) {
            dbus_connection_close(connection_);
            dbus_connection_unref(connection_);
        }
        if (accessibilityBus_.isEmpty())
            qunsetenv("AT_SPI_BUS_ADDRESS");
        else
            qputenv("AT_SPI_BUS_ADDRESS", accessibilityBus_);
    }
    explicit operator bool() const { return app; }
    // Sends a message that arrives after any question sent before it.
    void mark()
    {
        DBusMessage* mark = dbus_message_new_method_call(app->bus_name, "/org/a11y/atspi/accessible/mark", "org.a11y.atspi.Accessible", "Mark");
        dbus_connection_send(connection_, mark, nullptr);
        dbus_connection_flush(connection_);
        dbus_message_unref(mark);
    }

    AtspiApplication* app = nullptr;
    AtspiAccessible* field = nullptr;
    AtspiHyperlink* link = nullptr;

private:
    QByteArray accessibilityBus_;
    DBusConnection* connection_ = nullptr;
};

TEST(AtSpiMessages, ASilentProgramIsProbedOnlyThroughAnAccessible)
{
    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon did not start";
    QDBusConnection program = bus.connection(QStringLiteral("program"));
    MuteProgram mute;
    ASSERT_TRUE(program.registerVirtualObject(QLatin1String(kRoot), &mute, QDBusConnection::SubPath));
    Reader reader(bus, program.baseService());
    ASSERT_TRUE(reader);
    AtspiApplication* app = reader.app;
    AtspiAccessible* field = reader.field;
    AtspiHyperlink* link = reader.link;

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
        reader.mark();
        ASSERT_TRUE(testwait::waitFor([&] { return mute.heard.contains(QStringLiteral("/org/a11y/atspi/accessible/mark Mark")); }, 5000));
        mute.heard.removeLast();
        EXPECT_EQ(mute.heard.join(QLatin1Char(',')).toStdString(),
                  row.probed ? std::string(kRoot) + '/' + row.probed : std::string())
            << row.what;
    }
}

// A program that answers each question about an element's states after `delay`, from a thread
// of its own, under a name of its own (a program silent once stays so for the reader).
class LateProgram {
public:
    LateProgram(const QString& address, std::chrono::milliseconds delay)
        : name(QStringLiteral("org.tessaquill.test.Late%1").arg(delay.count()))
    {
        DBusError error;
        dbus_error_init(&error);
        connection_ = dbus_connection_open_private(address.toUtf8().constData(), &error);
        if (!connection_ || !dbus_bus_register(connection_, &error)
            || dbus_bus_request_name(connection_, name.toUtf8().constData(), 0, &error) != DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
            dbus_error_free(&error);
            name.clear();
            return;
        }
        thread_ = std::thread([this, delay] {
            while (!stop_ && dbus_connection_read_write(connection_, 10)) {
                while (DBusMessage* question = dbus_connection_pop_message(connection_)) {
                    if (dbus_message_get_type(question) == DBUS_MESSAGE_TYPE_METHOD_CALL) {
                        std::this_thread::sleep_for(delay);
                        DBusMessage* answer = dbus_message_new_method_return(question);
                        DBusMessageIter args, states;
                        dbus_message_iter_init_append(answer, &args);
                        dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "u", &states);
                        for (dbus_uint32_t word : {dbus_uint32_t(1) << ATSPI_STATE_SHOWING, dbus_uint32_t(0)})
                            dbus_message_iter_append_basic(&states, DBUS_TYPE_UINT32, &word);
                        dbus_message_iter_close_container(&args, &states);
                        dbus_connection_send(connection_, answer, nullptr);
                        dbus_message_unref(answer);
                    }
                    dbus_message_unref(question);
                }
            }
        });
    }
    ~LateProgram()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (connection_) {
            dbus_connection_close(connection_);
            dbus_connection_unref(connection_);
        }
    }
    QString name;

private:
    DBusConnection* connection_ = nullptr;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

TEST(AtSpiMessages, AReadAsksAProgramThatAnswersLateNothingOnceItsTimeIsSpent)
{
    test::PrivateBus bus;
    if (bus.address().isEmpty())
        GTEST_SKIP() << "dbus-daemon did not start";
    struct Row {
        int delayMs;
        bool cut; // the read's last questions go unasked
    };
    for (const Row row : {Row{45, true}, Row{0, false}}) {
        LateProgram program(bus.address(), std::chrono::milliseconds(row.delayMs));
        ASSERT_FALSE(program.name.isEmpty());
        Reader reader(bus, program.name);
        ASSERT_TRUE(reader);
        const unsigned long unanswered = readtime::unanswered();
        QElapsedTimer took;
        took.start();
        {
            const readtime::Read read(std::chrono::milliseconds(100));
            for (int i = 0; i < 12; ++i)
                stateBits(reader.field, kDefaultTimeout);
        }
        // 12 questions of 45 ms each: the read ends by its time, with a message's time-out to spare.
        if (row.cut)
            EXPECT_LT(took.elapsed(), 150);
        EXPECT_EQ(readtime::unanswered() > unanswered, row.cut) << "delay " << row.delayMs << " ms";
        // Not counted silent: the next read asks it afresh.
        EXPECT_FALSE(isSilent(reader.app->bus_name));
    }
}

} // namespace
} // namespace tq
