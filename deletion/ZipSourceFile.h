#pragma once
// Opens a file to be archived or checked: reached below a folder opened without
// symlinked folders (a symlink at the end is followed to its file), and only when it
// is a regular file, so a folder, device or pipe is never read.

#include <QString>

#include <cstdio>

namespace kx::deletion {

// An open stream for reading, or null.
FILE *openRegularFileForReading(const QString &hostPath);

} // namespace kx::deletion
