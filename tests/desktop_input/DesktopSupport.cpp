#include "DesktopSupport.h"
#include "support/Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace tq::desktop {

QByteArray run(const QString& program, const QStringList& args, int timeoutMs)
{
    QProcess p;
    p.start(program, args);
    (void)QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, timeoutMs);
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(1000);
    }
    return p.readAllStandardOutput();
}

void settle(int ms) { QTest::qWait(ms); }

namespace {
QProcessEnvironment cLocale()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LANG", "C.UTF-8");
    env.insert("LC_ALL", "C.UTF-8");
    return env;
}
} // namespace

ZenityEntry::ZenityEntry(const QString& title)
    : zenity_(desktoptest::Zenity::Kind::entry, title, cLocale())
{
}

QString ZenityEntry::finish()
{
    run("xdotool", {"key", "Return"});
    (void)QTest::qWaitFor([&] { return zenity_.process.state() == QProcess::NotRunning; }, testwait::kPatience);
    QString out = QString::fromUtf8(zenity_.process.readAllStandardOutput());
    if (out.endsWith('\n'))
        out.chop(1);
    return out;
}

} // namespace tq::desktop
