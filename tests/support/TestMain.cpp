// Test entry: a QApplication when a display is there (desktop tests), else an offscreen one;
// started as a helper process, the role it was given instead of the tests.
#include "support/ChildRole.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Run by ctest beside other desktop tests: joins the desktop session ctest gave this test
// ("id:1,slots:1"), whose settings tools/desktop-session.sh wrote to <id>.env.
void joinGivenSession()
{
    const QByteArray folder = qgetenv("TQ_SESSIONS_DIR");
    const QByteArray given = qgetenv("CTEST_RESOURCE_GROUP_0_SESSIONS");
    if (folder.isEmpty() || !given.startsWith("id:"))
        return;
    const QByteArray id = given.mid(3, given.indexOf(',') - 3);
    QFile settings(QString::fromLocal8Bit(folder + '/' + id + ".env"));
    if (!settings.open(QIODevice::ReadOnly)) {
        qWarning("The desktop session %s was given but its settings cannot be read.", id.constData());
        return;
    }
    while (!settings.atEnd()) {
        QByteArray line = settings.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        if (const qsizetype eq = line.indexOf('='); eq > 0)
            qputenv(line.left(eq).constData(), line.mid(eq + 1));
    }
}

} // namespace

std::map<std::string, tq::testing::ChildRole>& tq::testing::childRoles()
{
    static std::map<std::string, ChildRole> roles;
    return roles;
}

int main(int argc, char** argv)
{
    joinGivenSession();
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    if (const QByteArray role = qgetenv("TQ_TEST_CHILD"); !role.isEmpty()) {
        const auto found = tq::testing::childRoles().find(role.toStdString());
        return found != tq::testing::childRoles().end() ? found->second() : 2;
    }
    return RUN_ALL_TESTS();
}
