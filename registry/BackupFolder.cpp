/*
 * Turns the backup folder option into a host folder through two replaceable mappings and makes
 * sure the folder exists. prepare() returns an existing folder at once, and otherwise asks whether
 * to create it. When the user declines or creation fails, it switches to the user data folder and
 * rewrites the caller's option string to name that folder.
 */
#include "BackupFolder.h"

#include "AppFolders.h"
#include "CleanLog.h"
#include "DosPathResolver.h"
#include "MessageBoxes.h"
#include "RegistryTexts.h"

#include <QDir>
#include <QFileInfo>

namespace kx::registry {

using kx::platform::DialogButton;

namespace {

std::optional<QString> environmentToHost(const QString &folder)
{
    // A path starting with "/" is taken as a host path as it stands. Otherwise the environment's
    // drive table maps the DOS path, giving nothing when no drive maps it.
    if (folder.startsWith(u'/'))
        return folder;
    const kx::platform::DosPathResolver resolver(kx::platform::DriveTable::fromEnvironment());
    return resolver.toHost(folder);
}

QString environmentToOption(const QString &hostFolder)
{
    const kx::platform::DosPathResolver resolver(kx::platform::DriveTable::fromEnvironment());
    const std::optional<QString> dos = resolver.toDos(hostFolder);
    // The option always ends in a separator: "\\" when the host folder has a DOS form, and "/"
    // when it does not.
    if (!dos)
        return hostFolder.endsWith(u'/') ? hostFolder : hostFolder + u'/';
    return dos->endsWith(u'\\') ? *dos : *dos + u'\\';
}

} // namespace

// m_backupDir refers to the caller's string, which useFallback overwrites.
BackupFolder::BackupFolder(QString &backupDir, CleanLog &log, const RegistryTexts &texts)
    : m_backupDir(backupDir), m_log(log), m_texts(texts), m_toHost(environmentToHost), m_toOption(environmentToOption)
{
}

void BackupFolder::setMapping(ToHost toHost, ToOption toOption)
{
    m_toHost = std::move(toHost);
    m_toOption = std::move(toOption);
}

QString BackupFolder::fallbackHostFolder()
{
    return kx::platform::userDataFolder() + QStringLiteral("/sys/backup/");
}

QString BackupFolder::missingFolderQuestion() const
{
    return m_texts.createBackupFolder + u'\n' + m_texts.createBackupFolder2;
}

std::optional<QString> BackupFolder::hostFolder() const
{
    // An empty or relative option names no folder (not the root of the default drive).
    if (!kx::platform::DosPathResolver::namesAbsoluteFolder(m_backupDir.trimmed()))
        return std::nullopt;
    return m_toHost(m_backupDir);
}

std::optional<QString> BackupFolder::existingHostFolder() const
{
    const std::optional<QString> host = hostFolder();
    if (host && QFileInfo(*host).isDir())
        return host;
    return std::nullopt;
}

std::optional<QString> BackupFolder::prepare()
{
    if (const std::optional<QString> host = existingHostFolder())
        return host;
    // Declining switches to the fallback without writing a log entry.
    const DialogButton answer = kx::platform::MessageBoxes::question(m_backupDir, missingFolderQuestion());
    if (answer != DialogButton::Yes)
        return useFallback();
    // Every missing level: one level alone could never make the default folder.
    const std::optional<QString> host = hostFolder();
    // Both a failed mkpath and an option that maps to no host folder lead to the fallback.
    if (host && QDir().mkpath(*host))
        return host;
    const std::optional<QString> fallback = useFallback();
    // useFallback has already rewritten m_backupDir, so the log shows the fallback's option text.
    m_log.append(m_texts.switchedBackupFolder + m_backupDir);
    return fallback;
}

std::optional<QString> BackupFolder::useFallback()
{
    const QString folder = fallbackHostFolder();
    // The option is rewritten even when mkpath then fails and nothing is returned.
    m_backupDir = m_toOption(folder);
    if (!QDir().mkpath(folder))
        return std::nullopt;
    return folder;
}

} // namespace kx::registry
