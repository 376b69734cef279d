#pragma once
// Which mounted file system a folder belongs to: its device and, where the kernel
// tells, its mount id. Two folders with equal identities can exchange entries by
// rename(); a change of either value on the way up a path marks a mount point
// (bind mounts share a device, btrfs subvolumes share a mount).

#include <QtGlobal>

#include <sys/types.h>

namespace kx::platform {

struct MountIdentity
{
    dev_t device = 0;
    quint64 mountId = 0;
    bool hasMountId = false;
    bool valid = false;

    // The identity of an open folder (any descriptor, O_PATH included).
    static MountIdentity ofDescriptor(int fd);
    // The identity of a path, following symlinks.
    static MountIdentity ofPath(const char *path);

    // True when both are valid and name the same mounted file system.
    bool sameAs(const MountIdentity &other) const;
};

} // namespace kx::platform
