#pragma once
// A list of strings kept in case-insensitive order (TextOrder), each with an integer
// of data, and a policy for strings equal to one already present: Ignore (not added),
// Accept (inserted before the equal strings already there, so the one added last
// stands first) or Error (the add is refused and reported to the caller).
//
// Entries are held in blocks of bounded size, so inserting into a list of several
// hundred thousand names costs a binary search and a short move, not a move of the
// whole list; access by index is a binary search over the blocks.

#include "TextOrder.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace kx {

namespace detail {
struct SortedEntry
{
    QString text;
    qint64 data = 0;
};
} // namespace detail

} // namespace kx

Q_DECLARE_TYPEINFO(kx::detail::SortedEntry, Q_RELOCATABLE_TYPE);

namespace kx {

class SortedStringList
{
public:
    enum class Duplicates { Ignore, Accept, Error };

    explicit SortedStringList(Duplicates duplicates = Duplicates::Ignore,
                              TextOrder order = TextOrder::userLocale());

    Duplicates duplicates() const { return m_duplicates; }
    const TextOrder &order() const { return m_order; }

    qsizetype count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }

    // index must lie in 0 .. count() - 1, as for QList.
    const QString &at(qsizetype index) const;
    qint64 data(qsizetype index) const;
    void setData(qsizetype index, qint64 data);

    // Inserts text at its place. Returns the new entry's index, or -1 when an equal
    // string is present and the policy is Ignore or Error (nothing is added then).
    qsizetype add(const QString &text, qint64 data = 0);
    // Adds every item in turn; false when the Error policy refused one (the others
    // are added all the same).
    bool addAll(const QStringList &texts);

    // True when an equal string is present; index receives the position of the first
    // equal string, or else the position where text would be inserted.
    bool find(QStringView text, qsizetype *index) const;
    // The position of the first equal string, or -1.
    qsizetype indexOf(QStringView text) const;
    bool contains(QStringView text) const { return indexOf(text) >= 0; }

    void removeAt(qsizetype index);
    // Removes the first equal string; true when there was one.
    bool remove(QStringView text);
    void clear();

    QStringList toStringList() const;
    QString toCommaText() const;
    // Replaces the contents by the items of a comma text; false as for addAll.
    bool fromCommaText(const QString &text);

private:
    using Entry = detail::SortedEntry;
    using Block = QList<Entry>;
    struct Position
    {
        std::size_t block = 0;
        qsizetype offset = 0;
    };

    Position lowerBound(QStringView text) const;
    Position locate(qsizetype index) const;
    qsizetype indexOf(Position position) const;
    bool holdsEqualAt(Position position, QStringView text) const;
    void insertAt(Position position, Entry entry);
    void splitBlock(std::size_t block);
    void shiftStartsFrom(std::size_t first, qsizetype delta);
    const Entry &entryAt(qsizetype index) const;

    Duplicates m_duplicates;
    TextOrder m_order;
    std::vector<Block> m_blocks;
    std::vector<qsizetype> m_starts; // index of each block's first entry
    qsizetype m_count = 0;
};

} // namespace kx
