/*
 * Asks statvfs about a folder and converts its block counts to bytes, clamped to the int64 range.
 */
#include "DriveSpace.h"

#include "HostNames.h"

#include <limits>
#include <sys/statvfs.h>

namespace kx::platform {

namespace {

std::int64_t bytes(std::uint64_t blocks, std::uint64_t blockSize)
{
    constexpr auto most = std::uint64_t(std::numeric_limits<std::int64_t>::max());
    // Clamps instead of overflowing: with 4096-byte blocks, more than INT64_MAX/4096 blocks give
    // INT64_MAX. A zero block size gives 0.
    if (blockSize != 0 && blocks > most / blockSize)
        return std::numeric_limits<std::int64_t>::max();
    return std::int64_t(blocks * blockSize);
}

} // namespace

DriveSpace DriveSpace::of(const QString &hostFolder)
{
    DriveSpace space;
    struct statvfs info;
    if (hostFolder.isEmpty() || ::statvfs(encodeHostName(hostFolder).constData(), &info) != 0)
        return space;
    // f_blocks and f_bavail are counted in f_frsize units; f_bsize is used only when f_frsize is
    // zero.
    const std::uint64_t blockSize = info.f_frsize ? info.f_frsize : info.f_bsize;
    space.freeBytes = bytes(info.f_bavail, blockSize);
    space.totalBytes = bytes(info.f_blocks, blockSize);
    return space;
}

} // namespace kx::platform
