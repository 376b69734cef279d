#pragma once
// A set of file sizes (never negative) in one flat table: the walk asks it once for
// every file it finds, where a node-based set would allocate for each new size.

#include <cstdint>
#include <vector>

namespace kx::duplicates {

class SizeSet
{
public:
    // True when size was not in the set before (it is now).
    bool insert(std::int64_t size);
    std::size_t size() const { return m_count; }
    void clear();

private:
    static constexpr std::int64_t kEmpty = -1;
    void grow();

    std::vector<std::int64_t> m_slots;
    std::size_t m_count = 0;
};

} // namespace kx::duplicates
