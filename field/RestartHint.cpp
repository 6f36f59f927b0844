#include "field/RestartHint.h"

#include "platform/language/Text.h"

namespace tq {

QString RestartHint::sentence() const
{
    return text("%1 shares no text. Quit it and start it with %2 to get suggestions in it.")
        // The switch reads left to right in a right-to-left sentence too.
        .arg(appName, QChar(0x2066) + QString::fromLatin1(kRendererAccessibilitySwitch) + QChar(0x2069));
}

bool hasAccessibleToolkit(const QStringList& libraries)
{
    // GTK 2, 3 and 4, anything on ATK (Java's bridge among them), Qt, Gecko, and a Java
    // runtime, which loads its bridge when configured.
    static const char* const kToolkits[] = {"libgtk-x11-2.0.so", "libgtk-3.so", "libgtk-4.so", "libatk-1.0.so",
                                            "libatk-bridge-2.0.so", "libQt5Gui.so", "libQt6Gui.so", "libxul.so",
                                            "libjvm.so"};
    for (const QString& lib : libraries)
        for (const char* toolkit : kToolkits)
            if (lib.startsWith(QLatin1String(toolkit)))
                return true;
    return false;
}

} // namespace tq
