#pragma once
// The program's date and time texts: short date "yyyy/mm/dd", time "hh:nn" (24-hour,
// two digits each), and date-and-time text = date + " " + time, where a time of exactly
// midnight is left out. Reports, the found-files list and proposed file names use them.

#include <QDateTime>
#include <QString>

namespace kx {

// "1999/09/16"; empty for an invalid date.
QString formatShortDate(QDate date);
// "14:03"; empty for an invalid time.
QString formatShortTime(QTime time);
// "1999/09/16 14:03" in local time; "1999/09/16" at exactly 00:00:00.000; empty when invalid.
QString formatDateTime(const QDateTime &dateTime);
// Reads a date-and-time text back as local time ("yyyy/m/d" with an optional
// " h:n" or " h:n:s"); an invalid QDateTime when the text cannot be read.
QDateTime parseDateTime(QStringView text);

} // namespace kx
