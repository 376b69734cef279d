/*
 * Carries out a Clean over rows of the registry list against one Registry object. clean() logs the
 * header, sorts and dedupes the rows, refuses when writing is blocked and rereads the hives.
 * DelReg() then visits the rows from highest to lowest, and DelRegKey() rechecks, backs up
 * (WriteRegFiles()) and deletes each value. Finally saveOrUndo() either writes the hives or puts
 * the in-memory deletions back. Rows leave the list model only after all this, so indexes stay
 * valid throughout; m_deleted holds this Clean's deletions for the undo.
 */
#include "RegistryClean.h"

#include "CleanLog.h"
#include "MessageBoxes.h"
#include "Options.h"
#include "RegBackupFile.h"
#include "RegListModel.h"
#include "Registry.h"
#include "RegistryHost.h"
#include "RegistryScan.h"
#include "RegistryTexts.h"
#include "WineServer.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <unistd.h>

namespace kx::registry {

using kx::platform::Registry;
using kx::platform::RegistryKey;
using kx::platform::RegistryRoot;

std::optional<KeyLocation> SplitKeyPath(const QString &keyText)
{
    // "HKEY_USERS\A\B" gives the hive name "HKEY_USERS" and the path "A\B". With no backslash the
    // whole text is the hive name and the path is empty.
    const qsizetype slash = keyText.indexOf(u'\\');
    const QString hiveName = slash < 0 ? keyText : keyText.left(slash);
    const QString path = slash < 0 ? QString() : keyText.mid(slash + 1);
    for (const RegistryRoot root : {RegistryRoot::CurrentUser, RegistryRoot::Users, RegistryRoot::LocalMachine}) {
        // The hive name must match one of the three roots exactly, case included; any other key
        // text is not cleaned.
        if (hiveName == kx::platform::registryRootName(root))
            return KeyLocation{root, MakeAbsoluteKeyPath(path)};
    }
    return std::nullopt;
}

RegistryClean::RegistryClean(RegistryHost &host, RegListModel &list, CleanLog &log, kx::settings::Options &options,
                             const RegistryTexts &texts)
    : m_host(host), m_list(list), m_log(log), m_options(options), m_texts(texts),
      m_backupFolder(options.BackupDir, log, texts),
      m_clock([] { return QDateTime::currentDateTime(); })
{
}

QString RegistryClean::valueText(const RegEntry &entry)
{
    // The default value of "HKEY_CURRENT_USER\X" is written as "HKEY_CURRENT_USER\X\@".
    return entry.keyText + QStringLiteral("\\") + (entry.valueName.isEmpty() ? QStringLiteral("@") : entry.valueName);
}

// Why the registry must not be written now, in the language in use; empty when it may.
QString RegistryClean::writeRefusal(const Registry &registry, const RegistryTexts &texts)
{
    const QString reason = registry.writeBlockReason();
    if (reason.isEmpty())
        return reason;
    const QString prefix = registry.location().folder;
    // The wineserver is looked for in the prefix folder. If none is found, the registry's own
    // reason is returned unchanged.
    const std::optional<kx::platform::WineServerInfo> server = kx::platform::WineServer::find(prefix);
    if (!server)
        return reason;
    // The process text is left out when the pid is not known (0 or less).
    const QString process = server->pid > 0 ? texts.wineserverProcess.arg(server->pid) : QString();
    return texts.wineserverRunning.arg(QDir::toNativeSeparators(prefix), process);
}

void RegistryClean::clean(Registry &registry, QList<int> rows, int &foundCount)
{
    const QString started = m_clock().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    m_log.open();
    m_log.append(m_texts.cleanStarted);
    m_log.append(m_texts.cleanStartedAt + started);
    m_log.append(QString());
    // Sorting and deduping mean each row is cleaned once, in whatever order the caller passed the
    // rows. DelReg relies on the ascending order to walk them backwards.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // With no rows there is nothing to write, so the refusal check and the reread are skipped.
    // DelReg still runs and refreshes the status count.
    if (!rows.isEmpty()) {
        // A running wineserver would overwrite the hive files: delete nothing.
        const QString reason = writeRefusal(registry, m_texts);
        if (!reason.isEmpty()) {
            m_log.append(reason);
            kx::platform::MessageBoxes::error(QStringLiteral("Kestrix 99"), reason);
            return;
        }
        // The hives as they are now: a change another program makes during the Clean
        // (while a question is open, say) keeps the Clean from saving over it.
        registry.readHiveFiles();
    }
    DelReg(registry, rows, foundCount);
}

void RegistryClean::DelReg(Registry &registry, const QList<int> &rows, int &foundCount)
{
    m_deleted.clear();
    m_stopRequested = false;
    QList<int> deleted, gone; // descending
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        // Negative rows and rows past the end of the list are passed over, not treated as errors.
        if (*row < 0 || *row >= m_list.count())
            continue;
        // Stop takes effect between values; what was done is saved below.
        m_host.processEvents();
        if (m_stopRequested) {
            m_log.append(m_texts.cleanStopped);
            break;
        }
        switch (DelRegKey(registry, *row)) {
        case Outcome::Deleted: deleted.append(*row); break;
        case Outcome::Gone: gone.append(*row); break;
        case Outcome::Kept: break;
        }
    }
    // Rows whose value is already gone leave even if the save fails. Deleted rows leave only when
    // their deletion was saved.
    QList<int> leaving = gone;
    if (!deleted.isEmpty() && saveOrUndo(registry))
        leaving += deleted;
    // Removing from the highest row down keeps each lower index valid: rows 2 and 5 are removed as
    // 5, then 2.
    std::sort(leaving.begin(), leaving.end(), std::greater<int>());
    for (const int row : std::as_const(leaving))
        m_list.removeEntry(row);
    // foundCount drops by the rows that actually left: 10 found with 3 cleaned and saved shows 7
    // in status field 1.
    foundCount -= int(leaving.size());
    m_host.setStatusText(1, m_texts.invalidReferences + u' ' + QString::number(foundCount));
}

RegistryClean::Outcome RegistryClean::DelRegKey(Registry &registry, int index)
{
    const RegEntry &entry = m_list.entry(index);
    const std::optional<KeyLocation> location = SplitKeyPath(entry.keyText);
    if (!location)
        return Outcome::Kept;
    // An empty hive that could not be read says nothing about its values.
    const QString loadError = registry.hiveLoadError(location->root, location->path);
    if (!loadError.isEmpty()) {
        m_log.append(m_texts.hiveUnreadable + u' ' + valueText(entry) + QStringLiteral(" (")
                     + loadError + u')');
        return Outcome::Kept;
    }
    RegistryKey key = registry.openKey(location->root, location->path);
    // A key that no longer exists counts as gone, so its row leaves without a deletion.
    if (!key.isValid())
        return Outcome::Gone;
    quint32 type = 0;
    const std::optional<QByteArray> data = key.readData(entry.valueName, &type);
    if (!data)
        return Outcome::Gone;
    // Compared with the type and bytes the scan read, so any write since the scan keeps the value.
    if (type != entry.type || *data != entry.rawData) {
        m_log.append(m_texts.changedSinceScan + valueText(entry));
        return Outcome::Kept;
    }
    // The backup comes before the deletion, so a value whose backup fails is never deleted.
    if (m_options.Backup && !WriteRegFiles(entry, index)) {
        m_log.append(m_texts.notBackedUp + valueText(entry));
        return Outcome::Kept;
    }
    if (!key.deleteValue(entry.valueName)) {
        m_log.append(m_texts.notDeleted + valueText(entry) + QStringLiteral(" (") + key.lastError() + u')');
        return Outcome::Kept;
    }
    // Recorded with its bytes as read now, so saveOrUndo() can write it back if the save fails.
    m_deleted.append({location->root, location->path, entry.valueName, type, *data});
    return Outcome::Deleted;
}

bool RegistryClean::WriteRegFiles(const RegEntry &entry, int index)
{
    const std::optional<QByteArray> bytes = RegBackupFile::contents(entry.keyText, entry.valueName, entry.type,
                                                                    entry.rawData);
    // nullopt when the key or name cannot be written into a file that reads back; the value is
    // then kept.
    if (!bytes)
        return false;
    const std::optional<QString> folder = m_backupFolder.prepare();
    if (!folder)
        return false;
    // Names are the clock's minute plus the row. Row 7 gives "<minute>_7.reg", and if that exists
    // "<minute>_7-1.reg", "<minute>_7-2.reg" and so on.
    const QString base = m_clock().toString(QStringLiteral("yyyyMMdd_hhmm")) + u'_' + QString::number(index);
    const QString hostFolder = folder->endsWith(u'/') ? *folder : *folder + u'/';
    // Never overwrite an earlier backup: two Cleans in one minute give the same name.
    for (int counter = 0;; ++counter) {
        const QString fileName = base + (counter ? u'-' + QString::number(counter) : QString()) + QStringLiteral(".reg");
        QFile file(hostFolder + fileName);
        // NewOnly fails on an existing file, and the next counter is then tried, up to 10000. Any
        // other failure ends the backup.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists() && counter < 10000)
                continue;
            return false;
        }
        // The file is written in full, flushed and synced before the value is deleted. A short or
        // failed write removes the file and counts as no backup.
        const bool written = file.write(*bytes) == bytes->size() && file.flush() && ::fsync(file.handle()) == 0;
        file.close();
        if (!written) {
            file.remove();
            return false;
        }
        const QString &dir = m_options.BackupDir;
        // The log shows the folder as the option names it, not the host path. A separator is added
        // when the folder lacks one: "/" for a folder starting with "/", else "\".
        const bool separated = dir.endsWith(u'\\') || dir.endsWith(u'/');
        const QChar separator = dir.startsWith(u'/') ? u'/' : u'\\';
        m_log.append(m_texts.backupWritten + dir + (separated ? QString() : QString(separator)) + fileName);
        return true;
    }
}

bool RegistryClean::saveOrUndo(Registry &registry)
{
    if (registry.save())
        return true;
    // The error is taken before the undo, whose writes could change lastError().
    const QString error = registry.lastError();
    // The undo restores the values in memory only; no second save is tried.
    for (const DeletedValue &value : std::as_const(m_deleted)) {
        RegistryKey key = registry.openKey(value.root, value.keyPath);
        key.writeData(value.name, value.type, value.data);
    }
    m_log.append(m_texts.backupNotSaved + error);
    kx::platform::MessageBoxes::warning(QStringLiteral("Kestrix 99"), error);
    return false;
}

} // namespace kx::registry
