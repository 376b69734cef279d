#pragma once
// An open folder of a walk. The walk's starting folder is opened by path (a drive root
// is often a symlink, which is followed); every folder below it is opened relative to
// its parent with O_NOFOLLOW, so a walk never passes through a symlinked folder, and
// only when it lies on the same mounted file system as the starting folder (like
// find -xdev; bind mounts and btrfs subvolumes count as other file systems too).

#include "OwnedDescriptor.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace kx::platform {

struct FolderEntry;

class FolderHandle
{
public:
    FolderHandle() = default;

    // Opens the starting folder of a walk, following symlinks in hostPath.
    static FolderHandle openRoot(const QString &hostPath);
    static FolderHandle openRootBytes(const QByteArray &hostPath);

    // Opens a sub-folder that a FolderReader reported: refused when it is now a
    // symlink, another file system, or no longer the same folder (device and inode).
    FolderHandle openChild(const FolderEntry &subFolder) const;
    // Opens a sub-folder by name, with the same symlink and file-system checks.
    FolderHandle openChild(const QByteArray &rawName) const;

    // Opens the folder that holds this one ("..", which is never a symlink): refused
    // unless it is still the folder of that device and inode. A walk that closed a
    // folder while it walked a sub-folder finds it again this way, by no path.
    FolderHandle openParent(std::uint64_t device, std::uint64_t inode) const;

    // True when a folder is open.
    bool isOpen() const { return m_fd.isValid(); }
    int fd() const { return m_fd.get(); }
    std::uint64_t device() const { return m_device; }
    std::uint64_t inode() const { return m_inode; }

    // True when a folder with this device and mount id lies on the walk's file system.
    bool onWalkFileSystem(std::uint64_t device, bool hasMountId, std::uint64_t mountId) const;

private:
    // Takes fd and reads its identity; the walk's file system is the parent's, or its
    // own when parent is null. Leaves the handle closed when fd is not acceptable.
    bool adopt(int fd, const FolderHandle *parent);

    OwnedDescriptor m_fd;
    std::uint64_t m_device = 0;
    std::uint64_t m_inode = 0;
    std::uint64_t m_walkDevice = 0;
    std::uint64_t m_walkMountId = 0;
    bool m_hasWalkMountId = false;
};

} // namespace kx::platform
