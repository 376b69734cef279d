#pragma once
// Tells whether a file or folder that a registry value names still exists, for the
// registry cleaner. Only a clear "no such file or folder" counts as missing: an
// answer the file system cannot give for sure (permission denied, an I/O error, a name
// too long, a symlink loop, a part that is a file) is Unknown, so a valid value never
// looks broken.
//
// A path is judged by the file system it really is on: the walk resolves each part by
// itself (exact spelling first, then case-insensitively, symlinks followed by hand)
// and stops with Unknown where it would enter a file system that is not a fixed local
// disk (network, CD-ROM, removable, automounter, or one the mount table does not
// know). It looks at mount points in the mount table before touching them, so it
// never triggers an automount and never waits on a dead network mount. The process's
// current folder is never changed.

#include "DriveTable.h"
#include "MountDrives.h"
#include "MountEntry.h"

#include <QHash>
#include <QList>
#include <QString>

namespace kx::platform {

enum class PathState { Present, Missing, Unknown };

class RegistryPathProbe
{
public:
    RegistryPathProbe(const DriveTable &drives, const QList<MountEntry> &mounts,
                      const MountProbePaths &paths = MountProbePaths());

    // The drives and mounts of the environment.
    static RegistryPathProbe fromEnvironment();

    // True when the drive of that letter is a fixed disk whose root exists.
    bool isFixedDrive(QChar letter) const;

    // Whether the folder at dosFolder ("C:\dir\", "C:\dir") exists. A file in its place
    // is Unknown.
    PathState folderState(const QString &dosFolder);
    // Whether a file or folder exists at dosPath.
    PathState entryState(const QString &dosPath);

    // True when files on this mount are on a fixed local disk.
    bool isFixedMount(const MountEntry &mount) const;

private:
    PathState probe(const QString &dosPath, bool wantFolder);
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
};

} // namespace kx::platform
