#pragma once
// Reads what the duplicate comparison needs from files, never following a symlink at
// the end of a path and never opening anything but a regular file:
// - openSized and readAt: a file of the size the walk found, read block by block (the
//   comparison itself is ContentClasses);
// - contentSum: the sum of the first 32-bit little-endian words (at most 128), of a
//   file looked up in an open folder: a search computes the sums folder by folder,
//   which spares the kernel a walk of the whole path for every file;
// - packDosTime: a last-write time in the packed local date-and-time form.
// Host paths are decoded losslessly (see HostNames.h); one longer than the kernel takes
// (PATH_MAX) is opened folder by folder.

#include "OwnedDescriptor.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kx::duplicates {

class FileContent
{
public:
    // The file opened for reading when it is a regular file of exactly size bytes;
    // invalid otherwise.
    static kx::platform::OwnedDescriptor openSized(const QString &hostPath, std::int64_t size);
    // True when count bytes were read at offset; false when the file ends before.
    static bool readAt(int fd, unsigned char *buffer, std::size_t count, std::int64_t offset);
    // The wrapping sum of the first min(size / 4, 128) words of the file named name
    // (raw bytes) in the open folder; 0 when the file cannot be read.
    static quint32 contentSum(int folderFd, const QByteArray &name, std::int64_t size);
    // A file of an open folder whose sum is wanted (see contentSum).
    struct SumRequest
    {
        QByteArray name; // raw name in the folder
        std::int64_t size = 0;
        std::uint64_t inode = 0; // the order files are read in: near inodes lie near on disk
        quint32 sum = 0;         // the answer
    };
    // contentSum of each file of the open folder, in inode order. What the cache does
    // not hold yet is asked of the disk for several files at once before it is read.
    static void contentSums(int folderFd, std::vector<SumRequest> &requests);
    // The folder opened for looking files up in it; invalid when it cannot be.
    static kx::platform::OwnedDescriptor openFolder(const QString &hostFolder);
    // Bits 25-31 year - 1980, 21-24 month, 16-20 day, 11-15 hour, 5-10 minute,
    // 0-4 seconds / 2, in local time; 0 when the time cannot be converted.
    static quint32 packDosTime(std::int64_t secondsSince1970);
};

} // namespace kx::duplicates
