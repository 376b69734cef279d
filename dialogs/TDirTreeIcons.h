#pragma once
// The directory picker's small icons, drawn in code: a folder (closed, and open for the
// selected node), and the drive list's icon for each kind of drive.

#include "DriveType.h"

#include <QIcon>

namespace kx::dialogs {

// A folder: closed normally, open while its node is selected.
QIcon folderIcon();
// A drive of this kind; floppy for a removable drive configured as one.
QIcon driveIcon(kx::platform::DriveType type, bool floppy);

} // namespace kx::dialogs
