/*
 * Open-addressing hash set of sizes with linear probing. -1 marks an empty slot, and the table
 * doubles before it would exceed half full.
 */
#include "SizeSet.h"

#include <algorithm>

namespace kx::duplicates {

namespace {

std::size_t slotOf(std::int64_t size, std::size_t mask)
{
    // Sizes cluster; a multiplicative hash spreads them over the table.
    return std::size_t((std::uint64_t(size) * 0x9E3779B97F4A7C15ull) >> 20) & mask;
}

} // namespace

bool SizeSet::insert(std::int64_t size)
{
    // Keeping the load at half or less means a probe always reaches an empty slot. The first
    // insert grows the table from 0 to 1024 slots.
    if ((m_count + 1) * 2 > m_slots.size())
        grow();
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = slotOf(size, mask);; slot = (slot + 1) & mask) {
        if (m_slots[slot] == size)
            return false;
        if (m_slots[slot] == kEmpty) {
            m_slots[slot] = size;
            ++m_count;
            return true;
        }
    }
}

void SizeSet::clear()
{
    std::vector<std::int64_t>().swap(m_slots);
    m_count = 0;
}

void SizeSet::grow()
{
    std::vector<std::int64_t> old(std::max<std::size_t>(m_slots.size() * 2, 1024), kEmpty);
    old.swap(m_slots);
    // The count restarts at zero because each re-insert below counts its size again.
    m_count = 0;
    for (const std::int64_t size : old) {
        if (size != kEmpty)
            insert(size);
    }
}

} // namespace kx::duplicates
