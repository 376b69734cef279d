#pragma once
// Tells whether a file or folder that a registry value names still exists, for the
// registry cleaner. Only a clear "no such file or folder" counts as missing: an
// answer the file system cannot give for sure (permission denied, an I/O error, a name
// too long, a symlink loop, a part that is a file) is Unknown, so a valid value never
// looks broken.
//
// A path is judged by the file system it really is on: the walk resolves each part by
// itself (exact spelling first, then case-insensitively or by Wine's short name, as
// Wine finds it; symlinks followed by hand) and stops with Unknown where it would
// enter a file system that is not a fixed local disk (network, CD-ROM, removable, automounter, or one the mount table does not
// know). It looks at mount points in the mount table before touching them, so it
// never triggers an automount and never waits on a dead network mount. The process's
// current folder is never changed. What a probe learnt of folders (where a folder it
// found is, the names of a folder it read for a name not spelled exactly) it keeps while
// it lives: make one probe per scan.

#include "DriveTable.h"
#include "MountDrives.h"
#include "MountEntry.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <sys/stat.h>

namespace kx::platform {

class FolderNameCache;

enum class PathState { Present, Missing, Unknown };

class RegistryPathProbe
{
public:
    RegistryPathProbe(const DriveTable &drives, const QList<MountEntry> &mounts,
                      const MountProbePaths &paths = MountProbePaths());

    ~RegistryPathProbe();
    RegistryPathProbe(RegistryPathProbe &&) noexcept;
    RegistryPathProbe &operator=(RegistryPathProbe &&) noexcept;

    // The drives and mounts of the environment.
    static RegistryPathProbe fromEnvironment();

    // True when the drive of that letter is a fixed disk whose root exists.
    bool isFixedDrive(QChar letter) const;
    const DriveTable &drives() const { return m_drives; }

    // Whether the folder at dosFolder ("C:\dir\", "C:\dir") exists. A file in its place
    // is Unknown.
    PathState folderState(const QString &dosFolder);
    // Whether a file or folder exists at dosPath.
    PathState entryState(const QString &dosPath);

    // True when files on this mount are on a fixed local disk.
    bool isFixedMount(const MountEntry &mount) const;

    // How many times a folder was read to find a name not spelled exactly.
    int folderReads() const;

private:
    // A folder a walk reached: its path without symlinks and its stat.
    struct ResolvedFolder
    {
        QByteArray hostPath;
        struct stat info;
    };

    PathState probe(const QString &dosPath, bool wantFolder);
    // The entry name in a folder found before, with one look-up instead of a walk from
    // the drive's root; nothing when only a walk can tell (a symlink, the folder gone).
    std::optional<PathState> entryIn(const ResolvedFolder &folder, const QByteArray &name);
    // drive letter + the first count host names of a DOS path.
    static QByteArray folderKey(QChar drive, const QList<QByteArray> &names, qsizetype count);
    void rememberFolder(const QByteArray &key, const QByteArray &hostPath, const struct stat &info);
    const MountEntry *mountAt(const QByteArray &hostPath) const;
    const MountEntry *mountHolding(const QByteArray &hostPath) const;
    // True when mount is known and fixed (remembered per mount).
    bool isTrustedMount(const MountEntry *mount);

    DriveTable m_drives;
    QList<MountEntry> m_mounts;
    QHash<QString, qsizetype> m_mountIndex; // mount point -> the last mount there
    QHash<int, bool> m_fixedMounts;         // mount id -> isFixedMount
    MountDrives m_mountDrives;
    QHash<QString, PathState> m_folderCache; // upper-cased DOS folder -> state
    std::unique_ptr<FolderNameCache> m_folderNames;
    QHash<QByteArray, ResolvedFolder> m_resolvedFolders; // folderKey() -> the folder a walk found
};

} // namespace kx::platform
