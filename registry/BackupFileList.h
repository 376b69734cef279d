#pragma once
// The registry backup files of a folder ("*.reg"), newest first (by their time of
// writing, the later name first at the same time), each read with RegBackupReader.
// A file too big to be a backup is listed without values.

#include "RegBackupReader.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace kx::registry {

struct BackupFileInfo
{
    QString path; // host path
    QString name;
    QDateTime modified;
    BackupContents contents;
};

class BackupFileList
{
public:
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    static QList<BackupFileInfo> read(const QString &hostFolder);
    // The file at path read back; contents not recognised when it cannot be read.
    static BackupFileInfo readFile(const QString &path);
};

} // namespace kx::registry
