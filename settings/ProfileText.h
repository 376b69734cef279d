#pragma once
// Decoding of INI text files written on Windows: UTF-8 (with or without a byte order
// mark), UTF-16 with a byte order mark, and otherwise the Windows-1252 code page in
// which files that are not valid UTF-8 were written.

#include <QByteArray>
#include <QString>

namespace kx::settings {

QString decodeProfileText(const QByteArray &bytes);

// Every byte maps to one character; the five bytes that the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of their value.
QString decodeWindows1252(const QByteArray &bytes);

} // namespace kx::settings
