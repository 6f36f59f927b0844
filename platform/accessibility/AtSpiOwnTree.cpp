#include "platform/accessibility/AtSpiOwnTree.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGuiApplication>

namespace tq::atspiowntree {

void startQtBridge()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QAccessible::isActive();
}

} // namespace tq::atspiowntree
