/*
 * Answers case-insensitive and short-name look-ups in a folder from a kept listing of its names,
 * so a folder is read from disk once per change rather than once per look-up. find asks listing
 * for the folder's Listing. listing takes it from a QCache keyed by device and inode, but only
 * while the stat's modification and change times equal, to the nanosecond, those recorded when it
 * was read; otherwise read lists the folder anew. The case-folded index is built during the read,
 * and the short-name index on the first look-up of a name that looks hashed.
 */
#include "FolderNameCache.h"

#include "DosNames.h"
#include "HostNames.h"
#include "WineShortName.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace kx::platform {

namespace {

qint64 nanoseconds(const struct timespec &time)
{
    // Seconds and nanoseconds become one count, so two timestamps compare exactly: 5 s and 7 ns
    // give 5000000007.
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

// Keeps the first index of a key: the first entry in the folder's order wins.
void insertFirst(QHash<QString, qsizetype> &index, const QString &key, qsizetype position)
{
    // A key that comes out empty is never indexed, so no name can be reached through an empty key.
    if (!key.isEmpty() && !index.contains(key))
        index.insert(key, position);
}

} // namespace

FolderNameCache::FolderNameCache(qsizetype maxNames) : m_listings(maxNames) {}

FolderNameCache::Match FolderNameCache::find(const QByteArray &hostFolder, const struct stat &folderInfo,
                                             const QString &wanted, QByteArray *found)
{
    std::unique_ptr<Listing> uncached;
    Listing *folder = listing(hostFolder, folderInfo, uncached);
    if (!folder)
        return Match::Error;
    qsizetype position = folder->byFoldedName.value(wanted.toCaseFolded(), -1);
    if (WineShortName::looksHashed(wanted)) {
        const qsizetype byShortName = shortNameIndex(*folder, wanted);
        // The lower position of the two indexes wins. If wanted folds to the name at index 7 and
        // is also the short name of the entry at index 3, entry 3 is returned, which keeps the
        // first-in-folder-order rule.
        if (byShortName >= 0 && (position < 0 || byShortName < position))
            position = byShortName;
    }
    if (position < 0)
        return Match::None;
    *found = folder->names[size_t(position)];
    return Match::Found;
}

FolderNameCache::Listing *FolderNameCache::listing(const QByteArray &hostFolder, const struct stat &folderInfo,
                                                   std::unique_ptr<Listing> &uncached)
{
    const FolderKey key{quint64(folderInfo.st_dev), quint64(folderInfo.st_ino)};
    if (Listing *kept = m_listings.object(key)) {
        if (kept->modified == nanoseconds(folderInfo.st_mtim) && kept->changed == nanoseconds(folderInfo.st_ctim))
            return kept;
        m_listings.remove(key);
    }
    std::unique_ptr<Listing> fresh = read(hostFolder, folderInfo);
    if (!fresh)
        return nullptr;
    // The cost is the number of names plus one, so even an empty folder has a cost and the cache
    // bound counts the names held.
    const qsizetype cost = qsizetype(fresh->names.size()) + 1;
    if (cost > m_listings.maxCost()) { // too big to keep: used for this look-up only
        // uncached is owned by find's caller, so this listing lives only until that look-up
        // returns.
        uncached = std::move(fresh);
        return uncached.get();
    }
    Listing *kept = fresh.get();
    m_listings.insert(key, fresh.release(), cost);
    return kept;
}

std::unique_ptr<FolderNameCache::Listing> FolderNameCache::read(const QByteArray &hostFolder,
                                                                const struct stat &folderInfo)
{
    const int listFd = ::open(hostFolder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (listFd < 0)
        return nullptr;
    DIR *dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return nullptr;
    }
    ++m_reads;
    auto listing = std::make_unique<Listing>();
    listing->modified = nanoseconds(folderInfo.st_mtim);
    listing->changed = nanoseconds(folderInfo.st_ctim);
    // readdir returns null both at the end and on failure, so errno is reset before each call and
    // only a nonzero errno marks failure; an incomplete listing is dropped instead of being
    // cached.
    errno = 0;
    while (const struct dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") {
            insertFirst(listing->byFoldedName, decodeHostName(name).toCaseFolded(), qsizetype(listing->names.size()));
            listing->names.push_back(name);
        }
        errno = 0;
    }
    const bool complete = errno == 0;
    ::closedir(dir);
    return complete ? std::move(listing) : nullptr;
}

qsizetype FolderNameCache::shortNameIndex(Listing &listing, const QString &wanted)
{
    if (!listing.byShortName) {
        listing.byShortName.emplace();
        for (qsizetype i = 0; i < qsizetype(listing.names.size()); ++i)
            insertFirst(*listing.byShortName, WineShortName::of(dosNameFromHost(decodeHostName(listing.names[size_t(i)]))), i);
    }
    return listing.byShortName->value(wanted.toUpper(), -1);
}

} // namespace kx::platform
