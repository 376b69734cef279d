#pragma once
// The Windows-1252 code page ("ANSI" of western Windows), in which REGEDIT4 files are
// written.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace kx::registry {

// True when every character of text has a Windows-1252 byte.
bool fitsWindows1252(QStringView text);
// The bytes of text; characters without one become '?'.
QByteArray toWindows1252(QStringView text);
QString fromWindows1252(QByteArrayView bytes);

} // namespace kx::registry
