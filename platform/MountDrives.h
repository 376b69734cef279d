#pragma once
// Drive letters for the mounted file systems, when there is no dosdevices folder:
// C: is "/", every other real file system gets the next letter in mount order.

#include "Drive.h"
#include "MountEntry.h"

#include <QList>

namespace kx::platform {

// Where the kernel and udev describe block devices (tests point these elsewhere).
struct MountProbePaths
{
    QString sysDevBlock = QStringLiteral("/sys/dev/block");
    QString diskByLabel = QStringLiteral("/dev/disk/by-label");
};

class MountDrives
{
public:
    explicit MountDrives(const MountProbePaths &paths = MountProbePaths());

    // One drive per real file system, lettered C:, D:, ... in mount order.
    QList<Drive> drives(const QList<MountEntry> &mounts) const;

    // True when the mount is a file system a user keeps files on (not /proc, sysfs,
    // cgroups, overlay layers, the kernel's tmpfs mounts under /dev or /run, ...).
    static bool isRealFileSystem(const MountEntry &mount);

    DriveType typeOf(const MountEntry &mount) const;
    // The volume label udev lists for the mount's device; empty when it has none.
    QString labelOf(const MountEntry &mount) const;

private:
    bool isRemovable(const MountEntry &mount) const;
    Drive driveFor(QChar letter, const MountEntry &mount) const;

    MountProbePaths m_paths;
};

} // namespace kx::platform
