#include "ParallelChunks.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace kx::duplicates {

namespace {
constexpr std::size_t MaxThreads = 4;
}

std::size_t ParallelChunks::threadCount()
{
    const std::size_t cores = std::thread::hardware_concurrency();
    return std::clamp<std::size_t>(cores, 1, MaxThreads);
}

bool ParallelChunks::run(std::size_t count, std::size_t chunkSize, const Work &work, const KeepGoing &keepGoing)
{
    chunkSize = std::max<std::size_t>(chunkSize, 1);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false};
    // Takes the next chunk; false when none is left or the work was stopped.
    auto runNextChunk = [&] {
        if (stopped.load(std::memory_order_relaxed))
            return false;
        const std::size_t first = next.fetch_add(chunkSize);
        if (first >= count)
            return false;
        work(first, std::min(first + chunkSize, count));
        return true;
    };

    const std::size_t chunks = (count + chunkSize - 1) / chunkSize;
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < std::min(threadCount(), chunks); ++i)
        helpers.emplace_back([&runNextChunk] {
            while (runNextChunk()) {
            }
        });
    while (runNextChunk()) {
        if (keepGoing && !keepGoing())
            stopped = true;
    }
    for (std::thread &helper : helpers)
        helper.join();
    return !stopped;
}

} // namespace kx::duplicates
