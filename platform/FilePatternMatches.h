#pragma once
// The entries that one file file pattern ("C:\Temp\*.tmp", "/var/tmp/x.log") names.

#include "FolderEntry.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kx::platform {

struct FilePatternMatches
{
    // The file pattern up to and including its last "\", "/" or ":", as written.
    QString pathPart;
    // The DOS path of the folder, ending in "\"; empty when no drive holds it.
    QString dosPathPart;
    // The host folder that was read; empty when the file pattern names no folder.
    QString hostFolder;
    // True when the file pattern was a host path rather than a DOS path.
    bool hostSpec = false;
    // The matching entries that are not folders, in the folder's order.
    std::vector<FolderEntry> entries;
    // A name without wildcards matched several files only without regard to case and
    // none exactly: none of them is in entries.
    bool ambiguous = false;

    // pathPart followed by each entry's name (a DOS name for a DOS file pattern).
    QStringList paths() const;
    // dosPathPart followed by each entry's DOS name; empty when dosPathPart is.
    QStringList dosPaths() const;
    // The host path of each entry.
    QStringList hostPaths() const;
};

} // namespace kx::platform
