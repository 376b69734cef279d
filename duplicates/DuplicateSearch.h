#pragma once
// A whole duplicate search of the Dup mode: the Scan/Stop command, the collection on
// the selected drives (CandidateCollector over the tree scanner) and, straight after,
// the comparison (DuplicateComparer) into the found-files list. Also reloads a saved
// list into the found-files list and turns the list into Saved.kdl and New.kdl lines.

#include "CandidateCollector.h"
#include "DupFields.h"
#include "DuplicateComparer.h"
#include "DuplicateOptions.h"
#include "DuplicateTexts.h"
#include "TTreeScanner.h"

#include <QObject>

#include <atomic>

namespace kx::platform {
class DriveTable;
}
namespace kx::scan {
class FileListModel;
}

namespace kx::duplicates {

class DuplicateHost;

class DuplicateSearch : public QObject
{
    Q_OBJECT
public:
    DuplicateSearch(DuplicateHost &host, kx::scan::FileListModel &list, QObject *parent = nullptr);

    TTreeScanner &TreeScanner1() { return m_scanner; }
    CandidateCollector &collector() { return m_collector; }
    DuplicateComparer &comparer() { return m_comparer; }
    void setDriveTable(const kx::platform::DriveTable &drives);

    // True while a collection or a comparison runs.
    bool isBusy() const { return m_scanner.SearchInProgress() || m_comparer.CompareInProgress(); }

    // Stops a running search, else runs a whole one, showing texts. fields are
    // normalised in place (the host sees them through showFields before the walk).
    void scanOrStop(DupFields &fields, const QString &driveLetters, const DuplicateOptions &options,
                    const DuplicateTexts &texts);
    // A running search stops at its next check (on every thread).
    void stop();

    // Replaces the found list by the lines of a saved list (see SavedDuplicateList),
    // each run of equal size a group, and counts the duplicates it holds; returns the
    // entries added. A line whose file is gone or changed is dropped (see
    // SavedEntryResolver).
    int loadSavedLines(const QStringList &lines, const DuplicateTexts &texts);
    // One Saved.kdl line per found-list entry, in list order, each ended by the
    // identity of its file (see SavedFileIdentity).
    QStringList savedLines() const;
    // The captions New.kdl keeps.
    QStringList newLines() const;

private:
    DuplicateHost &m_host;
    kx::scan::FileListModel &m_list;
    TTreeScanner m_scanner;
    CandidateCollector m_collector;
    DuplicateComparer m_comparer;
    std::optional<kx::platform::DriveTable> m_drives;
    // Set by stop(), read by the collection and every thread of the comparison.
    std::atomic_bool m_stopRequested{false};
};

} // namespace kx::duplicates
