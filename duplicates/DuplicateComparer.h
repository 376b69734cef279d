#pragma once
// The comparison phase of a duplicate search: forms groups of candidates of equal size
// (or, when size does not matter, one group of all), orders each group by a cheap key
// (the sum of the first 512 bytes, or the time stamp), and confirms the runs of equal
// keys byte for byte. Confirmed duplicates go to the found-files list, each run's head
// first, then the files equal to it.
//
// It works in stages, each a function named after it:
//   readRunKeys       the key of every file that shares its size (key runs);
//   confirmShortRuns  runs of fewer than 32 files split by content, several runs side
//                     by side (pairs compared byte for byte straight away);
//   hashLongRun       a longer run split as it is listed, its members' blocks hashed
//                     by all threads and equal hashes confirmed byte for byte;
//   listGroups        the classes of two or more files into the list, group by group.
// The host hears of progress at the boundaries of stages, runs, chunks and blocks (it
// decides when the window handles its events); the stop flag belongs to the caller.
//
// A run is split into classes of equal content by reading all its members block by
// block (see ContentClasses.h), so a long run costs linear time. Members that do not
// match their run's head form classes of their own, each headed by its first member,
// and two paths to one file (the same device and inode) are never duplicates of each
// other: only the first of them takes part.

#include "Candidate.h"
#include "ContentClasses.h"
#include "DuplicateOptions.h"
#include "DuplicateTexts.h"
#include "FileListModel.h"
#include "FolderList.h"

#include <QHash>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace kx {
class TextOrder;
}

namespace kx::duplicates {

class DuplicateHost;

class DuplicateComparer
{
public:
    DuplicateComparer(DuplicateHost &host, kx::scan::FileListModel &list);

    bool CompareInProgress() const { return m_compareInProgress; }
    std::int64_t ComparedBytes() const { return m_comparedBytes; }
    std::int64_t DupFoundCount() const { return m_dupFoundCount; }
    // Sets the counters to the duplicates the list holds now (after a deletion or a
    // reload): each group's members but one, with their bytes unless the last search
    // went by name; then shows them in texts.
    void countListed(const DuplicateTexts &texts);
    // The bytes of the duplicates count from now on (a reloaded list holds sizes).
    void setCountsBytes(bool counts) { m_countsBytes = counts; }

    // compare_files: consumes the candidates and their folders. stopRequested is read
    // between candidates, runs, chunks and blocks (on every thread); once set, the
    // comparison ends with what it listed. scanCompleted tells whether the collection
    // ran to its end (the final status).
    void compare_files(CandidateList &candidates, FolderList &folders, const DuplicateOptions &options,
                       const std::atomic_bool &stopRequested, const DuplicateTexts &texts, bool scanCompleted);

    // The run key of a candidate, whose raw name is name in the open folder: its
    // content sum or time stamp (size mode), with the top bit cleared; 0 for empty
    // files and in name mode.
    quint32 do_checksum(const Candidate &candidate, int folderFd, const QByteArray &name) const;

private:
    struct Member
    {
        QString dosPath;
        QString dosFolder;
        QString hostFolder;
        QString hostPath;
        std::int64_t size = 0;
        std::int64_t modifiedSeconds = 0;
        quint32 attributes = 0;
        bool attributesStored = false; // attributes hold the stored ones already
        QString name;
        QString nameKey;        // name mode: the name with ASCII letters upper-cased
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
    };

    // Shows ComparedBytes and DupFoundCount on the window's counters.
    void update_compare_display();
    // "Bytes: 1,234" and "Files: 2" (a % in a text is shown as it is).
    QString sizeText(std::int64_t bytes) const;
    QString foundText(std::int64_t found) const;
    // True once the caller asked the comparison to stop.
    bool stopRequested() const { return m_stopRequested->load(std::memory_order_relaxed); }

    Member memberOf(const CandidateList &candidates, quint32 index, const FolderList &folders) const;
    // Key runs: sets the run key of every candidate that shares its size with another,
    // folder by folder; stops early when the search is stopped.
    void readRunKeys(CandidateList &candidates, const FolderList &folders, const std::vector<quint32> &order);
    // True for each candidate (by index) that shares its size and run key with another.
    static std::vector<bool> inKeyRuns(const CandidateList &candidates, const std::vector<quint32> &order);
    // Listing: the groups in walk order (largest size first), each run of two or more
    // split by content and its classes listed.
    void listGroups(const CandidateList &candidates, const FolderList &folders, const std::vector<quint32> &order);
    // group: indices into candidates, all of one size (size mode) or all (name mode).
    void EvaluateGroup(std::int64_t size, std::vector<quint32> &group,
                       const CandidateList &candidates, const FolderList &folders);
    void evaluateRun(std::vector<Member> run);
    void listSameNames(const std::vector<Member> &run);
    void evaluateSizeRun(std::int64_t size, std::vector<quint32> run, const CandidateList &candidates,
                         const FolderList &folders, const kx::TextOrder &order);
    void keepFirstPathToEachFile(std::vector<quint32> &run, const CandidateList &candidates,
                                 const FolderList &folders, const kx::TextOrder &order) const;
    // A run of ShortRun files or more, split by content on every thread while the
    // progress bar moves through it.
    std::vector<ContentClasses::Class> hashLongRun(std::int64_t size, const std::vector<quint32> &run,
                                                   const std::vector<QString> &hostPaths,
                                                   const CandidateList &candidates);
    // The classes of equal content; nothing when progress stops the split. Safe on any
    // thread when progress is.
    std::vector<ContentClasses::Class> splitByContent(std::int64_t size, const std::vector<quint32> &run,
                                                      const std::vector<QString> &hostPaths,
                                                      const CandidateList &candidates,
                                                      const std::function<bool(std::int64_t)> &progress) const;
    std::vector<QString> hostPathsOf(const std::vector<quint32> &run, const CandidateList &candidates,
                                     const FolderList &folders) const;
    // Splits the short runs of every group by content ahead of the listing, several runs
    // side by side (see ParallelChunks.h); the listing then takes them from m_prepared.
    void confirmShortRuns(const CandidateList &candidates, const FolderList &folders,
                          const std::vector<quint32> &order);
    // The runs of a group, [first, end) of group: size mode sorts the group by run key
    // (ties in walk order) and runs share their key; name mode's runs share their name
    // but for the case of ASCII letters.
    static std::vector<std::pair<std::size_t, std::size_t>> runsOf(std::vector<quint32> &group,
                                                                   const CandidateList &candidates, bool bySize);
    std::vector<ContentClasses::Class> nameClasses(const std::vector<quint32> &run,
                                                   const CandidateList &candidates) const;
    void showRunProgress(std::size_t runSize, std::int64_t bytesRead, std::int64_t bytesInRun);
    void addToList(const Member &member, kx::scan::FileListModel::GroupPlace place);
    void finishGroup();
    // Status panel 1 when a group starts.
    QString groupStatus(std::size_t candidateCount) const;
    void showFinalStatus(bool scanCompleted);

    struct PreparedRun
    {
        std::vector<quint32> run; // with one path to each file
        std::vector<ContentClasses::Class> classes;
        std::vector<quint32> attributes; // by position: those of the classes' files, stored ones read
        bool split = false;
    };
    // By the first candidate of the run as the group forms it.
    QHash<quint32, PreparedRun> m_prepared;

    DuplicateHost &m_host;
    kx::scan::FileListModel &m_list;
    DuplicateOptions m_options;
    DuplicateTexts m_texts;
    const std::atomic_bool *m_stopRequested = nullptr; // the caller's, during compare_files
    bool m_compareInProgress = false;
    bool m_columnsFitted = false;
    bool m_countsBytes = true; // false after a search by name, which compares no bytes
    std::int64_t m_comparedBytes = 0;
    std::int64_t m_dupFoundCount = 0;
    int m_processed = 0;
    int m_groupLine = 0;
    int m_groupStart = 0;      // the progress position where the current group began
    int m_shownPosition = -1;
};

} // namespace kx::duplicates
