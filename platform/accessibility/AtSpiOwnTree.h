#pragma once
// This program's own windows on the accessibility bus, served by Qt's bridge.

namespace tq::atspiowntree {

// Has Qt make its bridge now, against the bus of the moment: made later, after the bus went
// away, it would connect to the dead address the root window still names, and Qt aborts on
// that connection once it asks over it for the registry.
void startQtBridge();

} // namespace tq::atspiowntree
