#pragma once
// The size texts of the file properties dialog: "1.50 KB (1,536 bytes)", with the
// locale's separators, for sizes of any 64-bit length.

#include <QLocale>
#include <QString>

#include <cstdint>

namespace kx::dialogs {

QString FormatFileSize(std::int64_t bytes, const QLocale &locale = QLocale());

} // namespace kx::dialogs
