#pragma once
// What a duplicate search saw of a file it listed: size, last write and identity. A
// file that no longer has all four is not the file that was compared.

#include <cstdint>

namespace kx::scan {

struct FileStamp
{
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0; // nanoseconds since 1970 (UTC)
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    bool operator==(const FileStamp &) const = default;
};

} // namespace kx::scan
