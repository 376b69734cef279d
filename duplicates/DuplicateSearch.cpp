#include "DuplicateSearch.h"

#include "DosPathResolver.h"
#include "DriveTable.h"
#include "DuplicateHost.h"
#include "FileListModel.h"
#include "HostNames.h"
#include "LocalMinutes.h"
#include "SavedDuplicateList.h"
#include "SavedEntryResolver.h"
#include "SavedFileIdentity.h"

#include <malloc.h>

namespace kx::duplicates {

DuplicateSearch::DuplicateSearch(DuplicateHost &host, kx::scan::FileListModel &list, QObject *parent)
    : QObject(parent), m_host(host), m_list(list), m_scanner(this), m_collector(m_scanner, host, this),
      m_comparer(host, list)
{
    m_scanner.setObjectName(QStringLiteral("TreeScanner1"));
    m_scanner.setRecursive(true);
    m_scanner.setFindHiddenFiles(true);
    m_scanner.setFindHiddenFolders(false);
    m_scanner.setProgressCallback([this] { m_host.workProgressed(); });
}

void DuplicateSearch::setDriveTable(const kx::platform::DriveTable &drives)
{
    m_drives = drives;
    m_scanner.setDriveTable(drives);
}

void DuplicateSearch::stop()
{
    if (m_scanner.SearchInProgress()) {
        m_scanner.ContinueSearch = false;
        m_stopRequested = true;
    } else if (m_comparer.CompareInProgress()) {
        m_stopRequested = true;
    }
}

void DuplicateSearch::scanOrStop(DupFields &fields, const QString &driveLetters, const DuplicateOptions &options,
                                 const DuplicateTexts &texts)
{
    if (isBusy()) {
        stop();
        return;
    }
    if (!m_drives)
        m_scanner.setDriveTable(kx::platform::DriveTable::fromEnvironment());
    m_host.showScannedFolders(0);
    m_host.setStatusText(0, texts.searching);
    m_host.searchStarted();
    m_stopRequested = false;
    m_list.clear();

    m_collector.find_files_to_compare(fields, driveLetters, options, m_stopRequested, texts);

    CandidateList candidates = m_collector.takeCandidates();
    FolderList folders = m_collector.takeFolders();
    m_collector.clear();
    // A walk that lost folders did not search everything: it says so as a stopped one does.
    const bool scanCompleted = m_scanner.ContinueSearch && !m_collector.foldersLost();
    m_comparer.compare_files(candidates, folders, options, m_stopRequested, texts, scanCompleted);
    // The search's memory goes back to the system before the end of the search is
    // announced (with a sound, whose module is loaded then).
    ::malloc_trim(0);
    m_host.searchEnded();
    m_host.setStatusText(0, QString());
}

int DuplicateSearch::loadSavedLines(const QStringList &lines, const DuplicateTexts &texts)
{
    SavedEntryResolver resolver(m_drives ? *m_drives : kx::platform::DriveTable::fromEnvironment());
    m_list.clear();
    m_host.setProgressVisible(true);
    m_host.setProgressPosition(0);
    m_host.setProgressMaximum(int(lines.size()) - 1);
    int added = 0;
    std::int64_t lastSize = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        m_host.setProgressPosition(int(i));
        QStringList fields = SavedDuplicateList::fieldsOf(lines.at(i));
        if (fields.isEmpty())
            fields << QString();
        // Delete acts on what is listed: an entry whose file is gone or changed is dropped.
        // The list keeps no groups: runs of equal size form them.
        if (const std::optional<kx::scan::FoundFile> file = resolver.resolve(fields)) {
            using Place = kx::scan::FileListModel::GroupPlace;
            m_list.addFile(*file, file->size == lastSize ? Place::Member : Place::Head);
            lastSize = file->size;
            ++added;
        }
    }
    m_list.flushPending();
    m_host.setProgressVisible(false);
    m_host.setStatusText(0, texts.savedListLoaded);
    // The counters say what the list holds, whatever they said before.
    m_comparer.setCountsBytes(true);
    m_comparer.countListed(texts);
    return added;
}

QStringList DuplicateSearch::savedLines() const
{
    QStringList lines;
    kx::scan::LocalMinutes minutes;
    for (int row = 0; row < m_list.count(); ++row) {
        SavedFileIdentity identity = SavedFileIdentity::ofFile(kx::platform::encodeHostName(m_list.hostPath(row)));
        // A file changed since it was listed is not the duplicate that was found.
        const std::optional<SavedFileIdentity::Stamp> &stamp = identity.stamp();
        if (stamp
            && (stamp->size != m_list.size(row)
                || minutes.fromUtcNs(stamp->modifiedNs) != m_list.entry(row).modified))
            identity.dropStamp();
        // The caption field stays lower case, as every saved list has it; the identity
        // field names the exact file.
        lines << SavedDuplicateList::lineOf(m_list.caption(row).toLower(), m_list.subItems(row)) + u','
                     + identity.field();
    }
    return lines;
}

QStringList DuplicateSearch::newLines() const
{
    QStringList captions;
    for (int row = 0; row < m_list.count(); ++row)
        captions << m_list.caption(row).toLower();
    return SavedDuplicateList::newListCaptions(captions);
}

} // namespace kx::duplicates
