/*
 * Maps the drive type names used in Wine's drive configuration onto DriveType values.
 */
#include "DriveType.h"

namespace kx::platform {

std::optional<DriveType> driveTypeFromWineName(const QString &wineName)
{
    // " CDROM " gives CdRom; any other text, including empty text, gives nothing.
    const QString name = wineName.trimmed().toLower();
    if (name == QLatin1String("hd"))
        return DriveType::Fixed;
    if (name == QLatin1String("floppy"))
        return DriveType::Removable;
    if (name == QLatin1String("cdrom"))
        return DriveType::CdRom;
    if (name == QLatin1String("network"))
        return DriveType::Remote;
    if (name == QLatin1String("ramdisk"))
        return DriveType::RamDisk;
    return std::nullopt;
}

} // namespace kx::platform
