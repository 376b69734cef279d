#pragma once
// Turns DOS paths into host paths and back, over the drives of a DriveTable.
//
// "C:\Windows\Temp\a.tmp" is the root folder of C: followed by Windows/Temp/a.tmp.
// Each part is looked up with its exact spelling first, then case-insensitively or by
// its Wine short name (PROG~FBU) in its folder (the first entry the folder lists
// wins); parts that do not exist are kept as written. "." and ".." are resolved in
// the text and never climb above the drive's root; trailing dots and blanks of the
// last part are dropped, as Wine does.
// A drive's current folder is its root here: "X:dir" and "dir" start at the root.

#include "DriveTable.h"

#include <QString>

#include <optional>

namespace kx::platform {

class DosPathResolver
{
public:
    // True when a folder option names a folder on its own: "X:\..." or a host path from
    // "/". An empty or relative option names none (not the current folder, nor a root).
    static bool namesAbsoluteFolder(const QString &folder);

    explicit DosPathResolver(const DriveTable &drives);

    // The host path of a DOS path; "/" and "\" both separate parts, and a path without
    // a drive letter is on defaultDrive. Nothing when the drive is unknown or has no
    // root, for network (\\server\share) and device paths, and for a path holding a NUL.
    std::optional<QString> toHost(const QString &dosPath, QChar defaultDrive = QLatin1Char('C')) const;
    // The host folder of a DOS folder with every symlink in it resolved, as a drive's
    // root is: what a walk from there finds is reached without passing a symlinked
    // folder, so it can be deleted. Nothing when toHost() gives nothing or the folder
    // does not exist.
    std::optional<QString> toHostFolder(const QString &dosFolder, QChar defaultDrive = QLatin1Char('C')) const;
    // The host path of a DOS file path whose folder part is resolved as toHostFolder()
    // does; the name itself is looked up as toHost() does and never followed.
    std::optional<QString> toHostFile(const QString &dosPath, QChar defaultDrive = QLatin1Char('C')) const;

    // A DOS path as the disk spells it: each part that exists is written as its entry is
    // named (found as toHost() finds it), other parts as written; "." and ".." resolved
    // as toHost() does, the drive letter upper case, a trailing backslash kept. Nothing
    // when toHost() gives nothing.
    std::optional<QString> toExactDos(const QString &dosPath, QChar defaultDrive = QLatin1Char('C')) const;

    // The DOS path of a host path (made absolute against the current folder, "." and
    // ".." removed from the text, symlinks in it not followed) on the drive whose root
    // is its longest leading part, symlinks in the root resolved. Nothing when no
    // drive holds it.
    std::optional<QString> toDos(const QString &hostPath) const;

    // The letter of a DOS path's drive ("c:\x" gives 'C'); defaultDrive when it has none.
    static QChar driveLetterOf(const QString &dosPath, QChar defaultDrive = QLatin1Char('C'));

    const DriveTable &drives() const { return m_drives; }

private:
    // The drive of a DOS path and the host names of its parts below the drive's root.
    struct HostParts
    {
        const Drive *drive = nullptr;
        QList<QByteArray> components;
    };
    std::optional<HostParts> hostParts(const QString &dosPath, QChar defaultDrive) const;

    DriveTable m_drives;
};

} // namespace kx::platform
