#pragma once
// Everything the file properties dialog shows about one file, read from its host path:
// the entry as the enumeration describes it (with the compression flag), the birth
// time where the file system keeps one, the space a compressed file's data takes on
// disk where the file system tells it (ExtentSpace), and the block of its version
// resource when it is a Windows program.
//
// The path is walked folder by folder without following a symlinked folder, so a path
// longer than PATH_MAX works too; a symlink at the end is described as the link itself.
// Nothing here changes the file (its access time aside, when the version is read).

#include "FolderEntry.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace kx::platform {

struct FileFacts
{
    FolderEntry entry;
    std::optional<FileTime> birth;         // where the file system keeps one
    std::optional<std::int64_t> compressedBytes; // only for a compressed file, where known
    std::optional<QByteArray> versionBlock;

    bool isCompressed() const;

    // Nothing when hostPath names nothing (or its folder cannot be reached).
    static std::optional<FileFacts> lookUp(const QString &hostPath);
};

} // namespace kx::platform
