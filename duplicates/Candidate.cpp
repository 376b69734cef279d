/*
 * A packed store of candidates, their names and devices. append() copies each name into 64 KB
 * blocks behind a two-byte little-endian length and records its offset in nameAt. It places the
 * candidate in a 4096-slot chunk and records its device once per folder, or in a side table when
 * it differs. rawName(), name() and device() read these back by candidate or index, and keeping()
 * rebuilds a filtered copy through append().
 */
#include "Candidate.h"

#include "HostNames.h"

#include <cstring>

namespace kx::duplicates {

bool CandidateList::append(Candidate candidate, std::uint64_t device, QByteArrayView rawName)
{
    const std::size_t length = std::size_t(rawName.size());
    const std::size_t stored = length + 2;
    // The length must fit two bytes, a name with its length must fit one block, and the index must
    // fit quint32 for the device table; a refused name leaves the list unchanged.
    if (length > 0xFFFF || stored > kBlockSize || m_size >= 0xFFFFFFFFu)
        return false;
    // m_usedInLastBlock starts at kBlockSize, so the first name always opens a block; a name that
    // does not fit the rest of a block starts a new one, leaving that rest unused.
    if (kBlockSize - m_usedInLastBlock < stored) {
        // nameAt is a quint32 offset over all blocks, so no block may start past 4 GB.
        if ((m_blocks.size() + 1) * kBlockSize > std::size_t(0xFFFFFFFFu))
            return false;
        m_blocks.push_back(std::make_unique<char[]>(kBlockSize));
        m_usedInLastBlock = 0;
    }
    // A new chunk of 4096 candidates is made each time the count reaches a multiple of 4096,
    // including at 0.
    if ((m_size & kChunkMask) == 0)
        m_chunks.push_back(std::make_unique<Candidate[]>(kChunkMask + 1));
    char *at = m_blocks.back().get() + m_usedInLastBlock;
    at[0] = char(length & 0xFF);
    at[1] = char(length >> 8);
    std::memcpy(at + 2, rawName.data(), length);
    // For example, the second block with 100 bytes used gives 1 * 65536 + 100 = 65636, which
    // rawName splits back into block 1, offset 100.
    candidate.nameAt = quint32((m_blocks.size() - 1) * kBlockSize + m_usedInLastBlock);
    m_usedInLastBlock += stored;

    if (candidate.folder >= m_folderDevices.size())
        m_folderDevices.resize(std::size_t(candidate.folder) + 1, kNoDevice);
    std::uint64_t &folderDevice = m_folderDevices[candidate.folder];
    // The first candidate of a folder sets its device. A later one on another device is stored by
    // index, and device() looks there first.
    if (folderDevice == kNoDevice)
        folderDevice = device;
    else if (folderDevice != device)
        m_otherDevices.insert(quint32(m_size), device);
    (*this)[m_size++] = candidate;
    return true;
}

CandidateList CandidateList::keeping(const std::vector<bool> &keep) const
{
    CandidateList kept;
    for (std::size_t index = 0; index < m_size; ++index) {
        // Every kept candidate fitted this list, so append() to the new list cannot refuse it.
        if (keep[index])
            kept.append((*this)[index], device(index), rawName((*this)[index])); // fits: it did here
    }
    return kept;
}

std::uint64_t CandidateList::device(std::size_t index) const
{
    const auto other = m_otherDevices.constFind(quint32(index));
    return other != m_otherDevices.cend() ? *other : m_folderDevices[(*this)[index].folder];
}

QByteArrayView CandidateList::rawName(const Candidate &candidate) const
{
    const char *at = m_blocks[candidate.nameAt / kBlockSize].get() + candidate.nameAt % kBlockSize;
    // Length 300, for example, was stored as the bytes 0x2C, 0x01.
    const std::size_t length = std::size_t(static_cast<unsigned char>(at[0]))
        | (std::size_t(static_cast<unsigned char>(at[1])) << 8);
    return QByteArrayView(at + 2, qsizetype(length));
}

QString CandidateList::name(const Candidate &candidate) const
{
    const QByteArrayView raw = rawName(candidate);
    return kx::platform::decodeHostName(raw.data(), raw.size());
}

} // namespace kx::duplicates
