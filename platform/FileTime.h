#pragma once
// A file's time stamp as the file system keeps it: whole seconds since 1970-01-01 UTC
// and the nanoseconds past that second, kept apart. One count of nanoseconds in 64 bits
// reaches only the years 1677 to 2262, while file systems hold times up to 2446 (ext4)
// and far beyond.

#include <QDateTime>

#include <cstdint>

namespace kx::platform {

struct FileTime
{
    std::int64_t seconds = 0;     // since 1970-01-01 00:00:00 UTC, rounded down
    std::int32_t nanoseconds = 0; // past that second: 0 to 999,999,999

    // The time of a count of nanoseconds since 1970.
    static FileTime fromNs(std::int64_t ns);
    // Nanoseconds since 1970, held at the ends of what 64 bits reach.
    std::int64_t clampedNs() const;
    // Local time, to the millisecond; invalid beyond the dates QDateTime holds.
    QDateTime toLocalTime() const;

    bool operator==(const FileTime &) const = default;
};

} // namespace kx::platform
