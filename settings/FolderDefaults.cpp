/*
 * Computes folder defaults by translating host folders to DOS paths through the current drive
 * table, with fixed fallbacks when no translation is found.
 */
#include "FolderDefaults.h"

#include "AppFolders.h"
#include "DosPathResolver.h"
#include "DriveTable.h"

#include <QDir>

namespace kx::settings {

namespace {

std::optional<QString> hostPathToDosPath(const QString &hostPath)
{
    // A new drive table is read from the environment on each call.
    return platform::DosPathResolver(platform::DriveTable::fromEnvironment()).toDos(hostPath);
}

QString withTrailingBackslash(QString dosPath)
{
    if (!dosPath.endsWith('\\'))
        dosPath += '\\';
    return dosPath;
}

QString withoutTrailingBackslash(QString dosPath)
{
    // All trailing backslashes go, so "C:\App\\" becomes "C:\App".
    while (dosPath.endsWith('\\'))
        dosPath.chop(1);
    return dosPath;
}

} // namespace

QString defaultZipDir()
{
    const std::optional<QString> dosPath = hostPathToDosPath(QDir::tempPath());
    return dosPath ? withTrailingBackslash(*dosPath) : QStringLiteral("C:\\Temp\\");
}

QString defaultBackupDir()
{
    const std::optional<QString> dosPath = hostPathToDosPath(platform::userDataFolder() + "/Backup/Reg");
    return dosPath ? withTrailingBackslash(*dosPath)
                   : QStringLiteral("C:\\Program Files\\Kestrix 99\\Backup\\Reg\\");
}

QString defaultInstPath()
{
    const std::optional<QString> dosPath = hostPathToDosPath(platform::resourceFolder());
    return dosPath ? withoutTrailingBackslash(*dosPath) : QString();
}

} // namespace kx::settings
