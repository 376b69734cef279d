#include "ZipFolder.h"

#include <QDir>
#include <QFileInfo>

namespace kx::deletion {

bool ZipFolder::make(const QString &hostFolder)
{
    return QFileInfo(hostFolder).isDir() || QDir().mkpath(hostFolder);
}

} // namespace kx::deletion
