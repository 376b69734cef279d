#pragma once
// The texts the registry cleaner shows in the status bar, the list's column titles and
// the lines of its log, in the language in use. The window side fills them from its
// text table (registryTextsFromTable) and hands them in; the cleaner reads no table.

#include <QString>

namespace kx::registry {

struct RegistryTexts
{
    // Status bar and messages of a scan.
    QString analyzing;
    QString invalidReferences; // followed by " <count>"
    QString noneFound;
    QString cannotOpen; // followed by " <key>"

    // Column titles of the list.
    QString keyColumn;
    QString timeColumn;
    QString nameColumn;
    QString dataColumn;
    QString missingColumn;

    // A Clean: the refusal while wineserver runs (%1 the prefix, %2 wineserverProcess
    // or nothing; that one's %1 the process id), the backup folder question, and the
    // log's lines, each followed by what it is about.
    QString wineserverRunning;
    QString wineserverProcess;
    QString createBackupFolder;
    QString createBackupFolder2;
    QString switchedBackupFolder;
    QString cleanStarted;
    QString cleanStartedAt;
    QString cleanStopped;
    QString hiveUnreadable;
    QString changedSinceScan;
    QString notBackedUp;
    QString notDeleted;
    QString backupWritten;
    QString backupNotSaved;

    // The log's lines of a restore.
    QString restoreStarted;
    QString restored;
    QString alreadyThere;
    QString keptOther;
    QString notRestored;
};

} // namespace kx::registry
