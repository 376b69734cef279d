#include "NameStore.h"

#include <algorithm>

namespace kx::scan {

NameStore::Ref NameStore::add(QStringView name)
{
    const qsizetype length = name.size();
    if (length == 0)
        return Ref{};
    if (length > kBlockUnits) {
        // Longer than a block (no file system gives such names): a block of its own,
        // after which the next name starts a fresh block.
        auto own = std::make_unique<char16_t[]>(std::size_t(length));
        std::copy_n(name.utf16(), length, own.get());
        m_blocks.push_back(std::move(own));
        m_usedInLastBlock = kBlockUnits;
        return Ref{quint32(m_blocks.size() - 1), 0, quint32(length)};
    }
    if (kBlockUnits - m_usedInLastBlock < length) {
        m_blocks.push_back(std::make_unique<char16_t[]>(std::size_t(kBlockUnits)));
        m_usedInLastBlock = 0;
    }
    std::copy_n(name.utf16(), length, m_blocks.back().get() + m_usedInLastBlock);
    const Ref ref{quint32(m_blocks.size() - 1), quint32(m_usedInLastBlock), quint32(length)};
    m_usedInLastBlock += length;
    return ref;
}

void NameStore::clear()
{
    std::vector<std::unique_ptr<char16_t[]>>().swap(m_blocks);
    m_usedInLastBlock = kBlockUnits;
}

} // namespace kx::scan
