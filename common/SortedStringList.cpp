/*
 * Keeps strings, each with a qint64, in the order a TextOrder gives. They are stored as blocks of
 * at most 512 entries, with m_starts holding each block's first overall index. Lookups by text
 * binary-search the blocks by their last entry and then search within one block; lookups by index
 * binary-search m_starts. Every insert or removal updates m_count and shifts the starts of later
 * blocks, and an emptied block is dropped, so no block is ever empty.
 */
#include "SortedStringList.h"

#include "CommaText.h"

#include <algorithm>

namespace kx {

namespace {
// A block splits in two when it grows beyond this; small enough that an insert moves
// little, large enough that the block index stays short.
constexpr qsizetype MaxBlockSize = 512;
} // namespace

SortedStringList::SortedStringList(Duplicates duplicates, TextOrder order)
    : m_duplicates(duplicates)
    , m_order(std::move(order))
{
}

const QString &SortedStringList::at(qsizetype index) const
{
    return entryAt(index).text;
}

qint64 SortedStringList::data(qsizetype index) const
{
    return entryAt(index).data;
}

void SortedStringList::setData(qsizetype index, qint64 data)
{
    const Position position = locate(index);
    m_blocks[position.block][position.offset].data = data;
}

qsizetype SortedStringList::add(const QString &text, qint64 data)
{
    const Position position = lowerBound(text);
    // Under any policy but Accept, an equal entry refuses the text and -1 is returned. With
    // Accept, the new entry goes before its equals, at the lower bound.
    if (m_duplicates != Duplicates::Accept && holdsEqualAt(position, text))
        return -1;
    const qsizetype index = indexOf(position);
    insertAt(position, Entry{text, data});
    return index;
}

bool SortedStringList::addAll(const QStringList &texts)
{
    bool allAccepted = true;
    for (const QString &text : texts) {
        // A refused text makes the result false only under Duplicates::Error; under other policies
        // it is skipped without effect on the result.
        if (add(text) < 0 && m_duplicates == Duplicates::Error)
            allAccepted = false;
    }
    return allAccepted;
}

bool SortedStringList::find(QStringView text, qsizetype *index) const
{
    const Position position = lowerBound(text);
    // index receives the insertion position even when the text is absent.
    if (index)
        *index = indexOf(position);
    return holdsEqualAt(position, text);
}

qsizetype SortedStringList::indexOf(QStringView text) const
{
    qsizetype index = -1;
    return find(text, &index) ? index : -1;
}

void SortedStringList::removeAt(qsizetype index)
{
    const Position position = locate(index);
    Block &block = m_blocks[position.block];
    block.removeAt(position.offset);
    --m_count;
    // An emptied block is erased together with its start. Shifting from the same block number then
    // reaches exactly the blocks that followed it.
    if (block.isEmpty()) {
        m_blocks.erase(m_blocks.begin() + position.block);
        m_starts.erase(m_starts.begin() + position.block);
        shiftStartsFrom(position.block, -1);
    } else {
        shiftStartsFrom(position.block + 1, -1);
    }
}

bool SortedStringList::remove(QStringView text)
{
    const qsizetype index = indexOf(text);
    if (index < 0)
        return false;
    removeAt(index);
    return true;
}

void SortedStringList::clear()
{
    m_blocks.clear();
    m_starts.clear();
    m_count = 0;
}

QStringList SortedStringList::toStringList() const
{
    QStringList texts;
    texts.reserve(m_count);
    for (const Block &block : m_blocks) {
        for (const Entry &entry : block)
            texts += entry.text;
    }
    return texts;
}

QString SortedStringList::toCommaText() const
{
    return writeCommaText(toStringList());
}

bool SortedStringList::fromCommaText(const QString &text)
{
    // The list is cleared first, so even a false result leaves every accepted item in it.
    clear();
    return addAll(readCommaText(text));
}

// The first position whose entry does not sort before text (the end when none).
SortedStringList::Position SortedStringList::lowerBound(QStringView text) const
{
    const auto sortsBefore = [this](const Entry &entry, QStringView value) {
        return m_order.compare(entry.text, value) < 0;
    };
    const auto block = std::partition_point(m_blocks.begin(), m_blocks.end(),
                                            [&](const Block &b) { return sortsBefore(b.last(), text); });
    if (block == m_blocks.end()) {
        if (m_blocks.empty())
            return Position{};
        // When text sorts after everything, the position is the end of the last block, so insertAt
        // appends there instead of creating a block.
        return Position{m_blocks.size() - 1, m_blocks.back().size()};
    }
    const auto entry = std::lower_bound(block->begin(), block->end(), text, sortsBefore);
    return Position{std::size_t(block - m_blocks.begin()), entry - block->begin()};
}

SortedStringList::Position SortedStringList::locate(qsizetype index) const
{
    Q_ASSERT(index >= 0 && index < m_count);
    // upper_bound finds the first block that starts after index, and the block before it holds
    // index. With starts 0, 300 and 812, index 300 gives block 1, offset 0.
    const auto next = std::upper_bound(m_starts.begin(), m_starts.end(), index);
    const std::size_t block = std::size_t(next - m_starts.begin()) - 1;
    return Position{block, index - m_starts[block]};
}

qsizetype SortedStringList::indexOf(Position position) const
{
    // With no blocks, the only position is index 0.
    return m_blocks.empty() ? 0 : m_starts[position.block] + position.offset;
}

bool SortedStringList::holdsEqualAt(Position position, QStringView text) const
{
    if (m_blocks.empty() || position.offset >= m_blocks[position.block].size())
        return false;
    return m_order.compare(m_blocks[position.block][position.offset].text, text) == 0;
}

void SortedStringList::insertAt(Position position, Entry entry)
{
    // The first insert creates the single block that lowerBound's empty-list Position{} refers to.
    if (m_blocks.empty()) {
        m_blocks.emplace_back();
        m_starts.push_back(0);
    }
    m_blocks[position.block].insert(position.offset, std::move(entry));
    ++m_count;
    // Only later blocks shift; the block that received the entry keeps its start.
    shiftStartsFrom(position.block + 1, 1);
    if (m_blocks[position.block].size() > MaxBlockSize)
        splitBlock(position.block);
}

void SortedStringList::splitBlock(std::size_t block)
{
    Block &full = m_blocks[block];
    // Example: 513 entries split into 256 and 257, and the new block starts 256 after the old
    // one's start.
    const qsizetype half = full.size() / 2;
    Block upper(full.begin() + half, full.end());
    full.resize(half);
    m_blocks.insert(m_blocks.begin() + block + 1, std::move(upper));
    m_starts.insert(m_starts.begin() + block + 1, m_starts[block] + half);
}

// Adds delta to the start index of every block from the given one on.
void SortedStringList::shiftStartsFrom(std::size_t first, qsizetype delta)
{
    for (std::size_t i = first; i < m_starts.size(); ++i)
        m_starts[i] += delta;
}

const SortedStringList::Entry &SortedStringList::entryAt(qsizetype index) const
{
    const Position position = locate(index);
    return m_blocks[position.block][position.offset];
}

} // namespace kx
