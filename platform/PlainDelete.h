#pragma once
// Deletes one file for good, as Windows' DeleteFile does: a read-only file (by the
// program's rule) and a folder are refused; the entry named by the path is removed
// and nothing else. A symlink is removed as the link itself; a path that goes
// through a symlinked folder is refused.

#include "FileOperationResult.h"

#include <QString>

namespace kx::platform {

// hostPath: an absolute host path as decoded by decodeHostName().
FileOperationResult deleteFilePlain(const QString &hostPath);

} // namespace kx::platform
