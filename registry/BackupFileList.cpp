/*
 * Lists the "*.reg" regular files of a folder, hidden ones included, and reads each one through
 * RegBackupReader. The list is sorted newest first, with the later name first when two files share
 * a time.
 */
#include "BackupFileList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace kx::registry {

BackupFileInfo BackupFileList::readFile(const QString &path)
{
    const QFileInfo info(path);
    BackupFileInfo file{path, info.fileName(), info.lastModified(), {}};
    QFile input(path);
    // A file that is not a regular file, is over MaxFileSize or cannot be opened keeps default
    // contents.
    if (info.isFile() && info.size() <= MaxFileSize && input.open(QIODevice::ReadOnly))
        file.contents = RegBackupReader::read(input.readAll());
    return file;
}

QList<BackupFileInfo> BackupFileList::read(const QString &hostFolder)
{
    QList<BackupFileInfo> files;
    const QDir folder(hostFolder);
    for (const QString &name : folder.entryList({QStringLiteral("*.reg")}, QDir::Files | QDir::Hidden))
        files.append(readFile(folder.filePath(name)));
    std::sort(files.begin(), files.end(), [](const BackupFileInfo &a, const BackupFileInfo &b) {
        // At equal times, "b.reg" sorts before "a.reg".
        return a.modified != b.modified ? a.modified > b.modified : a.name > b.name;
    });
    return files;
}

} // namespace kx::registry
