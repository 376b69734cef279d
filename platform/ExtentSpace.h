#pragma once
// The space a file's data takes on disk, added up from its extents as the file system
// maps them (FS_IOC_FIEMAP). A file system that compresses reports a compressed extent
// with its logical length: its space is known only where the file system also gives
// the extent's physical length. The block count of stat() is no help there, as some
// file systems count compressed data at its uncompressed size.

#include <cstdint>
#include <optional>
#include <vector>

namespace kx::platform {

class ExtentSpace
{
public:
    struct Extent
    {
        std::uint64_t length = 0;         // logical bytes
        std::uint64_t physicalLength = 0; // bytes on disk, where flags say it is given
        std::uint32_t flags = 0;          // FIEMAP_EXTENT_* bits
    };

    // Set by file systems that give the physical length (newer kernels).
    static constexpr std::uint32_t HasPhysicalLength = 0x00004000;

    // The bytes the extents take; nothing when the space of one of them is unknown (a
    // compressed extent without its physical length, data not yet placed on disk).
    static std::optional<std::int64_t> of(const std::vector<Extent> &extents);
    // The same for an open regular file, its data flushed first; nothing where the
    // file system maps no extents.
    static std::optional<std::int64_t> ofFile(int fd);
};

} // namespace kx::platform
