#include "ParallelChunks.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace kx::duplicates {

namespace {
constexpr std::size_t MaxThreads = 4;
// How long the calling thread waits for its helpers before it runs keepGoing again.
constexpr std::chrono::milliseconds HelperPoll{50};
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

    // A failure on a helper thread (out of memory) stops the others and is raised again
    // here, on the calling thread, as if the work had run there.
    std::mutex failureMutex;
    std::exception_ptr failure;
    const std::size_t chunks = (count + chunkSize - 1) / chunkSize;
    std::vector<std::thread> helpers;
    std::mutex doneMutex;
    std::condition_variable doneSignal;
    std::size_t helpersDone = 0;
    auto helperLoop = [&] {
        try {
            while (runNextChunk()) {
            }
        } catch (...) {
            const std::lock_guard lock(failureMutex);
            if (!failure)
                failure = std::current_exception();
            stopped = true;
        }
        const std::lock_guard lock(doneMutex);
        ++helpersDone;
        doneSignal.notify_one();
    };
    for (std::size_t i = 1; i < std::min(threadCount(), chunks); ++i) {
        try {
            helpers.emplace_back(helperLoop);
        } catch (const std::system_error &) {
            break; // no more threads to be had: the others do the work
        }
    }
    auto joinHelpers = [&helpers] {
        for (std::thread &helper : helpers)
            helper.join();
    };
    // The helpers may still be at work when no chunk is left: keepGoing runs on while
    // they finish, so that the window's events keep flowing and a stop reaches them.
    auto waitForHelpers = [&] {
        std::unique_lock lock(doneMutex);
        while (!doneSignal.wait_for(lock, HelperPoll, [&] { return helpersDone == helpers.size(); })) {
            lock.unlock();
            if (keepGoing && !keepGoing())
                stopped = true;
            lock.lock();
        }
    };
    try {
        while (runNextChunk()) {
            if (keepGoing && !keepGoing())
                stopped = true;
        }
        waitForHelpers();
    } catch (...) {
        stopped = true;
        joinHelpers();
        throw;
    }
    joinHelpers();
    if (failure)
        std::rethrow_exception(failure);
    return !stopped;
}

} // namespace kx::duplicates
