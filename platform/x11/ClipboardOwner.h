#pragma once
// The clipboard held at the X level: every target of a snapshot read from another program
// offered under its own name and answered with its own bytes, type and format (large data in
// pieces), over an X connection of its own served by a thread of its own. Qt's clipboard would
// rename some targets and convert their data.

#include "platform/x11/Clipboard.h"

#include <memory>

namespace tq {

class ClipboardOwner {
public:
    ClipboardOwner();
    ~ClipboardOwner();
    ClipboardOwner(const ClipboardOwner&) = delete;
    ClipboardOwner& operator=(const ClipboardOwner&) = delete;

    // False without an X connection.
    bool valid() const;
    // Takes the clipboard with `snapshot`'s targets; true once the X server names us its owner.
    bool own(const ClipboardSnapshot& snapshot);
    // True while the clipboard is ours (asks the X server).
    bool isOwner() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace tq
