/*
 * Makes the backup folder with mkpath when it is missing, and picks an archive name in it that no
 * file or link uses yet.
 */
#include "ZipFolder.h"

#include <QDir>
#include <QFileInfo>

namespace kx::deletion {

bool ZipFolder::make(const QString &hostFolder)
{
    return QFileInfo(hostFolder).isDir() || QDir().mkpath(hostFolder);
}

QString ZipFolder::freeName(const QString &hostFolder, const QString &proposedName)
{
    const QDir folder(hostFolder);
    const QFileInfo proposed(proposedName);
    QString name = proposedName;
    // A dangling symlink fails exists() yet still holds the name; "a.zip" tries "a-2.zip",
    // "a-3.zip", and so on.
    for (int n = 2; QFileInfo(folder.filePath(name)).exists() || QFileInfo(folder.filePath(name)).isSymLink(); ++n)
        name = proposed.completeBaseName() + u'-' + QString::number(n) + u'.' + proposed.suffix();
    return folder.filePath(name);
}

} // namespace kx::deletion
