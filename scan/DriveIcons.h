#pragma once
// Our own small pictures of drives (16 x 16), one per kind: hard disk, floppy, other
// removable media, CD-ROM, network drive and RAM disk. Drawn once, on first use.

#include "DriveType.h"

#include <QIcon>

namespace kx::scan {

class DriveIcons
{
public:
    static QIcon icon(platform::DriveType type, bool floppy);
};

} // namespace kx::scan
