#pragma once
// The host folder that ZIP backups go to: made (with every missing level) when it is
// not there, and the archive name to use there without asking anybody.

#include <QString>

namespace kx::deletion {

class ZipFolder
{
public:
    ZipFolder() = delete;

    // True when hostFolder is a folder, made now if it was missing.
    static bool make(const QString &hostFolder);

    // The host path of proposedName in hostFolder; when a file of that name is there
    // already (a second backup within the minute), the name with "-2", "-3", ... before
    // its extension, so that no earlier archive is added to.
    static QString freeName(const QString &hostFolder, const QString &proposedName);
};

} // namespace kx::deletion
