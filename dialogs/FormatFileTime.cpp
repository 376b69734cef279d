/*
 * Converts file time stamps to Windows file times and formats file times as UTC date and time
 * texts. Zero, negative or unshowable times all give the same unknown text.
 */
#include "FormatFileTime.h"

#include "UiTextTable.h"

#include <QDateTime>
#include <QTimeZone>

#include <limits>
#include <optional>

namespace kx::dialogs {

namespace {

constexpr std::int64_t kUnitsPerSecond = 10000000;                 // 100 ns units
constexpr std::int64_t kUnixEpochInSeconds = 11644473600;            // 1970-01-01 after 1601-01-01

std::optional<QDateTime> utcTime(std::int64_t fileTime)
{
    if (fileTime <= 0)
        return std::nullopt;
    // Whole seconds, rounded down.
    const std::int64_t seconds = fileTime / kUnitsPerSecond - kUnixEpochInSeconds;
    const QDateTime time = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
    if (!time.isValid())
        return std::nullopt;
    return time;
}

QString dateText(const QDate &date, const QLocale &locale)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(locale.monthName(date.month(), QLocale::ShortFormat))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString unknownTime()
{
    return settings::uiText(settings::UiTextKey::lng_prop_unknown);
}

} // namespace

std::int64_t fileTimeOf(const platform::FileTime &time)
{
    // The last whole second whose file time still fits in 64 bits, minus one so that adding the
    // sub-second part cannot overflow.
    constexpr std::int64_t lastSecond = std::numeric_limits<std::int64_t>::max() / kUnitsPerSecond - 1;
    const std::int64_t seconds = time.seconds;
    // Times before 1601 would give a negative file time and later ones would overflow. Both map to
    // 0, which the formatters show as unknown.
    if (seconds < -kUnixEpochInSeconds || seconds > lastSecond - kUnixEpochInSeconds)
        return 0;
    return (seconds + kUnixEpochInSeconds) * kUnitsPerSecond + time.nanoseconds / 100;
}

QString FormatFileTime(std::int64_t fileTime, const QLocale &locale)
{
    const std::optional<QDateTime> time = utcTime(fileTime);
    if (!time)
        return unknownTime();
    return dateText(time->date(), locale) + QLatin1Char(' ') + time->time().toString(QStringLiteral("HH:mm:ss"));
}

QString FormatFileDate(std::int64_t fileTime, const QLocale &locale)
{
    const std::optional<QDateTime> time = utcTime(fileTime);
    return time ? dateText(time->date(), locale) : unknownTime();
}

} // namespace kx::dialogs
