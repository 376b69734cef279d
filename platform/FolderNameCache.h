#pragma once
// What a path look-up needs of a folder beyond "does this exact name exist": the entry
// a name reaches without regard to case, or by its Wine short name (WineShortName).
// A folder is read once and its names kept, so that many look-ups of names missing in
// one big folder cost one read, not one each. Listings are kept up to a bound on the
// names held (the least recently used go first) and read again when the folder's
// modification or change time moved. Meant to live for one scan.

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace kx::platform {

class FolderNameCache
{
public:
    enum class Match { Found, None, Error };

    explicit FolderNameCache(qsizetype maxNames = 2'000'000);

    // The entry of the folder at hostFolder (a path without symlinks; folderInfo: its
    // stat) that wanted reaches: the first, in the folder's order, whose name equals
    // wanted without regard to case or, when wanted looks like a Wine short name, whose
    // short name it is. Error when the folder cannot be read.
    Match find(const QByteArray &hostFolder, const struct stat &folderInfo, const QString &wanted, QByteArray *found);

    // How many times a folder was read.
    int folderReads() const { return m_reads; }

private:
    struct Listing
    {
        qint64 modified = 0;
        qint64 changed = 0;
        std::vector<QByteArray> names;            // folder order
        QHash<QString, qsizetype> byFoldedName;   // the first index of each case-folded name
        std::optional<QHash<QString, qsizetype>> byShortName; // made at the first short-name look-up
    };
    using FolderKey = std::pair<quint64, quint64>; // device, inode

    // The folder's listing, read when it is not kept or changed; null when unreadable.
    Listing *listing(const QByteArray &hostFolder, const struct stat &folderInfo, std::unique_ptr<Listing> &uncached);
    std::unique_ptr<Listing> read(const QByteArray &hostFolder, const struct stat &folderInfo);
    static qsizetype shortNameIndex(Listing &listing, const QString &wanted);

    QCache<FolderKey, Listing> m_listings;
    int m_reads = 0;
};

} // namespace kx::platform
