/*
 * Tests the entry's type from its stored st_mode, and turns a nanosecond count into a local
 * QDateTime.
 */
#include "FolderEntry.h"

#include <sys/stat.h>

namespace kx::platform {

bool FolderEntry::isFolder() const { return S_ISDIR(mode); }
bool FolderEntry::isSymlink() const { return S_ISLNK(mode); }
bool FolderEntry::isRegularFile() const { return S_ISREG(mode); }

QDateTime FolderEntry::timeFromNs(std::int64_t ns)
{
    std::int64_t ms = ns / 1000000;
    // This rounds toward negative infinity, so -1 ns gives -1 ms rather than 0.
    if (ns % 1000000 < 0)
        --ms;
    return QDateTime::fromMSecsSinceEpoch(ms); // local time
}

} // namespace kx::platform
