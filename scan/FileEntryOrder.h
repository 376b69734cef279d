#pragma once
// The order of a sort pass of the found-files list, by one column, in one direction:
//   0 (name)      the names, case-insensitive (letters a to z as A to Z, every other
//                 character by its code; a text that is a prefix of another comes first),
//                 names equal but for case by their exact spelling
//   1 (size)      the sizes
//   3 (modified)  the date-and-time texts, to the minute; an entry without one counts
//                 as the current time
//   other         the sub-item texts at position column - 1 (2 type, 4 attributes,
//                 5 path, 6 and 7 the empty version fields), case-insensitive as names
// Descending negates the result. Entries compare through numbers and ranks that give
// the same order as their texts would, so a sort pass never builds a text.

#include "FileListEntry.h"
#include "FileTypeTable.h"
#include "FolderTable.h"
#include "NameStore.h"

#include <QStringView>

#include <array>
#include <cstdint>
#include <vector>

namespace kx::scan {

class FileEntryOrder
{
public:
    FileEntryOrder(int column, bool ascending, const FileTypeTable &types, const FolderTable &folders,
                   const NameStore &names, std::int64_t nowLocalMs = LocalMinutes::nowLocalMs());

    // Negative, zero or positive as a comes before, with or after b.
    int compare(const FileListEntry &a, const FileListEntry &b) const;

    // True when the column orders by key() alone (every column but the name).
    bool ordersByKey() const { return m_column != 0; }
    // A number whose ascending order is the column's ascending order.
    std::int64_t key(const FileListEntry &entry) const;
    bool ascending() const { return m_ascending; }

    // The case-insensitive comparison of two texts described above.
    static int compareText(QStringView a, QStringView b);
    // The name column's order: compareText, then the exact spelling for case twins.
    static int compareNames(QStringView a, QStringView b);
    // The first eight characters of a text as compareText sees them, packed into two
    // numbers: texts whose prefixes differ compare as these numbers do.
    static std::array<quint64, 2> textPrefix(QStringView text);

private:
    int m_column;
    bool m_ascending;
    std::int64_t m_nowLocalMs;
    const NameStore &m_names;
    std::vector<std::int64_t> m_ranks; // of the types or folders, for columns 2 and 5
};

} // namespace kx::scan
