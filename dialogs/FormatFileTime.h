#pragma once
// The time texts of the file properties dialog, from a Windows file time (100 ns units
// since 1601-01-01, UTC) shown as stored, without conversion to local time:
// "2024-Mar-05 14:03:09" with the locale's abbreviated month name.

#include "FileTime.h"

#include <QLocale>
#include <QString>

#include <cstdint>

namespace kx::dialogs {

// The file time of a file's time stamp; 0 for a time before 1601 or after 30828, which
// a file time cannot hold.
std::int64_t fileTimeOf(const platform::FileTime &time);

// "(unknown)" for a time of 0 (or none the calendar can show).
QString FormatFileTime(std::int64_t fileTime, const QLocale &locale = QLocale());
// The date part alone: "2024-Mar-05"; "(unknown)" as above.
QString FormatFileDate(std::int64_t fileTime, const QLocale &locale = QLocale());

} // namespace kx::dialogs
