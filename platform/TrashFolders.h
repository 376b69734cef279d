#pragma once
// The trash folders that no scan may list or enter: the home trash
// ($XDG_DATA_HOME/Trash) and, at the top of a mounted file system or of a drive,
// ".Trash" (which holds the users' "$uid" folders) and ".Trash-$uid" (of any user).
// A file found in there and trashed again would orphan its .trashinfo and lose the
// place it came from.
//
// Folders are recognised by identity (device and inode) where the path could be
// spelt another way, so a trash reached through a symlink or a second drive letter
// is still known.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace kx::platform {

class DriveTable;
class FolderHandle;
struct FolderEntry;

class TrashFolders
{
public:
    // Knows no home trash and no drive roots: only the tops of file systems.
    TrashFolders() = default;
    // homeTrashPath: the home trash's host path; driveRoots: host folders that count
    // as tops of file systems although they need not be mount points.
    TrashFolders(const QString &homeTrashPath, const QStringList &driveRoots);
    // The home trash of the environment and the roots of the drives, as they are now.
    static TrashFolders forDrives(const DriveTable &drives);

    // True when hostFolder (symlinks in it followed) is a trash folder or lies inside one.
    bool holds(const QByteArray &hostFolder) const;
    // True when subFolder, a real folder read from parent, is a trash folder.
    bool isTrashFolder(const FolderHandle &parent, const FolderEntry &subFolder) const;

private:
    struct Identity
    {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        bool operator==(const Identity &) const = default;
    };
    static std::optional<Identity> identityOf(const QByteArray &path);
    // True when name, an entry of the folder `folder` (open as folderFd), is a trash folder.
    bool isTrashEntry(int folderFd, const Identity &folder, const QByteArray &name, const Identity &entry) const;
    bool isTopFolder(int folderFd, const Identity &folder) const;

    QByteArray m_homeTrashName;             // "Trash"
    std::optional<Identity> m_homeTrash;    // when it exists
    std::optional<Identity> m_homeTrashParent;
    std::vector<Identity> m_driveRoots;
};

} // namespace kx::platform
