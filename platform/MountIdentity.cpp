/*
 * Identifies where a path or descriptor is mounted, by device number and, when the kernel reports
 * one, by the statx mount id.
 */
#include "MountIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace kx::platform {

namespace {

MountIdentity fromStatx(int dirFd, const char *path, int flags)
{
    struct statx info {};
    MountIdentity identity;
    // A failed statx leaves valid false; a kernel without mount ids leaves STATX_MNT_ID out of
    // stx_mask.
    if (::statx(dirFd, path, flags, STATX_TYPE | STATX_MNT_ID, &info) != 0)
        return identity;
    identity.device = makedev(info.stx_dev_major, info.stx_dev_minor);
    identity.hasMountId = (info.stx_mask & STATX_MNT_ID) != 0;
    identity.mountId = identity.hasMountId ? info.stx_mnt_id : 0;
    identity.valid = true;
    return identity;
}

} // namespace

MountIdentity MountIdentity::ofDescriptor(int fd)
{
    // AT_EMPTY_PATH with an empty path makes statx describe fd itself.
    return fromStatx(fd, "", AT_EMPTY_PATH);
}

MountIdentity MountIdentity::ofPath(const char *path)
{
    return fromStatx(AT_FDCWD, path, 0);
}

bool MountIdentity::sameAs(const MountIdentity &other) const
{
    if (!valid || !other.valid || device != other.device)
        return false;
    if (hasMountId && other.hasMountId)
        return mountId == other.mountId;
    // When either side lacks a mount id, one device counts as one mount, so bind mounts of it
    // match.
    return true;
}

} // namespace kx::platform
