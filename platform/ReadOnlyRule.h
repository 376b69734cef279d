#pragma once
// The program's read-only rule for a file: the DOS attribute bits of a
// "user.DOSATTRIB" extended attribute (the convention Samba and Wine share) decide
// when the file has one; otherwise a file is read-only when its owner may not write
// it. The rule never looks at who runs the program, so it holds for root too.

#include <QByteArray>

#include <sys/stat.h>

namespace kx::platform {

// True when the entry `name` of the open folder `folderFd`, whose lstat data is
// `info`, counts as read-only.
bool isReadOnlyByRule(int folderFd, const QByteArray &name, const struct stat &info);

} // namespace kx::platform
