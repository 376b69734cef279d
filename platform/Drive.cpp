/*
 * Builds the display text and icon names for drives.
 */
#include "Drive.h"

namespace kx::platform {

QString Drive::displayName(const QString &missingLabel) const
{
    // Label "DATA" on D: gives "DATA (D:)"; with an empty label, missingLabel takes its place.
    const QString shown = label.isEmpty() ? missingLabel : label;
    return shown + QStringLiteral(" (") + letterColon() + QLatin1Char(')');
}

QString driveIconName(DriveType type, bool floppy)
{
    switch (type) {
    case DriveType::Removable:
        return floppy ? QStringLiteral("media-floppy") : QStringLiteral("drive-removable-media");
    case DriveType::Remote:
        return QStringLiteral("folder-remote");
    case DriveType::CdRom:
        return QStringLiteral("drive-optical");
    case DriveType::RamDisk:
        return QStringLiteral("media-flash");
    // Fixed, Unknown and NoRoot drives all get the hard-disk icon.
    default:
        return QStringLiteral("drive-harddisk");
    }
}

} // namespace kx::platform
