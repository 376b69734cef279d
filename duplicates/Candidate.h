#pragma once
// One file that may have duplicates, as the collection keeps it: its folder (an index
// into the folder list), its name (kept by the list), its size and identity. Its index
// in the list is the order in which the walk found it.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace kx::duplicates {

struct Candidate
{
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0; // last write, whole seconds since 1970 (UTC)
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    quint32 folder = 0;         // index into the folder list
    quint32 attributes = 0;     // FileAttribute bits
    quint32 runKey = 0;         // the comparison's cheap key (see DuplicateComparer)
    quint32 nameAt = 0;         // where the list keeps the name
    quint16 nameLength = 0;     // in bytes
    bool runKeyRead = false;    // runKey was read while the walk went on
};

// The candidates in the order they arrived, with their names as the raw bytes of the
// file system packed into shared blocks: a search of a big tree keeps hundreds of
// thousands of names, and one string object each would cost several times their bytes.
// Chunked, so that a growing list never needs room for two copies of itself.
class CandidateList
{
public:
    CandidateList() = default;
    CandidateList(CandidateList &&) noexcept = default;
    CandidateList &operator=(CandidateList &&) noexcept = default;

    // Adds candidate with the raw name; false (nothing added) when the name cannot be
    // kept (over 64 KB, or 4 GB of names in all).
    bool append(Candidate candidate, QByteArrayView rawName);

    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    const Candidate &operator[](std::size_t index) const { return m_items[index]; }
    Candidate &operator[](std::size_t index) { return m_items[index]; }

    QByteArrayView rawName(const Candidate &candidate) const;
    // The name decoded losslessly (see HostNames.h).
    QString name(const Candidate &candidate) const;

private:
    static constexpr std::size_t kBlockSize = 64 * 1024;

    std::deque<Candidate> m_items;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::size_t m_usedInLastBlock = kBlockSize;
};

} // namespace kx::duplicates
