#include "FormatFileTime.h"

#include <QDateTime>
#include <QTimeZone>

#include <optional>

namespace kx::dialogs {

namespace {

constexpr std::int64_t kUnixEpochAsFileTime = 116444736000000000; // 1970-01-01 in 100 ns units

std::optional<QDateTime> utcTime(std::int64_t fileTime)
{
    if (fileTime <= 0)
        return std::nullopt;
    // Whole seconds, as the original rounding down to the second does.
    const std::int64_t seconds = fileTime / 10000000 - kUnixEpochAsFileTime / 10000000;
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

const QString kUnknown = QStringLiteral("(unknown)");

} // namespace

std::int64_t fileTimeFromNs(std::int64_t ns)
{
    const std::int64_t units = ns / 100;
    if (units < -kUnixEpochAsFileTime)
        return 0;
    return units + kUnixEpochAsFileTime;
}

QString FormatFileTime(std::int64_t fileTime, const QLocale &locale)
{
    const std::optional<QDateTime> time = utcTime(fileTime);
    if (!time)
        return kUnknown;
    return dateText(time->date(), locale) + QLatin1Char(' ') + time->time().toString(QStringLiteral("HH:mm:ss"));
}

QString FormatFileDate(std::int64_t fileTime, const QLocale &locale)
{
    const std::optional<QDateTime> time = utcTime(fileTime);
    return time ? dateText(time->date(), locale) : kUnknown;
}

} // namespace kx::dialogs
