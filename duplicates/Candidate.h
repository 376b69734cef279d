#pragma once
// One file that may have duplicates, as the collection keeps it: its folder (an index
// into the folder list), its exact name, its size and identity, and when it arrived.

#include <QString>

#include <cstdint>
#include <deque>

namespace kx::duplicates {

struct Candidate
{
    QString name;               // the exact name, decoded losslessly
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    quint32 folder = 0;         // index into the folder list
    quint32 arrival = 0;        // the order in which the walk found it
    quint32 attributes = 0;     // FileAttribute bits
};


// Chunked, so that a growing list never needs room for two copies of itself.
using CandidateList = std::deque<Candidate>;

} // namespace kx::duplicates
