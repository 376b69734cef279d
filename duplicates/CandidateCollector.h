#pragma once
// The collection phase of a duplicate search: walks every root on every selected drive
// with the tree scanner, applies the folder rule (SYSBCKUP, skip fragments, desktop.ini)
// and the file rule (skip list, the two reserved names, a fresh look at the entry, empty
// files, master and filter drives), and keeps the candidates with their folders.
//
// Only regular files become candidates: a symlink, device or pipe is never compared.

#include "Candidate.h"
#include "DupFields.h"
#include "DuplicateOptions.h"
#include "DuplicateTexts.h"
#include "EarlyKeyReader.h"
#include "FolderList.h"
#include "SizeSet.h"
#include "SortedStringList.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class TTreeScanner;

namespace kx::duplicates {

class DuplicateHost;

class CandidateCollector : public QObject
{
    Q_OBJECT
public:
    enum class MasterMode { Normal, Master, Filter };

    CandidateCollector(TTreeScanner &scanner, DuplicateHost &host, QObject *parent = nullptr);

    // Full DOS paths of files that never become candidates (loaded from Skip.kdl).
    SortedStringList &skipFileList() { return m_skipFileList; }

    // find_files_to_compare: normalises the fields (showing a message per removed root)
    // and walks the roots on each drive of driveLetters ("CD"). stopRequested is read
    // after each root and each drive: once set, nothing further is walked.
    void find_files_to_compare(DupFields &fields, const QString &driveLetters, const DuplicateOptions &options,
                               const std::atomic_bool &stopRequested, const DuplicateTexts &texts);

    const CandidateList &candidates() const { return m_candidates; }
    const FolderList &folders() const { return m_folders; }
    // Hands the candidates and their folders over (the collector keeps none).
    CandidateList takeCandidates() { return std::exchange(m_candidates, {}); }
    FolderList takeFolders() { return std::exchange(m_folders, {}); }
    std::int64_t scannedFolders() const { return m_scannedFolders; }
    // True when a walk of the last collection lost folders (see TTreeScanner::FoldersLost).
    bool foldersLost() const { return m_foldersLost; }
    void clear();

private:
    void TreeScanner1DirectoryFound(TTreeScanner *sender);
    void TreeScanner1FileFound(TTreeScanner *sender);
    void TreeScanner1DirectoryDone(TTreeScanner *sender);
    bool isFolderSkipped(const QString &folder, bool holdsDesktopIni) const;
    QString keyOf(const QString &name, std::int64_t size) const;
    // Hands the files of the folder just reported to the early key reader.
    void queueFolderKeys();
    void addToKeyFiles(const TTreeScanner *sender, const QByteArray &rawName, std::int64_t size, std::uint64_t inode);
    void takeEarlyKeys();

    TTreeScanner &m_scanner;
    DuplicateHost &m_host;
    DuplicateOptions m_options;
    DuplicateTexts m_texts;
    MasterMode m_mode = MasterMode::Normal;
    SortedStringList m_skipFileList{SortedStringList::Duplicates::Ignore};
    QStringList m_skipFragments;
    QSet<QString> m_masterKeys;
    CandidateList m_candidates;
    FolderList m_folders;
    std::vector<quint32> m_openFolders; // the folders entered and not yet done
    quint32 m_currentFolder = 0;
    bool m_skipCurrentFolder = false;
    std::int64_t m_scannedFolders = 0;
    bool m_foldersLost = false;
    std::unique_ptr<EarlyKeyReader> m_keyReader; // when content keys will be needed
    kx::platform::OwnedDescriptor m_keyFolder;    // a copy of the walk's descriptor of their folder
    std::vector<EarlyKeyReader::File> m_keyFiles;
    SizeSet m_sizesSeen; // while keys are read early
};

} // namespace kx::duplicates
