/*
 * Opens folders as descriptors that remember their device, their inode and the file system their
 * walk started on. openRoot follows the host path as given. openChild and openParent use
 * O_NOFOLLOW and inherit the walk's device and mount id from the handle they are called on.
 * adopt() checks each new descriptor with statx and closes a child that lies on another device or
 * mount, so a walk stays on one file system. The entry-taking openChild and openParent also
 * compare device and inode with the expected ones.
 */
#include "FolderHandle.h"

#include "FolderEntry.h"
#include "HostNames.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace kx::platform {

namespace {

constexpr int kRootFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY;
// O_NOFOLLOW makes openat fail on a symlink. Since a child name holds no '/', a child opened this
// way is a real sub-folder.
constexpr int kChildFlags = kRootFlags | O_NOFOLLOW;

} // namespace

FolderHandle FolderHandle::openRoot(const QString &hostPath)
{
    return openRootBytes(encodeHostName(hostPath));
}

FolderHandle FolderHandle::openRootBytes(const QByteArray &hostPath)
{
    FolderHandle handle;
    // An empty path, or one with a NUL byte, is not passed to open, so the handle stays closed.
    if (!hostPath.isEmpty() && !hostPath.contains('\0'))
        handle.adopt(::open(hostPath.constData(), kRootFlags), nullptr);
    return handle;
}

FolderHandle FolderHandle::openChild(const FolderEntry &subFolder) const
{
    FolderHandle child = openChild(subFolder.rawName);
    // A folder replaced between listing and opening has a different device or inode, and is
    // refused.
    if (child.isOpen() && (child.m_device != subFolder.device || child.m_inode != subFolder.inode))
        return FolderHandle();
    return child;
}

FolderHandle FolderHandle::openChild(const QByteArray &rawName) const
{
    FolderHandle child;
    // Only a single plain name is accepted, because '/', '.' or '..' would lead out of this
    // folder.
    if (!isOpen() || rawName.isEmpty() || rawName.contains('/') || rawName.contains('\0') || rawName == "."
        || rawName == "..")
        return child;
    child.adopt(::openat(m_fd.get(), rawName.constData(), kChildFlags), this);
    return child;
}

FolderHandle FolderHandle::openParent(std::uint64_t device, std::uint64_t inode) const
{
    FolderHandle parent;
    if (!isOpen())
        return parent;
    // The expected device and inode reject a parent other than the one the walk came down from.
    parent.adopt(::openat(m_fd.get(), "..", kChildFlags), this);
    if (parent.isOpen() && (parent.m_device != device || parent.m_inode != inode))
        return FolderHandle();
    return parent;
}

bool FolderHandle::onWalkFileSystem(std::uint64_t device, bool hasMountId, std::uint64_t mountId) const
{
    if (device != m_walkDevice)
        return false;
    // The device must always match, while mount ids are compared only when both sides have one.
    // For example, a child on the same device without a reported mount id counts as on the walk.
    return !(hasMountId && m_hasWalkMountId) || mountId == m_walkMountId;
}

bool FolderHandle::adopt(int fd, const FolderHandle *parent)
{
    m_fd.reset(fd);
    if (fd < 0)
        return false;
    struct statx info;
    // An empty path with AT_EMPTY_PATH describes the descriptor itself, so the checks apply to
    // exactly what was opened.
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_TYPE | STATX_INO | STATX_MNT_ID, &info) != 0
        || !S_ISDIR(info.stx_mode)) {
        m_fd.reset();
        return false;
    }
    m_device = makedev(info.stx_dev_major, info.stx_dev_minor);
    m_inode = info.stx_ino;
    const bool hasMountId = (info.stx_mask & STATX_MNT_ID) != 0;
    // A root starts a walk, so its own device and mount id become the walk's.
    if (!parent) {
        m_walkDevice = m_device;
        m_hasWalkMountId = hasMountId;
        m_walkMountId = hasMountId ? info.stx_mnt_id : 0;
        return true;
    }
    // A child copies the walk values before testing against them, so every level is compared with
    // the root rather than only its direct parent.
    m_walkDevice = parent->m_walkDevice;
    m_hasWalkMountId = parent->m_hasWalkMountId;
    m_walkMountId = parent->m_walkMountId;
    if (!onWalkFileSystem(m_device, hasMountId, info.stx_mnt_id)) {
        m_fd.reset();
        return false;
    }
    return true;
}

} // namespace kx::platform
