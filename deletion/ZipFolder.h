#pragma once
// The host folder that ZIP backups go to, made (with every missing level) when it is
// not there.

#include <QString>

namespace kx::deletion {

class ZipFolder
{
public:
    ZipFolder() = delete;

    // True when hostFolder is a folder, made now if it was missing.
    static bool make(const QString &hostFolder);
};

} // namespace kx::deletion
