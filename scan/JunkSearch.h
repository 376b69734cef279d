#pragma once
// The junk-file search: walks a folder and its sub-folders on a drive and puts every
// file whose name matches a mask of the active filter into the found-files model,
// unless the ignore rules pass over it. It keeps the counters of scanned folders,
// found files and their size in KB (each file rounded up).
//
// Each folder is read once for all the masks and its sub-folders; the result is that
// of searching it once per mask: its matching files are listed together, in the
// case-insensitive order of their names, a file matched by several masks once, then
// its sub-folders are searched depth first in the order the file system returns them.
// Hidden and system folders are entered; a folder that merely matches a mask is never
// listed. The walk stays on the file system of the folder it starts from and never
// passes through a symlinked folder; symlinks in the starting folder itself are
// resolved, as a drive's root is. Nothing inside a trash folder is ever listed.
//
// The host handles window messages once per mask and folder. When it reports a stop
// request there, the folder being searched is abandoned (none of its files listed,
// none of its sub-folders searched) and every further folder returns at once.

#include "DosMaskSet.h"
#include "DosPathResolver.h"
#include "FolderReader.h"
#include "JunkSearchRules.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace kx::scan {

class FileListModel;
class JunkSearchHost;
struct FoundFile;

class JunkSearch
{
public:
    JunkSearch(FileListModel &list, const platform::DriveTable &drives, JunkSearchHost &host);
    ~JunkSearch();

    void setRules(const JunkSearchRules &rules) { m_rules = rules; }
    const JunkSearchRules &rules() const { return m_rules; }

    int ScannedFolderCount() const { return m_scannedFolders; }
    int FoundFileCount() const { return m_foundFiles; }
    std::int64_t FoundKB() const { return m_foundKB; }
    void resetCounters();

    // Lists the file of a full DOS name ("C:\Temp\a.tmp") as it is, without the ignore
    // rules. True when it was listed (it exists and is not a folder).
    bool AddFoundFile(const QString &dosPath);
    // Lists a file the walk found and counts it.
    void AddFoundFile(const FoundFile &file);

    // Searches each drive of driveLetters ("CD") in turn from letter + ":" + folderMask,
    // sorting the list once after each drive.
    void searchDrives(const QString &driveLetters, const QString &folderMask, const QStringList &masks);
    // Searches a DOS folder ("C:\Temp", "C:temp") and its sub-folders.
    void SearchFolder(const QString &dosFolder, const QStringList &masks);

private:
    struct Walk;

    void searchFolder(Walk &walk, const QString &dosFolder, const platform::FolderHandle &folder,
                      std::size_t depth);
    // True when, after the host's messages for mask `mask`, a stop request ends the
    // folder: some entry of it is left to enumerate for this or a later mask.
    bool stopEndsFolder(const Walk &walk, const platform::FolderListing &listing, qsizetype mask) const;
    bool ignored(const QString &folder, const platform::FolderEntry &entry) const;
    void listMatches(Walk &walk, const QString &folder, const platform::FolderHandle &handle,
                     const platform::FolderListing &listing);
    platform::FolderListing &listingAt(std::size_t depth);

    FileListModel &m_list;
    platform::DosPathResolver m_resolver;
    JunkSearchHost &m_host;
    JunkSearchRules m_rules;
    platform::FolderReader m_reader;
    std::vector<std::unique_ptr<platform::FolderListing>> m_listings; // one per depth, reused
    int m_scannedFolders = 0;
    int m_foundFiles = 0;
    std::int64_t m_foundKB = 0;
};

} // namespace kx::scan
