#include "Candidate.h"

#include "HostNames.h"

#include <cstring>

namespace kx::duplicates {

bool CandidateList::append(Candidate candidate, QByteArrayView rawName)
{
    const std::size_t length = std::size_t(rawName.size());
    if (length > 0xFFFF || length > kBlockSize)
        return false;
    if (kBlockSize - m_usedInLastBlock < length) {
        if ((m_blocks.size() + 1) * kBlockSize > std::size_t(0xFFFFFFFFu))
            return false;
        m_blocks.push_back(std::make_unique<char[]>(kBlockSize));
        m_usedInLastBlock = 0;
    }
    std::memcpy(m_blocks.back().get() + m_usedInLastBlock, rawName.data(), length);
    candidate.nameAt = quint32((m_blocks.size() - 1) * kBlockSize + m_usedInLastBlock);
    candidate.nameLength = quint16(length);
    m_usedInLastBlock += length;
    m_items.push_back(candidate);
    return true;
}

QByteArrayView CandidateList::rawName(const Candidate &candidate) const
{
    const char *block = m_blocks[candidate.nameAt / kBlockSize].get();
    return QByteArrayView(block + candidate.nameAt % kBlockSize, candidate.nameLength);
}

QString CandidateList::name(const Candidate &candidate) const
{
    const QByteArrayView raw = rawName(candidate);
    return kx::platform::decodeHostName(raw.data(), raw.size());
}

} // namespace kx::duplicates
