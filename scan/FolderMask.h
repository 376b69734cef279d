#pragma once
// The folder mask of the junk-file search ("\Windows\Temp"): the folder searched on
// every selected drive, in its canonical form.

#include <QString>

namespace kx::scan {

// Canonical form of a folder mask, in four steps: a trailing "\" is added; a leading
// drive ("C:") is dropped; an empty text becomes "\"; the trailing "\" is dropped again
// unless it is the only character or follows ":" or "\".
// "C:\Windows\Temp" -> "\Windows\Temp", "C:" and "C:\" -> "\", "temp" -> "temp".
QString normalizeFolderMask(const QString &text);

} // namespace kx::scan
