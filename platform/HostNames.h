#pragma once
// Lossless conversion between Linux file names (any bytes) and QString.
//
// Valid UTF-8 is decoded as usual; every byte that is not part of a valid UTF-8
// sequence becomes the lone surrogate U+DC80..U+DCFF (the "surrogateescape" scheme),
// and encoding turns those back into the same bytes. So every name read from disk can
// be shown and reach the same file again. QFile::encodeName is not lossless and must
// not be used for names read from disk.

#include <QByteArray>
#include <QString>

namespace kx::platform {

QString decodeHostName(const QByteArray &bytes);
QString decodeHostName(const char *bytes, qsizetype length);
QByteArray encodeHostName(const QString &name);

// True when the name holds bytes that are not valid UTF-8.
bool hasEscapedBytes(const QString &name);

} // namespace kx::platform
