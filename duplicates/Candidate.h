#pragma once
// One file that may have duplicates, as the collection keeps it: its folder (an index
// into the folder list), its name and device (kept by the list), its size and inode.
// Its index in the list is the order in which the walk found it.

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace kx::duplicates {

// 40 bytes: a search of a million files keeps a million of them.
struct Candidate
{
    static constexpr quint32 KeyBits = 0x7FFFFFFFu;
    static constexpr quint32 ReadEarlyBit = 0x80000000u;

    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0; // last write, whole seconds since 1970 (UTC)
    std::uint64_t inode = 0;
    quint32 folder = 0;         // index into the folder list
    quint32 attributes = 0;     // FileAttribute bits
    // The comparison's cheap key (see DuplicateComparer) in KeyBits; ReadEarlyBit while
    // the key read beside the walk waits to be taken.
    quint32 runKey = 0;
    quint32 nameAt = 0;         // where the list keeps the name

    bool keyReadEarly() const { return (runKey & ReadEarlyBit) != 0; }
};
static_assert(sizeof(Candidate) == 40);

// The candidates in the order they arrived, with their names as the raw bytes of the
// file system packed into shared blocks: a search of a big tree keeps hundreds of
// thousands of names, and one string object each would cost several times their bytes.
// Chunked, so that a growing list never needs room for two copies of itself. A file's
// device is kept once per folder (with the rare file that lies on another device, a
// file mounted over another, apart).
class CandidateList
{
public:
    CandidateList() = default;
    CandidateList(CandidateList &&) noexcept = default;
    CandidateList &operator=(CandidateList &&) noexcept = default;

    // Adds candidate with its device and raw name; false (nothing added) when the name
    // cannot be kept (over 64 KB, or 4 GB of names in all).
    bool append(Candidate candidate, std::uint64_t device, QByteArrayView rawName);

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const Candidate &operator[](std::size_t index) const { return m_chunks[index >> kChunkShift][index & kChunkMask]; }
    Candidate &operator[](std::size_t index) { return m_chunks[index >> kChunkShift][index & kChunkMask]; }

    // The candidates whose entry in keep is true, in their order, with their names and
    // devices (keep holds one entry per candidate).
    CandidateList keeping(const std::vector<bool> &keep) const;

    std::uint64_t device(std::size_t index) const;
    QByteArrayView rawName(const Candidate &candidate) const;
    // The name decoded losslessly (see HostNames.h).
    QString name(const Candidate &candidate) const;

private:
    static constexpr std::size_t kBlockSize = 64 * 1024;
    static constexpr std::size_t kChunkShift = 12;
    static constexpr std::size_t kChunkMask = (std::size_t(1) << kChunkShift) - 1;
    static constexpr std::uint64_t kNoDevice = ~std::uint64_t(0);

    std::vector<std::unique_ptr<Candidate[]>> m_chunks;
    std::size_t m_size = 0;
    // Names, each after two bytes of its length.
    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::size_t m_usedInLastBlock = kBlockSize;
    std::vector<std::uint64_t> m_folderDevices; // by folder index
    QHash<quint32, std::uint64_t> m_otherDevices; // by candidate index
};

} // namespace kx::duplicates
