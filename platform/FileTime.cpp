/*
 * Converts file times between the split seconds-and-nanoseconds form, a single nanosecond count
 * and a local QDateTime, holding values at the edges each form can reach.
 */
#include "FileTime.h"

#include <limits>

namespace kx::platform {

namespace {

constexpr std::int64_t kNsPerSecond = 1000000000;

} // namespace

FileTime FileTime::fromNs(std::int64_t ns)
{
    // Division truncates toward zero, so a negative remainder moves one second down to keep
    // nanoseconds in 0..999,999,999. For example, -1 ns gives seconds -1 and 999,999,999
    // nanoseconds.
    std::int64_t seconds = ns / kNsPerSecond;
    std::int64_t rest = ns % kNsPerSecond;
    if (rest < 0) {
        --seconds;
        rest += kNsPerSecond;
    }
    return FileTime{seconds, std::int32_t(rest)};
}

std::int64_t FileTime::clampedNs() const
{
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    // The bound is tested before multiplying so the product cannot overflow. The nanoseconds are
    // taken off first because they are added after the multiplication.
    if (seconds > (highest - nanoseconds) / kNsPerSecond)
        return highest;
    if (seconds < lowest / kNsPerSecond)
        return lowest;
    return seconds * kNsPerSecond + nanoseconds;
}

QDateTime FileTime::toLocalTime() const
{
    // Milliseconds since 1970 reach 292 million years either way: past what a calendar
    // shows, QDateTime answers with an invalid time.
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / 1000 - 1;
    if (seconds > limit || seconds < -limit)
        return QDateTime();
    // Dividing by 1000000 drops the part below a millisecond.
    return QDateTime::fromMSecsSinceEpoch(seconds * 1000 + nanoseconds / 1000000);
}

} // namespace kx::platform
