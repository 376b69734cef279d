#pragma once
// One row of the drive list: the drive's display name and kind, and whether a refresh
// selects it (the fixed disks, when local drives are to be selected, but never a drive
// that maps the whole host system, as a Wine prefix's Z: does).

#include "DriveTable.h"

#include <QList>
#include <QString>

namespace kx::scan {

struct DriveRow
{
    QString caption;                                   // "Label (C:)"
    platform::DriveType type = platform::DriveType::Unknown;
    bool floppy = false;
    bool preselected = false;

    // The rows of the listed drives (known type, a root), in letter order.
    static QList<DriveRow> rowsOf(const platform::DriveTable &drives, bool selectLocalDrives);
};

} // namespace kx::scan
