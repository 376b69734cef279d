#pragma once
// The Clean of the Reg mode: for each selected row of the registry list, from the last
// to the first, the value is read again, backed up (when the option Backup is on) and
// deleted, and the Registry Deletion Log says what was done. The changed hives are
// saved once at the end, all of them or none.
//
// A value is left alone (and keeps its row) when it changed since the scan, when its
// backup was asked for but could not be written, when its hive file cannot be read,
// or when the hives cannot be saved; a row goes only when its value was deleted and
// saved, or is already gone. While the prefix's wineserver runs nothing is deleted.
// Window events are handled between values: stop() ends the Clean there, and what was
// done up to then is saved and logged.

#include "BackupFolder.h"
#include "RegistryTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace kx::platform {
class Registry;
}
namespace kx::settings {
struct Options;
}

namespace kx::registry {

class CleanLog;
class RegistryHost;
class RegListModel;
struct RegistryTexts;
struct RegEntry;

// A key text split into its root and its absolute path below the root.
struct KeyLocation
{
    kx::platform::RegistryRoot root;
    QString path; // with a leading backslash
};

// "HKEY_CURRENT_USER\Software\X" gives HKEY_CURRENT_USER and "\Software\X"; nullopt
// when the text does not start with one of the three hive names the scan walks.
std::optional<KeyLocation> SplitKeyPath(const QString &keyText);

class RegistryClean
{
public:
    RegistryClean(RegistryHost &host, RegListModel &list, CleanLog &log, kx::settings::Options &options,
                  const RegistryTexts &texts);

    // The clock for the log's start time and the backup file names (tests fix it).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    BackupFolder &backupFolder() { return m_backupFolder; }

    // Opens the log with its header lines and cleans the rows (any order) of the list;
    // foundCount goes down by the rows that leave it.
    void clean(kx::platform::Registry &registry, QList<int> rows, int &foundCount);
    // The running Clean ends before its next value.
    void stop() { m_stopRequested = true; }

    // Why nothing may be written to the registry's hive files now (a running
    // wineserver), in the language of texts; empty when writing is allowed.
    static QString writeRefusal(const kx::platform::Registry &registry, const RegistryTexts &texts);

private:
    enum class Outcome { Deleted, Gone, Kept };
    struct DeletedValue
    {
        kx::platform::RegistryRoot root;
        QString keyPath;
        QString name;
        quint32 type;
        QByteArray data;
    };

    void DelReg(kx::platform::Registry &registry, const QList<int> &rows, int &foundCount);
    Outcome DelRegKey(kx::platform::Registry &registry, int index);
    // True when the backup file of the row's value was written.
    bool WriteRegFiles(const RegEntry &entry, int index);
    // True when the deletions reached the hive files; else they are undone in memory.
    bool saveOrUndo(kx::platform::Registry &registry);
    static QString valueText(const RegEntry &entry);

    RegistryHost &m_host;
    RegListModel &m_list;
    CleanLog &m_log;
    kx::settings::Options &m_options;
    const RegistryTexts &m_texts;
    BackupFolder m_backupFolder;
    std::function<QDateTime()> m_clock;
    QList<DeletedValue> m_deleted;
    bool m_stopRequested = false;
};

} // namespace kx::registry
