/*
 * Walks a folder tree from a DOS start folder and emits a signal for each folder entered, each
 * matching file and each folder finished. While a signal runs, the scanner's fields describe the
 * current item. StartSearch resolves the start to a host folder, leaves it closed when it lies
 * inside a trash folder, and hands the handle to ScanFolder. ScanFolder reads a folder, reports
 * its files in name order, then recurses into its sub-folders. A shortage of descriptors, or a
 * parent that cannot be reopened, sets m_foldersLost. Mask setters are ignored while a search
 * runs.
 */
#include "TTreeScanner.h"

#include "DosMaskMatcher.h"
#include "DosPathResolver.h"
#include "FileAttributes.h"
#include "FolderListing.h"
#include "HostNames.h"
#include "TextOrder.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

using kx::platform::FolderEntry;
using NamedEntry = TTreeScanner::NamedEntry;
using kx::platform::FolderHandle;
namespace fa = kx::platform::FileAttribute;

namespace {

// Case-insensitive order of the user's locale; names equal that way keep a fixed
// order by their bytes, so two files whose names differ only in case stay two files.
// Each kept entry comes with its decoded name, decoded once.
template<typename Keep>
std::vector<NamedEntry> sortedByName(const std::vector<FolderEntry> &entries, Keep keep)
{
    const kx::TextOrder order = kx::TextOrder::userLocale();
    std::vector<NamedEntry> named;
    // Counting first lets the vector be reserved exactly. The stored pointers point into entries
    // and stay valid only while that vector is unchanged.
    named.reserve(std::size_t(std::count_if(entries.cbegin(), entries.cend(), keep)));
    for (const FolderEntry &entry : entries) {
        if (keep(entry))
            named.push_back({entry.name(), &entry});
    }
    std::sort(named.begin(), named.end(), [&order](const NamedEntry &a, const NamedEntry &b) {
        const int byName = order.compare(a.name, b.name);
        // Names equal under the locale order, such as "A.txt" and "a.txt", are ordered by their
        // raw bytes, which keeps the sort strict.
        return byName != 0 ? byName < 0 : a.entry->rawName < b.entry->rawName;
    });
    return named;
}

// Right after a failed open: true when it failed for want of file descriptors.
bool ranOutOfDescriptors()
{
    // errno must be read right after the open, before another call changes it. Callers clear it
    // first, so a stale value cannot count.
    return errno == EMFILE || errno == ENFILE;
}

QString withBackslash(const QString &folder)
{
    // For example, "C:\data" becomes "C:\data\".
    return folder.endsWith(u'\\') ? folder : folder + u'\\';
}

QString joinHost(const QString &folder, const QString &name)
{
    // For example, "/" and "x" give "/x", while "/a" and "x" give "/a/x".
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

} // namespace

TTreeScanner::TTreeScanner(QObject *parent)
    : QObject(parent)
{
}

TTreeScanner::~TTreeScanner() = default;

void TTreeScanner::setDriveTable(const kx::platform::DriveTable &drives)
{
    m_drives = drives;
}

int TTreeScanner::CurrentFolderFd() const
{
    // Gives -1 while no folder is open, including outside a search.
    return m_handle && m_handle->isOpen() ? m_handle->fd() : -1;
}

QString TTreeScanner::FileFoundHost() const
{
    // Without a current file, the answer is the current folder's host path.
    return m_fileEntry ? joinHost(m_hostFolder, m_fileName) : m_hostFolder;
}

std::optional<FolderEntry> TTreeScanner::rereadFileEntry() const
{
    if (!m_fileEntry || !m_handle || !m_handle->isOpen())
        return std::nullopt;
    struct stat info {};
    // The stat is made relative to the folder's descriptor without following a symlink, so it sees
    // the listed entry itself even if its path was renamed.
    if (::fstatat(m_handle->fd(), m_fileEntry->rawName.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    // Starting from the listed entry keeps its name and attributes; only the stat fields are
    // refreshed.
    FolderEntry entry = *m_fileEntry;
    entry.size = std::int64_t(info.st_size);
    entry.mode = info.st_mode;
    entry.device = std::uint64_t(info.st_dev);
    entry.inode = std::uint64_t(info.st_ino);
    entry.linkCount = std::uint32_t(info.st_nlink);
    entry.modified = kx::platform::FileTime{std::int64_t(info.st_mtim.tv_sec), std::int32_t(info.st_mtim.tv_nsec)};
    return entry;
}

QString TTreeScanner::FileMask() const
{
    return m_masks.isEmpty() ? QString() : m_masks.at(0);
}

void TTreeScanner::setFileMask(const QString &mask)
{
    if (m_searchInProgress)
        return;
    m_masks.clear();
    m_masks.add(mask);
}

void TTreeScanner::setFileMaskCommaText(const QString &text)
{
    if (m_searchInProgress)
        return;
    m_masks.fromCommaText(text);
}

kx::platform::DriveTable TTreeScanner::driveTable() const
{
    // Without a table set, the environment's table is rebuilt on every call.
    return m_drives ? *m_drives : kx::platform::DriveTable::fromEnvironment();
}

std::optional<QString> TTreeScanner::hostPathOf(const QString &dosFolder) const
{
    const kx::platform::DriveTable drives = driveTable();
    // Resolved as the drive roots are, so that the files found can be deleted.
    return kx::platform::DosPathResolver(drives).toHostFolder(dosFolder);
}

QString TTreeScanner::currentDosFolder() const
{
    const kx::platform::DriveTable drives = driveTable();
    const std::optional<QString> dos = kx::platform::DosPathResolver(drives).toDos(QDir::currentPath());
    // Falls back to "C:\" when the current directory maps to no drive.
    return dos ? *dos : QStringLiteral("C:\\");
}

void TTreeScanner::StartSearch()
{
    m_searchInProgress = true;
    m_fileFound.clear();
    m_fileSize = 0;
    if (m_initialDirectory.isEmpty())
        m_initialDirectory = currentDosFolder();
    // A trailing backslash lets ScanFolder append sub-folder names directly.
    m_initialDirectory = withBackslash(m_initialDirectory);
    ContinueSearch = true;
    m_maskSet = kx::DosMaskSet(m_masks.toStringList());
    // A file's stored attributes only matter for hiding it; folders always need theirs.
    m_reader.setDetails(kx::platform::EntryDetails{!m_findHiddenFiles, true, false});

    const kx::platform::TrashFolders trash = kx::platform::TrashFolders::forDrives(driveTable());
    m_reader.setTrashFolders(trash);
    const std::optional<QString> host = hostPathOf(m_initialDirectory);
    // A start folder inside the trash stays unopened. ScanFolder then reports it with nothing
    // listed.
    const bool inTrash = host && trash.holds(kx::platform::encodeHostName(*host));
    m_foldersLost = false;
    // Cleared so that ranOutOfDescriptors sees only this open's failure.
    errno = 0;
    FolderHandle root = host && !inTrash ? FolderHandle::openRoot(*host) : FolderHandle();
    if (!root.isOpen() && ranOutOfDescriptors())
        m_foldersLost = true;
    // An unresolved start gives an empty host folder and a closed handle.
    ScanFolder(m_initialDirectory, host.value_or(QString()), root, 0);

    // m_handle pointed at root, a local that dies when this function returns.
    m_handle = nullptr;
    m_fileEntry = nullptr;
    m_searchInProgress = false;
    emit OnSearchDone(this);
}

bool TTreeScanner::isFileReported(const FolderEntry &entry) const
{
    if (!entry.matched() || entry.isFolder())
        return false;
    // An entry carrying the directory or volume-label attribute is never reported, even when
    // isFolder() is false.
    if (entry.attributes & (fa::Directory | fa::VolumeLabel))
        return false;
    return m_findHiddenFiles || !(entry.attributes & fa::Hidden);
}

bool TTreeScanner::isFolderEntered(const FolderEntry &entry) const
{
    // Folders with the System attribute are never entered, even when hidden folders are.
    if (entry.attributes & fa::System)
        return false;
    return m_findHiddenFolders || !(entry.attributes & fa::Hidden);
}

bool TTreeScanner::isMarker(QStringView name) const
{
    if (m_markerName.isEmpty() || name.size() != m_markerName.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char16_t unit = name[i].unicode();
        // Only ASCII A–Z are folded, so a name "ABC" matches a marker "abc" but not a marker
        // "ABC".
        if (unit >= u'A' && unit <= u'Z')
            unit += u'a' - u'A';
        // Each unit is compared with the marker's byte read as unsigned.
        if (unit != char16_t(static_cast<unsigned char>(m_markerName[i])))
            return false;
    }
    return true;
}

void TTreeScanner::readFolder(const FolderHandle &handle, kx::platform::FolderListing &listing,
                              std::vector<NamedEntry> &sortedFiles, std::vector<NamedEntry> &sortedSubFolders)
{
    m_folderHoldsMarker = false;
    if (!handle.isOpen())
        return;
    const kx::DosMaskSet &masks = m_maskSet;
    QByteArrayList markers; // the marker's spellings in this folder (ASCII, so raw = decoded)
    const kx::platform::NameMatcher matcher = [this, &masks, &markers](QStringView name) {
        if (isMarker(name))
            markers.append(name.toLatin1());
        return int(masks.indexOfFirstMatch(name));
    };
    m_reader.read(handle, matcher, listing); // a folder read in part gives what was read
    // The marker counts only when one of its spellings names something other than a folder,
    // checked without following a symlink.
    m_folderHoldsMarker = std::any_of(markers.cbegin(), markers.cend(), [&handle](const QByteArray &name) {
        struct stat info {};
        return ::fstatat(handle.fd(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(info.st_mode);
    });
    // These lists point into listing, which must outlive them; ScanFolder keeps it in scope.
    sortedFiles = sortedByName(listing.matches, [this](const FolderEntry &entry) { return isFileReported(entry); });
    sortedSubFolders = sortedByName(listing.subFolders,
                                    [this](const FolderEntry &entry) { return isFolderEntered(entry); });
}

FolderHandle TTreeScanner::openSubFolder(const FolderHandle &parent, const FolderEntry &entry)
{
    errno = 0;
    FolderHandle child = parent.openChild(entry);
    if (!child.isOpen() && ranOutOfDescriptors())
        m_foldersLost = true;
    return child;
}

void TTreeScanner::ScanFolder(const QString &folder, const QString &hostFolder, FolderHandle &handle, int depth)
{
    if (m_pump)
        m_pump();
    if (!ContinueSearch)
        return;

    // The fields are reset before OnDirectoryFound, so a handler sees the folder with no current
    // file.
    m_fileSize = 0;
    m_fileFound = folder;
    m_handle = &handle;
    m_hostFolder = hostFolder;
    m_fileEntry = nullptr;
    kx::platform::FolderListing listing;
    std::vector<NamedEntry> files;
    std::vector<NamedEntry> subFolders;
    readFolder(handle, listing, files, subFolders);
    emit OnDirectoryFound(this);

    for (const NamedEntry &file : files) {
        // Set for each file, so a handler can read that file's host path and call rereadFileEntry.
        m_handle = &handle;
        m_hostFolder = hostFolder;
        m_fileEntry = file.entry;
        m_fileName = file.name;
        m_fileFound = folder; // FileFound() adds the name when asked
        m_fileSize = file.entry->size;
        emit OnFileFound(this);
    }
    m_fileEntry = nullptr;
    // For example, folder "C:\d\" with last file "b" leaves "C:\d\b".
    if (!files.empty())
        m_fileFound += m_fileName; // FileFound() goes on naming the last file reported
    m_fileSize = 0;
    // Not held while the sub-folders are walked.
    std::vector<NamedEntry>().swap(files);
    std::vector<FolderEntry>().swap(listing.matches);

    for (const NamedEntry &sub : subFolders) {
        const QString subFolder = folder + sub.name + u'\\';
        if (m_recursive) {
            FolderHandle child = openSubFolder(handle, *sub.entry);
            // A deep tree would hold a descriptor per level and run out of them.
            const bool closeMeanwhile = depth >= MaxOpenLevels && child.isOpen();
            const std::uint64_t device = handle.device();
            const std::uint64_t inode = handle.inode();
            if (closeMeanwhile)
                handle = FolderHandle();
            // handle may be closed here, so code reached from this call must not rely on this
            // level's descriptor.
            ScanFolder(subFolder, joinHost(hostFolder, sub.name), child, depth + 1);
            if (closeMeanwhile) {
                handle = child.openParent(device, inode);
                if (!handle.isOpen())
                    m_foldersLost = true; // moved meanwhile: its other sub-folders are out of reach
            }
        } else {
            // Without recursion a sub-folder is reported but neither opened nor read.
            m_fileFound = subFolder;
            m_handle = &handle;
            m_hostFolder = joinHost(hostFolder, sub.name);
            m_folderHoldsMarker = false; // not read
            emit OnDirectoryFound(this);
        }
    }
    // The recursion changed these fields, so they are restored for OnDirectoryDone.
    m_handle = &handle;
    m_hostFolder = hostFolder;
    emit OnDirectoryDone(this);
    // Cleared because handle belongs to the caller and may be closed after the return.
    m_handle = nullptr;
}
