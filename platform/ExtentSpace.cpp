/*
 * Adds up the bytes an open file's data takes on disk. ofFile() asks the file system for the
 * file's extent map with FS_IOC_FIEMAP, kBatch extents at a time, and collects each extent's
 * logical length, physical length and flags. It then hands the list to of(). Each new request
 * starts just past the last extent returned. The walk stops at an extent flagged
 * FIEMAP_EXTENT_LAST or at a reply with no extents.
 */
#include "ExtentSpace.h"

#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace kx::platform {

namespace {

// Extents asked for at a time.
constexpr std::uint32_t kBatch = 64;

// A request with room for a batch of extents after its head.
struct FiemapRequest
{
    // The buffer is aligned for struct fiemap so head() may reinterpret it, and fm_extents runs on
    // after the head into room for kBatch entries.
    alignas(struct fiemap) unsigned char bytes[sizeof(struct fiemap) + kBatch * sizeof(struct fiemap_extent)];
    struct fiemap &head() { return *reinterpret_cast<struct fiemap *>(bytes); }
};

// The physical length sits where older headers keep their first reserved field.
std::uint64_t physicalLengthOf(const struct fiemap_extent &extent)
{
    std::uint64_t length = 0;
    // memcpy reads the bytes without depending on what name a given header gives that field.
    std::memcpy(&length, &extent.fe_reserved64[0], sizeof length);
    return length;
}

} // namespace

std::optional<std::int64_t> ExtentSpace::of(const std::vector<Extent> &extents)
{
    constexpr std::uint32_t notPlaced = FIEMAP_EXTENT_UNKNOWN | FIEMAP_EXTENT_DELALLOC;
    std::uint64_t total = 0;
    for (const Extent &extent : extents) {
        std::uint64_t bytes = extent.length;
        // An extent with its physical length counts that length. An encoded extent without it, or
        // one not yet placed on disk, makes the whole answer unknown.
        if (extent.flags & HasPhysicalLength)
            bytes = extent.physicalLength;
        else if (extent.flags & (FIEMAP_EXTENT_ENCODED | notPlaced))
            return std::nullopt;
        total += bytes;
    }
    // The sum is kept unsigned and narrowed only when it fits int64_t. For example, extents of
    // 4096 and 8192 bytes give 12288.
    if (total > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    return std::int64_t(total);
}

std::optional<std::int64_t> ExtentSpace::ofFile(int fd)
{
    std::vector<Extent> extents;
    FiemapRequest request;
    std::uint64_t start = 0;
    for (;;) {
        // The kernel writes fm_mapped_extents and the extents back into this buffer, so it is
        // cleared before each new request.
        std::memset(request.bytes, 0, sizeof request.bytes);
        struct fiemap &map = request.head();
        map.fm_start = start;
        map.fm_length = FIEMAP_MAX_OFFSET - start;
        // FIEMAP_FLAG_SYNC flushes the file's data first, so delayed extents are placed before
        // they are mapped.
        map.fm_flags = FIEMAP_FLAG_SYNC;
        map.fm_extent_count = kBatch;
        if (::ioctl(fd, FS_IOC_FIEMAP, &map) != 0)
            return std::nullopt;
        // The count is held to kBatch so the loop never reads past the buffer.
        const std::uint32_t mapped = std::min(map.fm_mapped_extents, kBatch);
        for (std::uint32_t i = 0; i < mapped; ++i) {
            const struct fiemap_extent &extent = map.fm_extents[i];
            extents.push_back({extent.fe_length, physicalLengthOf(extent), extent.fe_flags});
        }
        // The walk ends when no extents come back or the last one is flagged last. Extents
        // gathered in earlier rounds still count.
        if (mapped == 0 || (map.fm_extents[mapped - 1].fe_flags & FIEMAP_EXTENT_LAST))
            return of(extents);
        const struct fiemap_extent &last = map.fm_extents[mapped - 1];
        // The next request begins where the last extent ends. For example, an extent at 0 of 65536
        // bytes moves start to 65536.
        const std::uint64_t next = last.fe_logical + last.fe_length;
        if (next <= start) // a map that does not move on ends here
            return std::nullopt;
        start = next;
    }
}

} // namespace kx::platform
