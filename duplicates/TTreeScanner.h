#pragma once
// TTreeScanner walks a folder tree of a drive and reports, by signals, each folder it
// enters, each file that matches one of its masks, the end of each folder and the end
// of the search. It knows nothing of duplicates: its clients filter in their handlers.
//
// Paths are DOS paths ("C:\data\"; folders always end in a backslash); the drive table
// maps them onto host folders. Each folder is read once (one-pass enumeration), its
// files and sub-folders are gathered and sorted before it is reported, and the progress
// callback runs once per folder (where the host handles its events, so that a Stop can
// clear ContinueSearch).
// The walk never leaves the starting folder's file system and never follows a symlink
// to a folder below the starting folder (whose own symlinks are resolved, as a drive's
// root is). Nothing inside a trash folder is reported.

#include "DosMaskSet.h"
#include "DriveTable.h"
#include "FolderEntry.h"
#include "FolderHandle.h"
#include "FolderReader.h"
#include "SortedStringList.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class TTreeScanner : public QObject
{
    Q_OBJECT
public:
    explicit TTreeScanner(QObject *parent = nullptr);
    ~TTreeScanner() override;

    // The drives DOS paths are resolved with; the environment's when never set.
    void setDriveTable(const kx::platform::DriveTable &drives);
    // The drives DOS paths are resolved with.
    kx::platform::DriveTable driveTable() const;
    // Called once per folder before it is read (where the host may handle its events);
    // none by default.
    void setProgressCallback(std::function<void()> pump) { m_pump = std::move(pump); }

    // The folder or file being reported, and the file's size (0 for folders).
    QString FileFound() const { return m_fileEntry ? m_fileFound + m_fileName : m_fileFound; }
    std::int64_t FileSize() const { return m_fileSize; }
    bool SearchInProgress() const { return m_searchInProgress; }

    // The reported file's host path and its entry as the enumeration described it
    // (during OnFileFound only; the host folder also during OnDirectoryFound).
    QString FileFoundHost() const;
    QString CurrentHostFolder() const { return m_hostFolder; }
    // The open folder of the reported file (during OnFileFound only); -1 when none.
    int CurrentFolderFd() const;
    const kx::platform::FolderEntry *FileEntry() const { return m_fileEntry; }
    // The reported file's exact name (decoded losslessly).
    QString FileName() const { return m_fileEntry ? m_fileName : QString(); }

    // A file name (ASCII, any case) whose presence in a folder clients want to know of
    // without reading the folder again; empty for none.
    void setMarkerFileName(const QByteArray &name) { m_markerName = name.toLower(); }
    // During OnDirectoryFound and for that folder's files: true when the folder holds
    // a non-folder entry named as the marker in any case, whatever the masks.
    bool FolderHoldsMarker() const { return m_folderHoldsMarker; }

    // An entry of the folder being read, with its decoded name.
    struct NamedEntry
    {
        QString name;
        const kx::platform::FolderEntry *entry = nullptr;
    };
    // Reads the reported file's entry again from its open folder; nothing when it is gone.
    std::optional<kx::platform::FolderEntry> rereadFileEntry() const;

    QString InitialDirectory() const { return m_initialDirectory; }
    void setInitialDirectory(const QString &folder) { m_initialDirectory = folder; }

    // The first mask in sorted order; writing (ignored while searching) makes it the only one.
    QString FileMask() const;
    void setFileMask(const QString &mask);
    // The masks as comma text in sorted order; writing (ignored while searching)
    // replaces them, case-insensitive repeats dropped.
    QString FileMaskCommaText() const { return m_masks.toCommaText(); }
    void setFileMaskCommaText(const QString &text);

    bool Recursive() const { return m_recursive; }
    void setRecursive(bool on) { m_recursive = on; }
    bool FindHiddenFiles() const { return m_findHiddenFiles; }
    void setFindHiddenFiles(bool on) { m_findHiddenFiles = on; }
    bool FindHiddenFolders() const { return m_findHiddenFolders; }
    void setFindHiddenFolders(bool on) { m_findHiddenFolders = on; }

    // Runs one complete search and returns when it has ended.
    void StartSearch();

    // True when the last search could not open a folder for want of file descriptors,
    // or could not find a folder again after walking below it: what lies there was
    // not reported, and the search is incomplete.
    bool FoldersLost() const { return m_foldersLost; }

    // Levels of the walk whose folders stay open while their sub-folders are walked;
    // deeper folders are closed meanwhile and opened again from their sub-folder.
    static constexpr int MaxOpenLevels = 16;

    // Set by StartSearch; a client clears it to stop the walk.
    bool ContinueSearch = false;

signals:
    void OnDirectoryFound(TTreeScanner *sender);
    void OnDirectoryDone(TTreeScanner *sender);
    void OnSearchDone(TTreeScanner *sender);
    void OnFileFound(TTreeScanner *sender);

private:
    // handle may be closed while sub-folders are walked; it is open again (when it can
    // be) on return.
    void ScanFolder(const QString &folder, const QString &hostFolder, kx::platform::FolderHandle &handle,
                    int depth);
    // The sub-folder opened from its open parent; notes a failure for want of descriptors.
    kx::platform::FolderHandle openSubFolder(const kx::platform::FolderHandle &parent,
                                             const kx::platform::FolderEntry &entry);
    // Reads the folder into listing and gives its reported files and entered
    // sub-folders in name order, pointing into listing.
    void readFolder(const kx::platform::FolderHandle &handle, kx::platform::FolderListing &listing,
                    std::vector<NamedEntry> &files, std::vector<NamedEntry> &subFolders);
    bool isMarker(QStringView name) const;
    bool isFileReported(const kx::platform::FolderEntry &entry) const;
    bool isFolderEntered(const kx::platform::FolderEntry &entry) const;
    QString currentDosFolder() const;
    std::optional<QString> hostPathOf(const QString &dosFolder) const;

    std::optional<kx::platform::DriveTable> m_drives;
    std::function<void()> m_pump; // the progress callback
    kx::SortedStringList m_masks{kx::SortedStringList::Duplicates::Ignore};
    kx::DosMaskSet m_maskSet;
    kx::platform::FolderReader m_reader;
    QString m_fileFound; // the folder, or while a file is reported the folder it lies in
    std::int64_t m_fileSize = 0;
    bool m_searchInProgress = false;
    QString m_initialDirectory;
    bool m_recursive = true;
    bool m_findHiddenFiles = false;
    bool m_findHiddenFolders = false;
    QByteArray m_markerName;
    bool m_folderHoldsMarker = false;
    bool m_foldersLost = false;

    // The folder whose files are being reported.
    const kx::platform::FolderHandle *m_handle = nullptr;
    QString m_hostFolder;
    const kx::platform::FolderEntry *m_fileEntry = nullptr;
    QString m_fileName;
};
