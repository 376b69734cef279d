#pragma once
// Splits files of one size into classes of equal content, reading every file block by
// block at the same pace: after each block, a class splits where its members' bytes
// differ, and members left alone drop out. Each byte of each file is read at most twice
// (once for a hash of the block, once to confirm it), so a run of thousands of
// equal-sized files costs a linear amount of reading, where comparing a head against
// every other member would cost the square.
//
// Nothing is decided by a hash: a block whose hash no other member shares differs from
// all of theirs, and members with equal hashes are compared byte for byte. A file that
// cannot be read in full, or whose size is no longer the one given (grown, shrunk,
// gone, replaced by something that is no regular file), is in no class.

#include "OwnedDescriptor.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace kx::duplicates {

class ContentClasses
{
public:
    // A class: indices into the given paths, ascending.
    using Class = std::vector<std::size_t>;

    // Called after each block read with the bytes read so far; returning false stops the
    // split, which then gives no class.
    using Progress = std::function<bool(std::int64_t bytesRead)>;

    // The classes of two or more files with equal content, ordered by their first index.
    static std::vector<Class> split(const std::vector<QString> &hostPaths, std::int64_t size,
                                    const Progress &progress = {});

    // Files kept open across blocks at most; others are opened for each block they need.
    static constexpr std::size_t MaxOpenFiles = 256;
};

} // namespace kx::duplicates
