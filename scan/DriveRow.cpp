/*
 * Turns the drive table's listed drives into list rows, in the order listedDrives gives. Each
 * drive's display name is given the UI text for a local disk.
 */
#include "DriveRow.h"

#include "UiTextTable.h"

namespace kx::scan {

QList<DriveRow> DriveRow::rowsOf(const platform::DriveTable &drives, bool selectLocalDrives)
{
    QList<DriveRow> rows;
    for (const platform::Drive &drive : drives.listedDrives()) {
        DriveRow row;
        row.caption = drive.displayName(settings::uiText(settings::UiTextKey::lng_drv_localdisk));
        row.type = drive.type;
        row.floppy = drive.floppy;
        row.preselected = selectLocalDrives && drive.type == platform::DriveType::Fixed && !drive.wholeHost;
        rows.append(row);
    }
    return rows;
}

} // namespace kx::scan
