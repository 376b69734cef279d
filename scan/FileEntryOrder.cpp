/*
 * Compares found-file entries for one column and direction without building texts. Names go
 * through compareNames. Every other column maps an entry to a 64-bit key whose order matches its
 * text's order. For the type and path columns, whose texts live in shared tables, the key is a
 * rank the constructor works out beforehand.
 */
#include "FileEntryOrder.h"

#include <algorithm>
#include <numeric>

namespace kx::scan {

namespace {

enum SortColumn { NameColumn = 0, SizeColumn = 1, TypeColumn = 2, ModifiedColumn = 3, AttributesColumn = 4, PathColumn = 5 };

char16_t upperAscii(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - (u'a' - u'A')) : c;
}

// Ranks of count texts in the text order; equal texts share a rank.
template <typename TextOf>
std::vector<std::int64_t> ranksOf(qsizetype count, const TextOf &textOf)
{
    // Sorts the table indices by their texts, then walks them and gives equal neighbours the same
    // rank. Example: texts "b", "A", "a" at indices 0, 1, 2 sort to "A", "a", "b", so ranks[1] =
    // ranks[2] = 0 and ranks[0] = 1.
    std::vector<qsizetype> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](qsizetype a, qsizetype b) { return FileEntryOrder::compareText(textOf(a), textOf(b)) < 0; });
    std::vector<std::int64_t> ranks(order.size());
    std::int64_t rank = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i > 0 && FileEntryOrder::compareText(textOf(order[i - 1]), textOf(order[i])) != 0)
            ++rank;
        ranks[static_cast<std::size_t>(order[i])] = rank;
    }
    return ranks;
}

} // namespace

int FileEntryOrder::compareText(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    const char16_t *pa = a.utf16();
    const char16_t *pb = b.utf16();
    for (qsizetype i = 0; i < common; ++i) {
        // Only a to z are folded; every other character compares by its raw code.
        const char16_t ca = upperAscii(pa[i]);
        const char16_t cb = upperAscii(pb[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

int FileEntryOrder::compareNames(QStringView a, QStringView b)
{
    const int result = compareText(a, b);
    if (result != 0)
        return result;
    const int exact = a.compare(b, Qt::CaseSensitive);
    return exact < 0 ? -1 : (exact > 0 ? 1 : 0);
}

std::array<quint64, 2> FileEntryOrder::textPrefix(QStringView text)
{
    std::array<quint64, 2> packed{0, 0};
    // Only the first 8 units count. Units 0-3 fill the first number and units 4-7 the second, 16
    // bits each, the first unit highest, so "ab" packs as 'A', 'B', then six zeros.
    const qsizetype length = std::min<qsizetype>(text.size(), 8);
    for (qsizetype i = 0; i < 8; ++i) {
        // A shorter text is padded with the lowest code, so it comes first as a prefix does.
        const quint64 unit = i < length ? upperAscii(text.utf16()[i]) : 0;
        packed[std::size_t(i / 4)] = (packed[std::size_t(i / 4)] << 16) | unit;
    }
    return packed;
}

FileEntryOrder::FileEntryOrder(int column, bool ascending, const FileTypeTable &types,
                               const FolderTable &folders, const NameStore &names, std::int64_t nowLocalMs)
    : m_column(column), m_ascending(ascending), m_nowLocalMs(nowLocalMs), m_names(names)
{
    if (column == TypeColumn)
        m_ranks = ranksOf(types.size(), [&](qsizetype i) { return QStringView(types.name(quint32(i))); });
    else if (column == PathColumn)
        m_ranks = ranksOf(folders.size(), [&](qsizetype i) { return QStringView(folders.dosFolder(quint32(i))); });
}

std::int64_t FileEntryOrder::key(const FileListEntry &entry) const
{
    switch (m_column) {
    case SizeColumn:
        return entry.size;
    case ModifiedColumn:
        // A missing time takes the current local time, so such entries sort as if written now.
        return entry.modified == LocalMinutes::None ? m_nowLocalMs : LocalMinutes::toLocalMs(entry.modified);
    case TypeColumn:
        // The ranks are built once, in the constructor, so the order must be built after the
        // tables hold every entry's type and folder index.
        return m_ranks[entry.type];
    case PathColumn:
        return m_ranks[entry.folder];
    case AttributesColumn: {
        // Four letters of equal length: their codes side by side order as the texts do.
        char16_t letters[4];
        attributeLetters(entry.attributes, letters);
        // Four 16-bit units fill the 64 bits exactly; read-only sits in the top unit, and a blank
        // sorts before any letter.
        std::int64_t packed = 0;
        for (char16_t letter : letters)
            packed = (packed << 16) | upperAscii(letter);
        return packed;
    }
    default:
        return 0; // the version fields are empty; columns beyond have no text
    }
}

int FileEntryOrder::compare(const FileListEntry &a, const FileListEntry &b) const
{
    int result;
    if (m_column == NameColumn) {
        result = compareNames(m_names.view(a.name), m_names.view(b.name));
    } else {
        const std::int64_t ka = key(a), kb = key(b);
        result = ka < kb ? -1 : (ka > kb ? 1 : 0);
    }
    // Descending flips the sign, so ties stay ties.
    return m_ascending ? result : -result;
}

} // namespace kx::scan
