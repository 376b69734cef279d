#include "JunkSearch.h"

#include "FileListModel.h"
#include "FoundFile.h"
#include "HostNames.h"
#include "JunkSearchHost.h"
#include "SizeUnits.h"
#include "TrashFolders.h"
#include "TextOrder.h"

#include <algorithm>
#include <numeric>
#include <sys/stat.h>

namespace kx::scan {

namespace {

// Matching entries need their stored attributes (the ignore rules read them); folders
// are entered whatever their attributes, so theirs are never read.
constexpr platform::EntryDetails SearchDetails{true, false, false};

// A symlink to a folder stands for a folder, which is never listed (nor entered).
bool isLinkToFolder(const platform::FolderHandle &folder, const platform::FolderEntry &entry)
{
    struct stat target;
    return entry.isSymlink() && ::fstatat(folder.fd(), entry.rawName.constData(), &target, 0) == 0
        && S_ISDIR(target.st_mode);
}

} // namespace

struct JunkSearch::Walk
{
    DosMaskSet masks;
    platform::NameMatcher matcher;
    QByteArray hostPath; // host folder of the folder being searched, as bytes
};

JunkSearch::JunkSearch(FileListModel &list, const platform::DriveTable &drives, JunkSearchHost &host)
    : m_list(list), m_resolver(drives), m_host(host)
{
    m_reader.setDetails(SearchDetails);
}

JunkSearch::~JunkSearch() = default;

void JunkSearch::resetCounters()
{
    m_scannedFolders = 0;
    m_foundFiles = 0;
    m_foundKB = 0;
}

bool JunkSearch::AddFoundFile(const QString &dosPath)
{
    const std::optional<QString> hostPath = m_resolver.toHostFile(dosPath);
    if (!hostPath)
        return false;
    const qsizetype slash = hostPath->lastIndexOf(u'/');
    if (platform::TrashFolders::forDrives(m_resolver.drives())
            .holds(platform::encodeHostName(slash <= 0 ? QStringLiteral("/") : hostPath->left(slash))))
        return false;
    const std::optional<std::int64_t> size = m_list.addFile(dosPath, *hostPath);
    if (!size)
        return false;
    ++m_foundFiles;
    m_foundKB += sizeToKB(std::uint64_t(std::max<std::int64_t>(*size, 0)));
    m_host.foundFilesChanged(m_foundFiles, m_foundKB);
    return true;
}

void JunkSearch::AddFoundFile(const FoundFile &file)
{
    const std::int64_t size = m_list.addFile(file);
    ++m_foundFiles;
    m_foundKB += sizeToKB(std::uint64_t(std::max<std::int64_t>(size, 0)));
    m_host.foundFilesChanged(m_foundFiles, m_foundKB);
}

void JunkSearch::searchDrives(const QString &driveLetters, const QString &folderMask, const QStringList &masks)
{
    for (const QChar letter : driveLetters) {
        SearchFolder(QString(letter) + u':' + folderMask, masks);
        m_list.sortPass();
    }
}

void JunkSearch::SearchFolder(const QString &dosFolder, const QStringList &masks)
{
    Walk walk{DosMaskSet(masks), {}, {}};
    walk.matcher = [&set = walk.masks](QStringView name) { return int(set.indexOfFirstMatch(name)); };
    const platform::TrashFolders trash = platform::TrashFolders::forDrives(m_resolver.drives());
    m_reader.setTrashFolders(trash);
    platform::FolderHandle root;
    // Resolved as the drive roots are, so that what is listed can be deleted.
    if (const std::optional<QString> hostFolder = m_resolver.toHostFolder(dosFolder)) {
        walk.hostPath = platform::encodeHostName(*hostFolder);
        if (!trash.holds(walk.hostPath))
            root = platform::FolderHandle::openRootBytes(walk.hostPath);
    }
    searchFolder(walk, dosFolder, root, 0);
}

void JunkSearch::searchFolder(Walk &walk, const QString &dosFolder, const platform::FolderHandle &handle,
                              std::size_t depth)
{
    if (m_host.stopRequested())
        return;
    ++m_scannedFolders;
    m_host.folderEntered(dosFolder, m_scannedFolders);
    const QString folder = dosFolder.endsWith(u'\\') ? dosFolder : dosFolder + u'\\';

    platform::FolderListing &listing = listingAt(depth);
    listing.clear();
    if (handle.isOpen())
        m_reader.read(handle, walk.matcher, listing); // what was read before a failure counts
    for (qsizetype mask = 0; mask < walk.masks.count(); ++mask) {
        m_host.processEvents();
        if (m_host.stopRequested() && stopEndsFolder(walk, listing, mask))
            return;
    }
    listMatches(walk, folder, handle, listing);

    const qsizetype hostLength = walk.hostPath.size();
    for (const platform::FolderEntry &subFolder : listing.subFolders) {
        const platform::FolderHandle child = handle.openChild(subFolder);
        if (!walk.hostPath.endsWith('/'))
            walk.hostPath += '/';
        walk.hostPath += subFolder.rawName;
        searchFolder(walk, folder + subFolder.name(), child, depth + 1);
        walk.hostPath.truncate(hostLength);
    }
}

// Searched once per mask, the folder would be enumerated again for this mask and the
// later ones, and the stop request seen at the first entry any of them lists.
bool JunkSearch::stopEndsFolder(const Walk &walk, const platform::FolderListing &listing, qsizetype mask) const
{
    for (const platform::FolderEntry &entry : listing.matches) {
        if (entry.maskIndex >= mask)
            return true;
        const QString name = entry.name();
        for (qsizetype later = mask; later < walk.masks.count(); ++later) {
            if (walk.masks.at(later).matches(name))
                return true;
        }
    }
    return false;
}

bool JunkSearch::ignored(const QString &folder, const platform::FolderEntry &entry) const
{
    if (entry.attributes & m_rules.IgnoreAttributeMask)
        return true;
    if (entry.size == 0 && m_rules.IgnoreZeroLengthFiles)
        return true;
    return m_rules.IgnoreFileList && !m_rules.IgnoreFileList->isEmpty()
        && m_rules.IgnoreFileList->contains(folder + entry.name());
}

// The folder's files go to the list in the case-insensitive order of their names; two
// names that differ only in case are two files here, and both are listed.
void JunkSearch::listMatches(Walk &walk, const QString &folder, const platform::FolderHandle &handle,
                             const platform::FolderListing &listing)
{
    std::vector<const platform::FolderEntry *> files;
    for (const platform::FolderEntry &entry : listing.matches) {
        if (!entry.isFolder() && !ignored(folder, entry) && !isLinkToFolder(handle, entry))
            files.push_back(&entry);
    }
    if (files.empty())
        return;
    std::vector<QString> names;
    names.reserve(files.size());
    for (const platform::FolderEntry *file : files)
        names.push_back(file->name());
    std::vector<std::size_t> order(files.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    const TextOrder textOrder = TextOrder::userLocale();
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return textOrder.compare(names[a], names[b]) < 0;
    });
    const QString hostFolder = platform::decodeHostName(walk.hostPath);
    for (const std::size_t index : order)
        AddFoundFile(FoundFile::fromEntry(folder, hostFolder, *files[index]));
}

platform::FolderListing &JunkSearch::listingAt(std::size_t depth)
{
    while (m_listings.size() <= depth)
        m_listings.push_back(std::make_unique<platform::FolderListing>());
    return *m_listings[depth];
}

} // namespace kx::scan
