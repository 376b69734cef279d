/*
 * Opens an archive read-only with libzip and indexes its entry names by raw bytes. holds()
 * computes a file's size and CRC-32 with zlib and compares them first with the archive directory's
 * values. It then compares them with the entry's data as decompressed. newestEntryTime() returns
 * the largest modification time the directory reports.
 */
#include "ZipArchiveCheck.h"

#include "HostNames.h"
#include "ZipSourceFile.h"

#include <zip.h>
#include <zlib.h>

#include <sys/stat.h>

#include <array>

namespace kx::deletion {

namespace {

struct FileFacts
{
    zip_uint64_t size = 0;
    zip_uint32_t crc = 0;
    bool operator==(const FileFacts &) const = default;
};

std::optional<FileFacts> readFileFacts(const QString &hostPath)
{
    FILE *file = openRegularFileForReading(hostPath);
    if (!file)
        return std::nullopt;
    FileFacts facts;
    // crc32 with a null buffer gives the starting value; folding in each chunk gives the same
    // result as one call over the whole file.
    uLong crc = crc32(0L, Z_NULL, 0);
    std::array<unsigned char, 1 << 16> buffer;
    size_t count = 0;
    while ((count = fread(buffer.data(), 1, buffer.size(), file)) > 0) {
        crc = crc32(crc, buffer.data(), uInt(count));
        facts.size += count;
    }
    // If a read error rather than end of file ended the loop, the partial checksum is discarded.
    const bool readAll = !ferror(file);
    fclose(file);
    if (!readAll)
        return std::nullopt;
    facts.crc = zip_uint32_t(crc);
    return facts;
}

// The size and CRC-32 of an entry's data as extraction gives it; nothing when it cannot
// be read whole or gives more than expectedSize bytes.
std::optional<FileFacts> readEntryFacts(zip *archive, zip_uint64_t index, zip_uint64_t expectedSize)
{
    zip_file_t *entry = zip_fopen_index(archive, index, 0);
    if (!entry)
        return std::nullopt;
    FileFacts facts;
    uLong crc = crc32(0L, Z_NULL, 0);
    std::array<unsigned char, 1 << 16> buffer;
    zip_int64_t count = 0;
    // Reading stops once more than expectedSize bytes have arrived. For example, with expectedSize
    // 100, a first chunk of 150 bytes makes size 150, ending the loop, and the result is nothing.
    while (facts.size <= expectedSize && (count = zip_fread(entry, buffer.data(), buffer.size())) > 0) {
        crc = crc32(crc, buffer.data(), uInt(count));
        facts.size += zip_uint64_t(count);
    }
    zip_fclose(entry);
    // A negative count from zip_fread is a read error.
    if (count < 0 || facts.size > expectedSize)
        return std::nullopt;
    facts.crc = zip_uint32_t(crc);
    return facts;
}

} // namespace

ZipArchiveCheck::ZipArchiveCheck(const QString &archiveHostPath)
{
    int error = 0;
    const QByteArray path = kx::platform::encodeHostName(archiveHostPath);
    // A failed open leaves m_archive null; isOpen() is then false, holds() false and
    // newestEntryTime() nothing.
    m_archive = zip_open(path.constData(), ZIP_RDONLY, &error);
    if (!m_archive)
        return;
    // zip_name_locate() cannot find names that are not UTF-8 by their raw bytes.
    const zip_int64_t entries = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t index = 0; index < entries; ++index) {
        // Names are keyed by their raw bytes, so holds() finds them by encodeHostName of the entry
        // name.
        if (const char *name = zip_get_name(m_archive, zip_uint64_t(index), ZIP_FL_ENC_RAW))
            m_entryIndex.insert(QByteArray(name), zip_uint64_t(index));
    }
}

ZipArchiveCheck::~ZipArchiveCheck()
{
    if (m_archive)
        zip_discard(m_archive);
}

bool ZipArchiveCheck::holds(const QString &entryName, const QString &hostPath) const
{
    if (!m_archive)
        return false;
    const auto found = m_entryIndex.constFind(kx::platform::encodeHostName(entryName));
    if (found == m_entryIndex.constEnd())
        return false;
    const zip_uint64_t index = found.value();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_archive, index, 0, &stat) != 0)
        return false;
    // Without a known size and CRC in the directory there is nothing to compare, so the entry does
    // not count.
    if (!(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_CRC))
        return false;
    const auto facts = readFileFacts(hostPath);
    // The cheap directory comparison comes first, so the entry data is decompressed only for a
    // likely match.
    if (!facts || facts->size != stat.size || facts->crc != stat.crc)
        return false;
    // The archive's directory may describe an entry whose data is lost or damaged:
    // the data itself is read back, as a restore would read it.
    return readEntryFacts(m_archive, index, facts->size) == facts;
}

std::optional<std::time_t> ZipArchiveCheck::newestEntryTime() const
{
    if (!m_archive)
        return std::nullopt;
    std::optional<std::time_t> newest;
    const zip_int64_t entries = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t index = 0; index < entries; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // Entries without a modification time are skipped; if none has one, the result is nothing.
        if (zip_stat_index(m_archive, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_MTIME))
            continue;
        if (!newest || stat.mtime > *newest)
            newest = stat.mtime;
    }
    return newest;
}

} // namespace kx::deletion
