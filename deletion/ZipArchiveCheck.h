#pragma once
// Reads a finished ZIP archive back: whether it holds a file (an entry of that name
// whose data reads back with the file's size and CRC-32), and the time of its newest
// entry.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <ctime>
#include <optional>

struct zip;

namespace kx::deletion {

class ZipArchiveCheck
{
public:
    // Opens the archive read-only; an archive that cannot be opened holds nothing.
    explicit ZipArchiveCheck(const QString &archiveHostPath);
    ~ZipArchiveCheck();

    ZipArchiveCheck(const ZipArchiveCheck &) = delete;
    ZipArchiveCheck &operator=(const ZipArchiveCheck &) = delete;

    // True when the archive could be opened.
    bool isOpen() const { return m_archive != nullptr; }
    // True when the archive has an entry named entryName (exact bytes) whose data, read
    // back, has the size and CRC-32 of the file at hostPath as it is now.
    bool holds(const QString &entryName, const QString &hostPath) const;
    // The modification time of the newest entry; nothing for an empty archive.
    std::optional<std::time_t> newestEntryTime() const;

private:
    zip *m_archive = nullptr;
    // Entry indexes by their names' bytes as stored.
    QHash<QByteArray, quint64> m_entryIndex;
};

} // namespace kx::deletion
