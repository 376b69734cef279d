#pragma once
// Deletes the files of the selected entries of the found-files list by the method the
// options choose (read at the moment of the run): to the Recycle Bin, by a plain
// delete, or after a ZIP backup (deleting them afterwards when MoveToZIP holds).
// Entries are visited from the last to the first; the entries whose files are gone
// leave the list, the others stay selected. The caller updates the counters from the
// outcome.
//
// Every file is reached through its entry's exact host path, folder by folder, however
// long; no folder is ever deleted, and a file counts as deleted only when it is gone.
// Files the Recycle Bin refused are named in one warning. After a ZIP backup only the
// files that the written archive verifiably holds (an entry of the same size and
// CRC-32) are deleted; the others are kept and named in a message.
//
// A listed duplicate is deleted only while its file is still the one compared and an
// unchanged copy of it stays (see DuplicateKeeperCheck); the others are kept and named
// in one warning. Unattended, a ZIP backup asks nothing: the archive takes the proposed
// name in the ZIP folder, which is made when missing.

#include "DeleteFeedback.h"
#include "DeleteOutcome.h"
#include "DeleteTarget.h"
#include "DuplicateKeeperCheck.h"
#include "PlainDeleter.h"
#include "UiTextTable.h"

#include <QDateTime>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class QItemSelectionModel;

namespace kx::scan {
class FileListModel;
}
namespace kx::settings {
struct Options;
}

namespace kx::deletion {

class DeleteEngine
{
public:
    // Acts on the entries of list that selection selects.
    DeleteEngine(kx::scan::FileListModel &list, QItemSelectionModel &selection, const kx::settings::Options &options,
                 const DeleteFeedback &feedback);

    // Asks the user to name the archive of a ZIP backup: the folder to open in (host
    // path) and the proposed file name in; the chosen host path out, or nothing when the
    // user cancelled. The window side gives its save dialog; without one no archive is
    // written and nothing is deleted.
    using ArchiveNameAsker =
        std::function<std::optional<QString>(const QString &hostFolder, const QString &proposedName)>;
    void setArchiveNameAsker(ArchiveNameAsker asker) { m_askArchiveName = std::move(asker); }
    // The home trash folder (host path); $XDG_DATA_HOME/Trash when not set.
    void setHomeTrashPath(const QString &path) { m_homeTrashPath = path; }
    // The folder the save dialog opens in (host path); by default ZipDir resolved over
    // the drives. The clock that names the proposed archive.
    void setZipFolderResolver(std::function<QString(const QString &dosFolder)> resolver);
    // The host folder the save dialog opens in for ZipDir; empty when it names none.
    static QString zipFolderOnHost(const QString &dosFolder);
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // The duplicate groups whose every copy the user chose to delete.
    void setEveryCopyGroups(const QSet<quint32> &groups) { m_everyCopyGroups = groups; }
    // Nobody answers dialogs ("-autodel").
    void setUnattended(bool unattended) { m_unattended = unattended; }

    DeleteOutcome run();

    // Texts of the ZIP backup.
    static QString addingFilesText() { return kx::settings::uiText(kx::settings::UiTextKey::lng_zip_adding); }
    static QString addingText() { return QStringLiteral("Adding.."); }
    static QString zipErrorTitle() { return QStringLiteral("ZIP ERROR"); }
    static QString zipErrorText() { return QStringLiteral("Error in Add; Fatal DLL Exception in mainunit"); }
    static QString notArchivedText(const QStringList &dosPaths);

private:
    DeleteOutcome runRecycleBin(const QList<DeleteTarget> &targets);
    DeleteOutcome runPlain(const QList<DeleteTarget> &targets);
    DeleteOutcome runZipBackup(const QList<DeleteTarget> &targets);
    // Writes the archive; the targets it verifiably holds, when the archive was made.
    QList<DeleteTarget> archive(const QString &archivePath, const QList<DeleteTarget> &targets,
                                QStringList &archivedFiles);
    DeleteOutcome removeEntries(const QList<DeleteTarget> &targets, const QList<int> &removedRows);
    // The archive's host path: unattended, the proposed name in the ZIP folder (made when
    // missing); else as the user names it in the save dialog, which opens in the ZIP
    // folder or, when that cannot be made, in the home folder. Nothing when no archive is
    // to be written.
    std::optional<QString> archivePath();
    // The guard of the deletion: records the duplicates it refuses.
    PlainDeleter::Guard keeperGuard(const DuplicateKeeperCheck &check);
    void reportRefusedDuplicates();

    kx::scan::FileListModel &m_list;
    QItemSelectionModel &m_selection;
    const kx::settings::Options &m_options;
    DeleteFeedback m_feedback;
    ArchiveNameAsker m_askArchiveName;
    QString m_homeTrashPath;
    std::function<QString(const QString &)> m_zipFolderResolver;
    std::function<QDateTime()> m_clock;
    QSet<quint32> m_everyCopyGroups;
    bool m_unattended = false;
    QStringList m_refusedDuplicates; // DOS paths, in the order met
};

} // namespace kx::deletion
