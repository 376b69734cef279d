#pragma once
// Free and total bytes of the file system that holds a folder.

#include <QString>

#include <cstdint>

namespace kx::platform {

struct DriveSpace
{
    std::int64_t freeBytes = -1;   // available to the running user; -1 when unknown
    std::int64_t totalBytes = -1;  // -1 when unknown

    // True when the query succeeded.
    bool isValid() const { return totalBytes >= 0; }

    // Asks statvfs about hostFolder; both figures -1 when it fails.
    static DriveSpace of(const QString &hostFolder);
};

} // namespace kx::platform
