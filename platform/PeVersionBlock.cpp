/*
 * Finds the version block of a PE image through a caller-supplied Reader, so the file never has to
 * be held whole. readHeaders checks the DOS and PE signatures and collects the resource directory
 * entry and the section table. fileSpanOf turns an image address into a file offset through that
 * table. find reads the resource section once, walks the type, name and language folders with
 * entryOf and subfolder, and maps the data entry's address to the bytes it returns. Each number is
 * read through Bytes only after holds has confirmed it lies inside what was read.
 */
#include "PeVersionBlock.h"

#include <QList>
#include <QtEndian>

namespace kx::platform {

namespace {

constexpr quint32 kResourceSectionLimit = 16u << 20;
constexpr quint32 kVersionBlockLimit = 0x10000;
constexpr quint32 kVersionType = 16; // RT_VERSION
constexpr quint32 kHighBit = 0x80000000u;
constexpr int kMaxSections = 96;

// Little-endian numbers at checked offsets of a buffer.
class Bytes
{
public:
    explicit Bytes(QByteArray data) : m_data(std::move(data)) {}
    // True when [offset, offset + length) lies inside.
    bool holds(quint64 offset, quint64 length) const
    {
        // The check is written as a subtraction so that offset plus length cannot wrap around.
        // With 64 bytes held, offset 60 and length 8 fail, because 8 > 64 - 60.
        return offset <= quint64(m_data.size()) && length <= quint64(m_data.size()) - offset;
    }
    quint16 u16(quint64 offset) const { return qFromLittleEndian<quint16>(m_data.constData() + offset); }
    quint32 u32(quint64 offset) const { return qFromLittleEndian<quint32>(m_data.constData() + offset); }
    const QByteArray &data() const { return m_data; }

private:
    QByteArray m_data;
};

struct Section
{
    quint32 virtualAddress = 0;
    quint32 rawSize = 0;
    quint32 rawOffset = 0;
};

// Where an address of the loaded image lies in the file, and how much of its section
// follows it there.
struct FileSpan
{
    quint64 offset = 0;
    quint32 length = 0;
};

std::optional<FileSpan> fileSpanOf(const QList<Section> &sections, quint32 rva)
{
    for (const Section &section : sections) {
        // The subtraction also avoids overflowing virtualAddress + rawSize. Only the part of a
        // section that is stored in the file counts, so an address past rawSize finds no span.
        if (rva >= section.virtualAddress && rva - section.virtualAddress < section.rawSize) {
            const quint32 inside = rva - section.virtualAddress;
            return FileSpan{quint64(section.rawOffset) + inside, section.rawSize - inside};
        }
    }
    return std::nullopt;
}

struct Headers
{
    QList<Section> sections;
    quint32 resourceRva = 0;
    quint32 resourceSize = 0;
};

std::optional<Headers> readHeaders(const PeVersionBlock::Reader &read)
{
    const Bytes dos(read(0, 64));
    if (!dos.holds(0, 64) || dos.data().left(2) != "MZ")
        return std::nullopt;
    // The DOS header holds the offset of the PE signature at 0x3C.
    const quint64 pe = dos.u32(0x3C);
    // Signature, file header, and the largest optional header's fixed part with the
    // resource directory entry.
    const Bytes head(read(pe, 4 + 20 + 112 + 3 * 8));
    if (!head.holds(0, 24) || head.data().left(4) != QByteArray("PE\0\0", 4))
        return std::nullopt;
    // The section count is clamped to kMaxSections, so a forged count cannot request a huge
    // section table.
    const int sectionCount = std::min<int>(head.u16(6), kMaxSections);
    const quint16 optionalSize = head.u16(20);
    if (!head.holds(24, 2))
        return std::nullopt;
    const quint16 magic = head.u16(24);
    quint64 countAt = 0;
    // The optional header starts at 24, after the 4-byte signature and the 20-byte file header.
    // Its count of data directories lies 92 bytes in for PE32 (0x10B) and 108 bytes in for PE32+
    // (0x20B).
    if (magic == 0x10B)
        countAt = 24 + 92;
    else if (magic == 0x20B)
        countAt = 24 + 108;
    else
        return std::nullopt;
    const quint64 directoriesAt = countAt + 4;
    // The resource directory is the third 8-byte data directory (index 2), so the count must be at
    // least 3. Its entry must also end inside the optional header size the file declares.
    const quint64 resourceEntryAt = directoriesAt + 2 * 8;
    if (!head.holds(countAt, 4) || head.u32(countAt) < 3 || !head.holds(resourceEntryAt, 8)
        || resourceEntryAt + 8 > 24 + quint64(optionalSize))
        return std::nullopt;
    Headers headers;
    headers.resourceRva = head.u32(resourceEntryAt);
    headers.resourceSize = head.u32(resourceEntryAt + 4);
    if (headers.resourceRva == 0 || headers.resourceSize == 0)
        return std::nullopt;
    // The section table follows the optional header at 40 bytes per section. A short read only
    // yields fewer sections.
    const Bytes table(read(pe + 24 + optionalSize, quint32(sectionCount) * 40));
    for (int i = 0; i < sectionCount && table.holds(quint64(i) * 40, 40); ++i) {
        const quint64 at = quint64(i) * 40;
        headers.sections.append({table.u32(at + 12), table.u32(at + 16), table.u32(at + 20)});
    }
    return headers;
}

// The entry of a resource folder at `folder` (an offset in the resource section) that
// `wanted` picks: an id entry of that id, or (without one) the first entry.
std::optional<quint32> entryOf(const Bytes &resources, quint32 folder, std::optional<quint32> wanted)
{
    if (!resources.holds(folder, 16))
        return std::nullopt;
    // The last two 16-bit fields of the folder header count the named entries and the id entries.
    // Both kinds follow the header in one array of 8-byte entries.
    const quint32 count = quint32(resources.u16(folder + 12)) + resources.u16(folder + 14);
    for (quint32 i = 0; i < count; ++i) {
        const quint64 at = quint64(folder) + 16 + quint64(i) * 8;
        if (!resources.holds(at, 8))
            return std::nullopt;
        const quint32 name = resources.u32(at);
        // A set high bit marks a named entry, which is never matched against an id but can still
        // be taken as the first entry.
        if (!wanted || (!(name & kHighBit) && name == *wanted))
            return resources.u32(at + 4);
    }
    return std::nullopt;
}

// Follows a folder entry: the offset of the folder it points at.
std::optional<quint32> subfolder(std::optional<quint32> entry)
{
    // Only an entry with the high bit set points to a subfolder. A data entry found where a folder
    // is expected ends the walk.
    if (!entry || !(*entry & kHighBit))
        return std::nullopt;
    return *entry & ~kHighBit;
}

} // namespace

std::optional<QByteArray> PeVersionBlock::find(const Reader &read)
{
    const std::optional<Headers> headers = readHeaders(read);
    if (!headers)
        return std::nullopt;
    const std::optional<FileSpan> section = fileSpanOf(headers->sections, headers->resourceRva);
    if (!section)
        return std::nullopt;
    // The read is the smallest of three limits: the rest of the section, the declared resource
    // size and 16 MiB. For example, a 40 MiB section with a declared size of 1 MiB reads 1 MiB.
    const quint32 length = std::min({section->length, headers->resourceSize, kResourceSectionLimit});
    const Bytes resources(read(section->offset, length));

    // Type, then name, then language: exactly three levels, the last one data.
    const std::optional<quint32> names = subfolder(entryOf(resources, 0, kVersionType));
    const std::optional<quint32> languages = names ? subfolder(entryOf(resources, *names, std::nullopt)) : std::nullopt;
    const std::optional<quint32> data = languages ? entryOf(resources, *languages, std::nullopt) : std::nullopt;
    // The last level must be a data entry with the high bit clear. Its 16 bytes begin with the
    // block's image address and its size.
    if (!data || (*data & kHighBit) || !resources.holds(*data, 16))
        return std::nullopt;
    const std::optional<FileSpan> block = fileSpanOf(headers->sections, resources.u32(*data));
    if (!block)
        return std::nullopt;
    const quint32 size = std::min({resources.u32(*data + 4), block->length, kVersionBlockLimit});
    if (size == 0)
        return std::nullopt;
    return read(block->offset, size);
}

std::optional<QByteArray> PeVersionBlock::find(const QByteArray &image)
{
    // Over memory, an offset past the end gives an empty array, and mid returns fewer bytes when
    // the request runs past the end.
    return find([&image](quint64 offset, quint32 length) {
        if (offset >= quint64(image.size()))
            return QByteArray();
        return image.mid(qsizetype(offset), qsizetype(length));
    });
}

} // namespace kx::platform
