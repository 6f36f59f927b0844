#pragma once
// An environment variable set for a scope, then put back as it was.
#include <QByteArray>
#include <QtGlobal>

namespace tq::testing {

class EnvScope {
public:
    EnvScope(const char* name, const QByteArray& value) : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~EnvScope()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    EnvScope(const EnvScope&) = delete;
    EnvScope& operator=(const EnvScope&) = delete;

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

} // namespace tq::testing
