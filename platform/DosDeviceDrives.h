#pragma once
// Drive letters from a dosdevices folder (Wine's convention): symlinks named "c:",
// "d:", ... whose targets are the drives' root folders. A drive's type is decided as
// Wine does: the root's file system first (CD-ROM, network), then the configured type
// (HKLM\Software\Wine\Drives, handed in), with a: and b: floppies by default and
// every other letter a fixed disk.

#include "Drive.h"
#include "MountDrives.h"
#include "MountEntry.h"

#include <QList>

#include <functional>
#include <optional>

namespace kx::platform {

// The configured Wine type of a drive letter ("hd", "floppy", "cdrom", "network",
// "ramdisk"), given the lower-case letter; nothing when none is configured.
using WineDriveTypes = std::function<std::optional<QString>(QChar letter)>;

class DosDeviceDrives
{
public:
    // mounts serve to find the volume label of a root that is a mount point.
    DosDeviceDrives(const WineDriveTypes &configuredTypes, const QList<MountEntry> &mounts,
                    const MountProbePaths &paths = MountProbePaths());

    // One drive per "x:" entry of the folder, in letter order, including those whose
    // root cannot be opened (type NoRoot, unless configured as CD-ROM or floppy).
    QList<Drive> drives(const QString &dosDevicesFolder) const;

private:
    Drive driveFor(QChar letter, const QByteArray &entryPath) const;
    std::optional<DriveType> configuredType(QChar letter, bool &floppy) const;
    QString labelOf(const QString &rootPath) const;

    WineDriveTypes m_configuredTypes;
    QList<MountEntry> m_mounts;
    MountDrives m_mountDrives;
};

} // namespace kx::platform
