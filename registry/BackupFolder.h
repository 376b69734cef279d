#pragma once
// Where registry backup files go: the folder the option BackupDir names (a DOS path,
// or a host path), after asking whether to create it when it is missing. Answered No,
// or when it cannot be created, the per-user data folder's sys/backup/ takes its place
// and BackupDir names that folder from then on.

#include <QString>

#include <functional>
#include <optional>

namespace kx::registry {

class CleanLog;
struct RegistryTexts;

class BackupFolder
{
public:
    // Maps a folder as BackupDir names it to a host folder (nullopt when no drive
    // holds it), and a host folder back to the text BackupDir keeps.
    using ToHost = std::function<std::optional<QString>(const QString &)>;
    using ToOption = std::function<QString(const QString &)>;

    BackupFolder(QString &backupDir, CleanLog &log, const RegistryTexts &texts);
    void setMapping(ToHost toHost, ToOption toOption);

    // The host folder to write into, asking about a missing folder first; nullopt when
    // there is none to write into.
    std::optional<QString> prepare();

    // "<data folder>/sys/backup/".
    static QString fallbackHostFolder();
    // The question's text.
    QString missingFolderQuestion() const;

    // The host folder BackupDir names when it exists; nothing asked, nothing made.
    std::optional<QString> existingHostFolder() const;

private:
    std::optional<QString> useFallback();
    std::optional<QString> hostFolder() const;

    QString &m_backupDir;
    CleanLog &m_log;
    const RegistryTexts &m_texts;
    ToHost m_toHost;
    ToOption m_toOption;
};

} // namespace kx::registry
