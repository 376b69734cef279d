#pragma once
// One file handed to the found-files list: its folder both as the DOS text the list
// shows and as the host folder the file lives in, its exact name, and what the
// enumeration learned about it.

#include "FolderEntry.h"

#include <QString>

#include <cstdint>

namespace kx::scan {

struct FoundFile
{
    QString dosFolder;            // "C:\Temp"; a drive root keeps its backslash: "C:\"
    QString hostFolder;           // the host folder that holds the file
    QString name;                 // the exact name, decoded losslessly
    std::int64_t size = 0;        // bytes
    platform::FileTime modified;  // last write
    quint32 attributes = 0;       // platform::FileAttribute bits
    std::uint64_t device = 0;     // identity of the file; 0 and 0 when not known
    std::uint64_t inode = 0;

    // A file of the enumeration, found in the folder dosFolder (host folder hostFolder).
    static FoundFile fromEntry(const QString &dosFolder, const QString &hostFolder,
                               const platform::FolderEntry &entry);

    // "C:\Temp\" -> "C:\Temp"; "C:" and "C:\" -> "C:\".
    static QString normalDosFolder(const QString &folder);
    // The folder part of a DOS path: "C:\Temp\a.tmp" -> "C:\Temp", "C:\a.tmp" -> "C:\".
    static QString dosFolderOf(const QString &dosPath);
    // The name part of a DOS path: everything after its last backslash (or the drive's colon).
    static QString dosNameOf(const QString &dosPath);
};

} // namespace kx::scan
