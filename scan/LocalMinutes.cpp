/*
 * Converts UTC file times to local wall-clock minutes and formats them. offsetAt keeps sorted
 * stretches of constant UTC offset, which spanAround learns by probing localtime_r, so a time
 * inside a learnt stretch needs no further localtime_r call. text and the millisecond helpers work
 * on the minute count alone.
 */
#include "LocalMinutes.h"

#include "DateTimeText.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace kx::scan {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// A learnt stretch reaches at most this far either side of the time that asked for it.
constexpr int kLongestSpanDays = 400;
constexpr std::int64_t kMinutesPerDay = 1440;
// Times further out have no calendar date worth showing, and the offset look-up's
// arithmetic stays far from overflowing.
constexpr std::int64_t kFarthestSeconds = std::int64_t(1) << 53;

std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    // Rounds towards negative infinity: floorDiv(-1, 60) is -1 where "/" gives 0, so one second
    // before 1970 falls in minute -1.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

long utcOffsetOf(std::int64_t utcSeconds)
{
    const time_t t = static_cast<time_t>(utcSeconds);
    struct tm local;
    // tm_gmtoff is in seconds east of UTC; a time that localtime_r cannot convert is treated as
    // offset 0.
    if (!::localtime_r(&t, &local))
        return 0;
    return local.tm_gmtoff;
}

} // namespace

long LocalMinutes::offsetAt(std::int64_t utcSeconds)
{
    const auto contains = [utcSeconds](const OffsetSpan &span) {
        return span.start <= utcSeconds && utcSeconds < span.end;
    };
    // Repeated times within one stretch return here without searching.
    if (m_lastSpan < m_spans.size() && contains(m_spans[m_lastSpan]))
        return m_spans[m_lastSpan].offset;
    // Finds the first span that starts after the time; only the span just before it can contain
    // the time.
    auto after = std::upper_bound(m_spans.begin(), m_spans.end(), utcSeconds,
                                  [](std::int64_t t, const OffsetSpan &span) { return t < span.start; });
    if (after != m_spans.begin() && contains(*(after - 1))) {
        m_lastSpan = std::size_t(after - 1 - m_spans.begin());
        return (after - 1)->offset;
    }
    // Inserted at the found position, ahead of every span that starts later, so m_spans stays
    // ordered by start.
    after = m_spans.insert(after, spanAround(utcSeconds));
    m_lastSpan = std::size_t(after - m_spans.begin());
    return after->offset;
}

// Walks a day at a time from the given second to the nearest changes of offset (at
// most kLongestSpanDays away), then finds each change to the second.
LocalMinutes::OffsetSpan LocalMinutes::spanAround(std::int64_t utcSeconds) const
{
    const long offset = utcOffsetOf(utcSeconds);
    const auto edge = [offset, utcSeconds](std::int64_t direction) {
        std::int64_t same = utcSeconds;
        for (int day = 0; day < kLongestSpanDays; ++day) {
            const std::int64_t probe = same + direction * kSecondsPerDay;
            // The offset is unchanged a day further on, so the span reaches at least that far.
            if (utcOffsetOf(probe) == offset) {
                same = probe;
                continue;
            }
            std::int64_t other = probe; // the change lies between same and other
            // Bisects until same and other are one second apart; same is then the last second that
            // has the old offset.
            while (std::abs(other - same) > 1) {
                const std::int64_t middle = same + (other - same) / 2;
                (utcOffsetOf(middle) == offset ? same : other) = middle;
            }
            return same;
        }
        // No change within kLongestSpanDays: the span stops at the last probe.
        return same;
    };
    // end is exclusive, hence the +1 past the last second that has this offset.
    return OffsetSpan{edge(-1), edge(+1) + 1, offset};
}

std::int64_t LocalMinutes::fromUtc(const platform::FileTime &time, bool *secondsPast)
{
    const std::int64_t utcSeconds = time.seconds;
    // More than 2^53 seconds (about 285 million years) either way returns None without any offset
    // look-up.
    if (utcSeconds > kFarthestSeconds || utcSeconds < -kFarthestSeconds) {
        if (secondsPast)
            *secondsPast = false;
        return None;
    }
    const std::int64_t localSeconds = utcSeconds + offsetAt(utcSeconds);
    // Floored, not truncated: local second -30 gives minute -1 with secondsPast true.
    const std::int64_t minutes = floorDiv(localSeconds, 60);
    if (secondsPast)
        *secondsPast = localSeconds != minutes * 60;
    return minutes;
}

std::int64_t LocalMinutes::fromUtcNs(std::int64_t ns, bool *secondsPast)
{
    return fromUtc(platform::FileTime::fromNs(ns), secondsPast);
}

QString LocalMinutes::text(std::int64_t minutes, bool secondsPast)
{
    if (minutes == None)
        return QString();
    // 1443 minutes give day 1, minute 3: 1970-01-02 00:03. -1 minute gives day -1, minute 1439:
    // 1969-12-31 23:59.
    const std::int64_t days = floorDiv(minutes, kMinutesPerDay);
    const int minuteOfDay = int(minutes - days * kMinutesPerDay);
    const QString date = formatShortDate(QDate(1970, 1, 1).addDays(days));
    if (minuteOfDay == 0 && !secondsPast)
        return date;
    return date + u' ' + formatShortTime(QTime(minuteOfDay / 60, minuteOfDay % 60));
}

std::int64_t LocalMinutes::toLocalMs(std::int64_t minutes)
{
    // The count is already local time, so no offset is applied.
    return minutes * 60000;
}

std::int64_t LocalMinutes::nowLocalMs()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Uses the local date and time, not UTC, so the result compares directly with toLocalMs.
    const std::int64_t days = QDate(1970, 1, 1).daysTo(now.date());
    return days * 86400000 + now.time().msecsSinceStartOfDay();
}

} // namespace kx::scan
