// Test entry: a QApplication when a display is there (desktop tests), else an offscreen one;
// started as a helper process, the role it was given instead of the tests.
#include "support/ChildRole.h"

#include <QApplication>
#include <gtest/gtest.h>

std::map<std::string, tq::testing::ChildRole>& tq::testing::childRoles()
{
    static std::map<std::string, ChildRole> roles;
    return roles;
}

int main(int argc, char** argv)
{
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
