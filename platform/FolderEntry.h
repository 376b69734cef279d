#pragma once
// One entry of a folder as the enumeration reports it: the exact name bytes, the
// Windows attribute bits, size and times, and the identity of the file.
//
// A symlink is reported as the link itself (its own size and times, never its
// target's); isFolder() is true only for a real folder.

#include "FileTime.h"
#include "HostNames.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>

namespace kx::platform {

struct FolderEntry
{
    QByteArray rawName;           // the name exactly as the file system holds it
    quint32 attributes = 0;       // FileAttribute bits
    std::int64_t size = 0;        // bytes
    FileTime modified;            // last write
    FileTime accessed;            // last access
    FileTime created;             // birth time when the file system keeps one, else last write
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint32_t mode = 0;       // st_mode
    std::uint32_t owner = 0;      // st_uid
    std::uint32_t linkCount = 0;
    int maskIndex = -1;           // the first mask the name matched, -1 when none

    // The name decoded losslessly (invalid bytes as U+DC80..U+DCFF).
    QString name() const { return decodeHostName(rawName); }

    bool isFolder() const;
    bool isSymlink() const;
    bool isRegularFile() const;
    bool matched() const { return maskIndex >= 0; }

    // Local times.
    QDateTime lastWriteTime() const { return modified.toLocalTime(); }
    QDateTime lastAccessTime() const { return accessed.toLocalTime(); }
    QDateTime creationTime() const { return created.toLocalTime(); }

    static QDateTime timeFromNs(std::int64_t ns);
};

} // namespace kx::platform
