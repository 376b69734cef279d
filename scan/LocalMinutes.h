#pragma once
// A time stamp as the found-files list keeps it: the local wall-clock time to the minute,
// counted in minutes from 1970-01-01 00:00 of the local calendar. That is exactly what
// the list's date-and-time text holds, so comparing two counts compares two texts.

#include "FileTime.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kx::scan {

class LocalMinutes
{
public:
    // No time: shows as an empty text and compares as the current time.
    static constexpr std::int64_t None = INT64_MIN;

    // The local minute of a file time; None when out of range (beyond some 280 million
    // years). secondsPast (when given) tells whether whole seconds lie past that minute.
    // Learns the stretches of time with one UTC offset, so it is cheap for a million files.
    std::int64_t fromUtc(const platform::FileTime &time, bool *secondsPast = nullptr);
    // The same for nanoseconds since 1970 (UTC).
    std::int64_t fromUtcNs(std::int64_t ns, bool *secondsPast = nullptr);

    // "1999/09/16 14:03"; the date alone at exactly midnight (minute 00:00 without
    // secondsPast); empty for None.
    static QString text(std::int64_t minutes, bool secondsPast = false);
    // Local wall-clock milliseconds since 1970-01-01 00:00 of the local calendar.
    static std::int64_t toLocalMs(std::int64_t minutes);
    static std::int64_t nowLocalMs();

private:
    // A stretch of UTC time with one offset, [start, end) in seconds.
    struct OffsetSpan
    {
        std::int64_t start;
        std::int64_t end;
        long offset;
    };

    // Seconds to add to a UTC time to get local time.
    long offsetAt(std::int64_t utcSeconds);
    OffsetSpan spanAround(std::int64_t utcSeconds) const;

    // Learnt stretches, sorted by start: a few per year of file times.
    std::vector<OffsetSpan> m_spans;
    std::size_t m_lastSpan = 0;
};

} // namespace kx::scan
