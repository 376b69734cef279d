/*
 * Converts byte counts into the kilobyte and megabyte figures that lists show.
 */
#include "SizeUnits.h"

namespace kx {

std::int64_t sizeToKB(std::uint64_t bytes)
{
    return static_cast<std::int64_t>((bytes + 1023) / 1024);
}

std::int64_t sizeToMB(std::uint64_t bytes)
{
    return static_cast<std::int64_t>(bytes / 1024 / 1024);
}

} // namespace kx
