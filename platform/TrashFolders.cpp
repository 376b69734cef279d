/*
 * Recognises the trash folders a scan must skip, by device and inode where it can and by name and
 * place where it must. The constructor records the identities of the home trash, of its parent
 * folder and of each drive root. holds() resolves a host path and walks it from "/" one name at a
 * time. isTrashFolder() tests a single entry of a folder that is already open. Both go through
 * isTrashEntry, which falls back on isTopFolder to decide whether ".Trash" or ".Trash-<digits>"
 * sits at the top of a file system.
 */
#include "TrashFolders.h"

#include "DriveTable.h"
#include "FolderEntry.h"
#include "FolderHandle.h"
#include "HostNames.h"
#include "OwnedDescriptor.h"
#include "Trash.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace kx::platform {

namespace {

// O_PATH descriptors serve only to walk down and fstat, and O_NOFOLLOW with O_DIRECTORY makes a
// step that is not a folder of its own fail to open.
constexpr int kStepFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// ".Trash" or ".Trash-" followed by a user id.
bool isTopTrashName(const QByteArray &name)
{
    if (name == ".Trash")
        return true;
    static const QByteArray prefix(".Trash-");
    // A bare ".Trash-" is rejected. ".Trash-1000" passes, while ".Trash-1a" fails in all_of.
    if (!name.startsWith(prefix) || name.size() == prefix.size())
        return false;
    return std::all_of(name.cbegin() + prefix.size(), name.cend(), [](char c) { return c >= '0' && c <= '9'; });
}

struct MountOf
{
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t mountId = 0;
    // hasMountId is false when statx did not fill STATX_MNT_ID. mountId is then 0, and isTopFolder
    // does not compare it.
    bool hasMountId = false;
};

// With "" and AT_EMPTY_PATH this describes dirFd itself, and with ".." it describes its parent. It
// gives nothing when statx fails.
std::optional<MountOf> mountOf(int dirFd, const char *path, int flags)
{
    struct statx info {};
    if (::statx(dirFd, path, flags, STATX_INO | STATX_MNT_ID, &info) != 0)
        return std::nullopt;
    MountOf mount;
    mount.device = makedev(info.stx_dev_major, info.stx_dev_minor);
    mount.inode = info.stx_ino;
    mount.hasMountId = (info.stx_mask & STATX_MNT_ID) != 0;
    mount.mountId = mount.hasMountId ? info.stx_mnt_id : 0;
    return mount;
}

} // namespace

// Trailing slashes are dropped, so "/home/u/.local/share/Trash/" gives the name "Trash" and the
// parent "/home/u/.local/share". A path with no slash leaves all three home trash fields unset.
TrashFolders::TrashFolders(const QString &homeTrashPath, const QStringList &driveRoots)
{
    QByteArray trash = encodeHostName(homeTrashPath);
    // The size check keeps a lone "/" instead of chopping it to nothing.
    while (trash.size() > 1 && trash.endsWith('/'))
        trash.chop(1);
    const qsizetype slash = trash.lastIndexOf('/');
    if (slash >= 0) {
        m_homeTrashName = trash.mid(slash + 1);
        m_homeTrash = identityOf(trash);
        m_homeTrashParent = identityOf(slash == 0 ? QByteArray("/") : trash.left(slash));
    }
    for (const QString &root : driveRoots) {
        // A drive root that cannot be stat'd is left out.
        if (const std::optional<Identity> identity = identityOf(encodeHostName(root)))
            m_driveRoots.push_back(*identity);
    }
}

TrashFolders TrashFolders::forDrives(const DriveTable &drives)
{
    QStringList roots;
    for (const Drive &drive : drives.drives()) {
        // Drives without a root path are skipped.
        if (!drive.rootPath.isEmpty())
            roots << drive.rootPath;
    }
    return TrashFolders(Trash::defaultHomeTrashPath(), roots);
}

std::optional<TrashFolders::Identity> TrashFolders::identityOf(const QByteArray &path)
{
    struct stat info;
    // A path holding NUL is refused because constData would cut it short. stat follows symlinks,
    // so a linked path gets its target's identity.
    if (path.isEmpty() || path.contains('\0') || ::stat(path.constData(), &info) != 0)
        return std::nullopt;
    return Identity{std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)};
}

bool TrashFolders::holds(const QByteArray &hostFolder) const
{
    char resolved[PATH_MAX];
    // realpath follows every symlink first, so the walk below sees the real spelling of the
    // folder.
    if (hostFolder.contains('\0') || !::realpath(hostFolder.constData(), resolved))
        return false; // a folder that cannot be found holds nothing to list
    OwnedDescriptor folder(::open("/", kStepFlags));
    struct stat info;
    if (!folder.isValid() || ::fstat(folder.get(), &info) != 0)
        return false;
    Identity folderIdentity{std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)};
    // The test runs at every level, so a folder anywhere below a trash is held too.
    for (const QByteArray &name : QByteArray(resolved).split('/')) {
        if (name.isEmpty())
            continue;
        OwnedDescriptor next(::openat(folder.get(), name.constData(), kStepFlags));
        if (!next.isValid() || ::fstat(next.get(), &info) != 0)
            return false;
        const Identity nextIdentity{std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)};
        // This is tested before stepping down, so folder is still the parent descriptor that
        // isTopFolder needs.
        if (isTrashEntry(folder.get(), folderIdentity, name, nextIdentity))
            return true;
        // The move closes the previous step's descriptor.
        folder = std::move(next);
        folderIdentity = nextIdentity;
    }
    // "/" itself, or a path with no trash along it, gives false.
    return false;
}

bool TrashFolders::isTrashFolder(const FolderHandle &parent, const FolderEntry &subFolder) const
{
    // A parent that is not open holds no trash.
    return parent.isOpen()
        && isTrashEntry(parent.fd(), Identity{parent.device(), parent.inode()}, subFolder.rawName,
                        Identity{subFolder.device, subFolder.inode});
}

bool TrashFolders::isTrashEntry(int folderFd, const Identity &folder, const QByteArray &name,
                                const Identity &entry) const
{
    // Matching by identity finds the home trash however its path is spelt.
    if (m_homeTrash && entry == *m_homeTrash)
        return true;
    // The home trash may be made after this object: known by its place as well.
    if (m_homeTrashParent && folder == *m_homeTrashParent && name == m_homeTrashName)
        return true;
    // The ".Trash" names count only in a top folder.
    return isTopTrashName(name) && isTopFolder(folderFd, folder);
}

bool TrashFolders::isTopFolder(int folderFd, const Identity &folder) const
{
    // A drive root counts as a top folder even when it is not a mount point.
    if (std::find(m_driveRoots.cbegin(), m_driveRoots.cend(), folder) != m_driveRoots.cend())
        return true;
    const std::optional<MountOf> self = mountOf(folderFd, "", AT_EMPTY_PATH);
    const std::optional<MountOf> up = mountOf(folderFd, "..", 0);
    if (!self || !up)
        return false;
    // ".." being the folder itself marks "/".
    if (up->device == self->device && up->inode == self->inode)
        return true; // "/"
    if (up->device != self->device)
        return true;
    // A bind mount on the same device is told apart by mount id alone. Without mount ids on both
    // sides, a folder on its parent's device is not a top.
    return self->hasMountId && up->hasMountId && self->mountId != up->mountId;
}

} // namespace kx::platform
