#pragma once
// Size units shared by every list and counter of the program.

#include <cstdint>

namespace kx {

// A file's size in kilobytes, rounded up per file: 0 -> 0, 1 -> 1, 1024 -> 1, 1025 -> 2.
std::int64_t sizeToKB(std::uint64_t bytes);

// A drive's space in megabytes, truncated.
std::int64_t sizeToMB(std::uint64_t bytes);

} // namespace kx
