#pragma once
// The kind of a drive, numbered as the Windows drive types.

#include <QString>

#include <optional>

namespace kx::platform {

enum class DriveType {
    Unknown = 0,
    NoRoot = 1,
    Removable = 2,
    Fixed = 3,
    Remote = 4,
    CdRom = 5,
    RamDisk = 6,
};

// True when a drive of this type has a row in the drive list.
inline bool isListedDriveType(DriveType type)
{
    return type != DriveType::Unknown && type != DriveType::NoRoot;
}

// The type a Wine drive configuration names ("hd", "floppy", "cdrom", "network",
// "ramdisk", case-insensitive); nothing for any other text.
std::optional<DriveType> driveTypeFromWineName(const QString &wineName);

} // namespace kx::platform
