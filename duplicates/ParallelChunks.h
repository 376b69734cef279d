#pragma once
// Runs one piece of work over the indices [0, count) in chunks, on the calling thread and
// on helper threads, one for each further processor (at most three). Reading keys and
// blocks of many small files waits mostly on system calls, and those of two threads run
// side by side, so a search on a multi-core machine reads its files in a fraction of the
// time.
//
// work(first, end) must be safe to run on several threads at once for disjoint ranges.
// Only the calling thread runs keepGoing, after each of its chunks and, once no chunk is
// left, again and again while the helpers finish theirs (it may process the window's
// events there); when it returns false, no thread starts another chunk. A chunk that
// may take long must look at a stop flag of its own, which keepGoing can set.

#include <cstddef>
#include <functional>

namespace kx::duplicates {

class ParallelChunks
{
public:
    using Work = std::function<void(std::size_t first, std::size_t end)>;
    using KeepGoing = std::function<bool()>;

    // True when every chunk ran; false when keepGoing stopped the work.
    static bool run(std::size_t count, std::size_t chunkSize, const Work &work, const KeepGoing &keepGoing);

    // The threads run uses in all: this one and its helpers.
    static std::size_t threadCount();
};

} // namespace kx::duplicates
