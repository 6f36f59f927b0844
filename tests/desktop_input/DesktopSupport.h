#pragma once
// Helpers for desktop tests: external commands run while the event loop keeps turning (the
// key tap's handler runs on this thread), and a zenity entry as the field under test.

#include "support/Desktop.h"
#include "support/OtherGrab.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>

namespace tq::desktop {

// Runs a command to its end while processing events; its standard output.
QByteArray run(const QString& program, const QStringList& args, int timeoutMs = 10000);
// Processes events for a while (time for the X server and the application to catch up).
void settle(int ms);

// A zenity text entry in the C locale, focused and ready for keys.
class ZenityEntry {
public:
    explicit ZenityEntry(const QString& title);
    bool ready() const { return zenity_.ready(); }
    QString window() const { return zenity_.window; }
    qint64 pid() const { return zenity_.pid(); }
    // What kept it from being ready.
    const std::string& problem() const { return zenity_.problem; }
    // Presses Return (through xdotool) and returns what zenity printed, without the newline.
    QString finish();

private:
    desktoptest::Zenity zenity_;
};

using desktoptest::focusedWindow;
using desktoptest::OtherGrab;

} // namespace tq::desktop
