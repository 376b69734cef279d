/*
 * Carries out one delete run. run() collects the selected targets from the last row to the first
 * and dispatches on the delete method. Each method passes the rows whose files are gone to
 * removeEntries, which builds the outcome and reselects the entries that stay. Every method builds
 * a DuplicateKeeperCheck over the same targets and wraps it in keeperGuard, whose refusals gather
 * in m_refusedDuplicates; run() clears that list first and reports it once at the end. The ZIP
 * path resolves an archive path, writes and reads back the archive, and deletes only targets it
 * holds or whose files are already gone.
 */
#include "DeleteEngine.h"

#include "DeleteMethod.h"
#include "DosPathResolver.h"
#include "DriveTable.h"
#include "FileListModel.h"
#include "MessageBoxes.h"
#include "NamedFiles.h"
#include "Options.h"
#include "PlainDeleter.h"
#include "RecycleBinDeleter.h"
#include "SizeUnits.h"
#include "UiTextTable.h"
#include "ZipArchiveCheck.h"
#include "ZipBackup.h"
#include "ZipFolder.h"
#include "ZipNameProposal.h"

#include <QDir>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QSet>

#include <algorithm>

namespace kx::deletion {

using kx::platform::DialogButton;
using kx::platform::MessageBoxes;

// An empty or relative folder names none: the dialog opens where it would anyway.
QString DeleteEngine::zipFolderOnHost(const QString &dosFolder)
{
    // A folder that is not absolute yields an empty string, which archivePath treats as no ZIP
    // folder at all.
    if (!kx::platform::DosPathResolver::namesAbsoluteFolder(dosFolder.trimmed()))
        return QString();
    // Drive letters map to host folders through the drive table taken from the environment; a DOS
    // folder that maps to none also gives an empty string.
    const kx::platform::DosPathResolver resolver(kx::platform::DriveTable::fromEnvironment());
    return resolver.toHost(dosFolder).value_or(QString());
}

DeleteEngine::DeleteEngine(kx::scan::FileListModel &list, QItemSelectionModel &selection,
                           const kx::settings::Options &options, const DeleteFeedback &feedback)
    : m_list(list),
      m_selection(selection),
      m_options(options),
      m_feedback(feedback),
      m_zipFolderResolver(zipFolderOnHost),
      m_clock([] { return QDateTime::currentDateTime(); })
{
}

void DeleteEngine::setZipFolderResolver(std::function<QString(const QString &)> resolver)
{
    m_zipFolderResolver = std::move(resolver);
}

DeleteOutcome DeleteEngine::run()
{
    // Cleared per run, so the warning at the end names only the duplicates refused in this run.
    m_refusedDuplicates.clear();
    // The rows stay valid for the whole method, because the list changes only in removeEntries at
    // the very end.
    const QList<DeleteTarget> targets = selectedTargetsLastFirst(m_list, m_selection);
    DeleteOutcome outcome;
    // The method is read from the options now, so a change between runs applies to the next run.
    switch (deleteMethodOf(m_options)) {
    case DeleteMethod::RecycleBin:
        outcome = runRecycleBin(targets);
        break;
    case DeleteMethod::ZipBackup:
        outcome = runZipBackup(targets);
        break;
    case DeleteMethod::Plain:
        outcome = runPlain(targets);
        break;
    }
    // This runs after the method finished, so all refusals of one run share a single warning.
    reportRefusedDuplicates();
    return outcome;
}

PlainDeleter::Guard DeleteEngine::keeperGuard(const DuplicateKeeperCheck &check)
{
    // The guard holds check by reference and must not outlive it; each caller keeps check in a
    // local for as long as the deleter runs.
    return [this, &check](const DeleteTarget &target) {
        if (check.allows(target))
            return true;
        m_refusedDuplicates.append(target.dosPath);
        return false;
    };
}

void DeleteEngine::reportRefusedDuplicates()
{
    if (m_refusedDuplicates.isEmpty())
        return;
    MessageBoxes::warning(QStringLiteral("Kestrix 99"), kx::settings::uiText(kx::settings::UiTextKey::lng_del_nocopy)
                                                            + QStringLiteral("\n\n") + namedFilesText(m_refusedDuplicates));
}

DeleteOutcome DeleteEngine::runRecycleBin(const QList<DeleteTarget> &targets)
{
    m_feedback.statusDetail(m_feedback.preparingText);
    // One batch for all: the duplicates are checked just before it.
    const DuplicateKeeperCheck check(m_list, targets, m_everyCopyGroups);
    const PlainDeleter::Guard guard = keeperGuard(check);
    QList<DeleteTarget> allowed;
    for (const DeleteTarget &target : targets) {
        // A file already gone bypasses the guard and is passed on, so it is never named as a
        // refused duplicate; a file still there passes only when the duplicate check allows it.
        if (!fileExists(target.hostPath) || guard(target))
            allowed.append(target);
    }
    const RecycleBinDeleter deleter(m_homeTrashPath);
    const QList<int> removed = deleter.run(allowed);
    m_feedback.statusDetail(m_feedback.deletingText);
    // All targets go to removeEntries, not only the allowed ones, so refused and failed targets
    // end up in keptFiles and stay selected.
    return removeEntries(targets, removed);
}

DeleteOutcome DeleteEngine::runPlain(const QList<DeleteTarget> &targets)
{
    m_feedback.statusDetail(m_feedback.deletingText);
    const DuplicateKeeperCheck check(m_list, targets, m_everyCopyGroups);
    // Unlike the Recycle Bin path, which filters first, here the deleter applies the guard itself.
    const QList<int> removed = PlainDeleter(keeperGuard(check)).run(targets);
    m_feedback.statusDetail(QString());
    return removeEntries(targets, removed);
}

std::optional<QString> DeleteEngine::archivePath()
{
    // The proposed name comes from m_clock, so setClock decides it.
    const QString proposed = zipNameProposal(m_clock());
    const QString named = m_zipFolderResolver(m_options.ZipDir);
    // An empty name means no ZIP folder; otherwise ZipFolder::make decides whether the folder
    // exists or can be made.
    const bool usable = !named.isEmpty() && ZipFolder::make(named);
    // Unattended, nothing is asked: an unusable folder ends the backup with a warning naming
    // ZipDir, and nothing is deleted.
    if (m_unattended) {
        if (usable)
            return ZipFolder::freeName(named, proposed);
        MessageBoxes::warning(QStringLiteral("Kestrix 99"), kx::settings::uiText(kx::settings::UiTextKey::lng_zip_nofolder)
                                                                + QStringLiteral("\n\n") + m_options.ZipDir);
        return std::nullopt;
    }
    // A named folder that cannot be made is reported and the dialog falls back to the home folder;
    // with no folder named, it falls back without a message.
    if (!named.isEmpty() && !usable)
        MessageBoxes::warning(QStringLiteral("Kestrix 99"), kx::settings::uiText(kx::settings::UiTextKey::lng_zip_missing)
                                                                + QStringLiteral("\n\n") + m_options.ZipDir);
    // Without an asker no path is returned, which runZipBackup treats like a cancelled dialog.
    if (!m_askArchiveName)
        return std::nullopt;
    return m_askArchiveName(usable ? named : QDir::homePath(), proposed);
}

DeleteOutcome DeleteEngine::runZipBackup(const QList<DeleteTarget> &targets)
{
    m_feedback.statusDetail(addingFilesText());
    const auto archivePath = this->archivePath();
    // With no archive, the files still there are listed as kept and recount stays false, so
    // neither the list nor the counters change.
    if (!archivePath) {
        m_feedback.statusDetail(QString());
        DeleteOutcome outcome;
        for (const DeleteTarget &target : targets) {
            if (fileExists(target.hostPath))
                outcome.keptFiles.append(target.dosPath);
        }
        return outcome;
    }

    m_feedback.archiveAnimation(true);
    m_feedback.statusDetail(addingText());
    QStringList archivedFiles;
    // archivedFiles receives every existing file handed to the archive, while archived holds only
    // the targets the written archive was verified to hold.
    const QList<DeleteTarget> archived = archive(*archivePath, targets, archivedFiles);
    m_feedback.statusDetail(QString());
    m_feedback.archiveAnimation(false);

    // Without MoveToZIP the run only backs up: no entry leaves the list and recount stays false.
    if (!m_options.MoveToZIP) {
        DeleteOutcome outcome;
        outcome.archivedFiles = archivedFiles;
        return outcome;
    }

    // Only what the archive holds is deleted; a file that vanished meanwhile leaves the
    // list as with every method.
    QSet<int> archivedRows;
    for (const DeleteTarget &target : archived)
        archivedRows.insert(target.row);
    QList<DeleteTarget> deletable;
    QStringList kept;
    // Example: targets at rows 9, 7 and 4, where 9 was verified in the archive, 7 is gone and 4
    // failed to archive. Rows 9 and 7 go to the deleter; row 4 is kept and named in the warning.
    for (const DeleteTarget &target : targets) {
        if (archivedRows.contains(target.row) || !fileExists(target.hostPath))
            deletable.append(target);
        else
            kept.append(target.dosPath);
    }
    if (!kept.isEmpty())
        MessageBoxes::warning(zipErrorTitle(), notArchivedText(kept));
    // Built over all targets, so a target held back here is still not counted as a keeper for its
    // group.
    const DuplicateKeeperCheck check(m_list, targets, m_everyCopyGroups);
    const QList<int> removed = PlainDeleter(keeperGuard(check)).run(deletable);
    m_feedback.statusDetail(QString());
    DeleteOutcome outcome = removeEntries(targets, removed);
    // Set after removeEntries, because removeEntries starts a fresh outcome.
    outcome.archivedFiles = archivedFiles;
    return outcome;
}

QList<DeleteTarget> DeleteEngine::archive(const QString &archivePath, const QList<DeleteTarget> &targets,
                                          QStringList &archivedFiles)
{
    ZipBackup backup(archivePath);
    QList<DeleteTarget> added;
    bool archiveFailureShown = false;
    for (const DeleteTarget &target : targets) {
        // A file already gone is neither archived nor listed in archivedFiles.
        if (!fileExists(target.hostPath))
            continue;
        archivedFiles.append(target.dosPath);
        // The entry name comes from the exact DOS path, derived the same way as in the
        // verification below, so the two names match.
        if (backup.add(target.hostPath, ZipBackup::entryNameFor(target.exactDosPath))) {
            added.append(target);
            continue;
        }
        // One message per file that failed, but only one for an archive that cannot be opened.
        if (backup.archiveUnusable() && archiveFailureShown)
            continue;
        // Once the archive itself is unusable, later failures of that kind show nothing more;
        // failures of single files each show the error.
        archiveFailureShown = backup.archiveUnusable();
        MessageBoxes::error(zipErrorTitle(), zipErrorText());
    }
    // A failed finish is reported only when at least one file was added; with none added, nothing
    // is shown here.
    if (!backup.finish() && !added.isEmpty())
        MessageBoxes::error(zipErrorTitle(), zipErrorText());

    // The archive is read back after finish; a target whose add succeeded but whose entry does not
    // match the file on disk is left out and therefore kept.
    const ZipArchiveCheck check(archivePath);
    QList<DeleteTarget> held;
    for (const DeleteTarget &target : added) {
        if (check.holds(ZipBackup::entryNameFor(target.exactDosPath), target.hostPath))
            held.append(target);
    }
    return held;
}

DeleteOutcome DeleteEngine::removeEntries(const QList<DeleteTarget> &targets, const QList<int> &removedRows)
{
    const kx::scan::FileListModel &model = m_list;
    DeleteOutcome outcome;
    // Every path that reaches here asks for a recount, even when no row was removed.
    outcome.recount = true;
    outcome.removedEntries = int(removedRows.size());
    for (const int row : removedRows)
        outcome.removedKB += kx::sizeToKB(model.size(row));

    // Entries that stay keep their selection, whatever way the list drops the others.
    const QSet<int> removed(removedRows.cbegin(), removedRows.cend());
    // Each kept row moves up by the number of removed rows below it. Example: with rows 3 and 8
    // removed, a kept target at row 10 has two removed rows below it and becomes row 8, while one
    // at row 5 becomes row 4.
    QList<int> sortedRemoved = removedRows;
    std::sort(sortedRemoved.begin(), sortedRemoved.end());
    QList<int> stayingSelected;
    for (const DeleteTarget &target : targets) {
        if (removed.contains(target.row))
            continue;
        outcome.keptFiles.append(target.dosPath);
        const auto below = std::lower_bound(sortedRemoved.cbegin(), sortedRemoved.cend(), target.row);
        stayingSelected.append(target.row - int(below - sortedRemoved.cbegin()));
    }

    // Removal comes only after every kept row has been mapped, since the mapping needs the rows as
    // they were before.
    m_list.removeEntries(removedRows);
    QItemSelection selection;
    for (const int row : stayingSelected) {
        const QModelIndex index = model.index(row, 0);
        selection.select(index, index);
    }
    // Select adds to whatever selection the model keeps after the removal, marking whole rows.
    m_selection.select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    return outcome;
}

QString DeleteEngine::notArchivedText(const QStringList &dosPaths)
{
    return kx::settings::uiText(kx::settings::UiTextKey::lng_del_nozip) + QStringLiteral("\n\n") + namedFilesText(dosPaths);
}

} // namespace kx::deletion
