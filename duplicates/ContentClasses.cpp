#include "ContentClasses.h"

#include "FileContent.h"
#include "ParallelChunks.h"

#include <QHash>

#include <algorithm>
#include <atomic>
#include <optional>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::duplicates {

namespace {

constexpr std::int64_t FirstBlock = 4096;
constexpr std::int64_t LargestBlock = std::int64_t(1) << 20;
// Files up to this size are read whole at once.
constexpr std::int64_t SmallFile = std::int64_t(64) << 10;
// Members whose blocks one thread hashes at a time: at most HashChunk of them, and no
// more bytes than HashChunkBytes, so that progress is reported often on large files.
constexpr std::size_t HashChunk = 32;
constexpr std::size_t HashChunkBytes = std::size_t(4) << 20;

// A class still being read: its members agree on the bytes before offset.
struct OpenClass
{
    ContentClasses::Class members;
    std::int64_t offset = 0;
    std::int64_t block = FirstBlock;
};

// A block buffer that is reused, so that reading touches no fresh memory.
class ReadBuffer
{
public:
    unsigned char *bytes(std::size_t count)
    {
        if (m_bytes.size() < count)
            m_bytes.resize(count);
        return m_bytes.data();
    }

private:
    std::vector<unsigned char> m_bytes;
};

class Splitter
{
public:
    Splitter(const std::vector<QString> &hostPaths, std::int64_t size, const ContentClasses::Progress &progress)
        : m_paths(hostPaths), m_size(size), m_progress(progress), m_open(hostPaths.size())
    {
    }

    std::vector<ContentClasses::Class> run()
    {
        std::vector<ContentClasses::Class> classes;
        std::vector<OpenClass> pending;
        if (m_paths.size() >= 2) {
            OpenClass all;
            for (std::size_t i = 0; i < m_paths.size(); ++i)
                all.members.push_back(i);
            pending.push_back(std::move(all));
        }
        while (!pending.empty() && !m_stopped) {
            OpenClass current = std::move(pending.back());
            pending.pop_back();
            if (current.offset >= m_size)
                keepIfStillSized(std::move(current.members), classes);
            else
                splitAtNextBlock(current, pending);
        }
        if (m_stopped)
            return {};
        std::sort(classes.begin(), classes.end(),
                  [](const ContentClasses::Class &a, const ContentClasses::Class &b) { return a.front() < b.front(); });
        return classes;
    }

private:
    // The bytes of one block: at the first block, files that fit in it whole are read in
    // one go; then blocks double up to LargestBlock.
    std::size_t blockBytes(const OpenClass &current) const
    {
        const std::int64_t wanted = current.offset == 0 && m_size <= SmallFile ? m_size : current.block;
        return std::size_t(std::min(wanted, m_size - current.offset));
    }

    // Reads the next block of every member and sorts the members by a hash of it;
    // members alone with their hash differ from all others and drop out. Members that
    // share a hash are then compared byte for byte (a pair straight away).
    void splitAtNextBlock(const OpenClass &current, std::vector<OpenClass> &pending)
    {
        const std::size_t count = blockBytes(current);
        if (current.members.size() == 2) {
            confirm(current.members, current, count, pending);
            return;
        }
        const std::vector<std::optional<std::size_t>> hashes = blockHashes(current.members, current.offset, count);
        QHash<std::size_t, ContentClasses::Class> byHash;
        std::vector<std::size_t> order; // the hashes in the order first seen
        for (std::size_t at = 0; at < current.members.size(); ++at) {
            const std::size_t member = current.members[at];
            if (!hashes[at]) {
                release(member);
                continue;
            }
            ContentClasses::Class &sameHash = byHash[*hashes[at]];
            if (sameHash.empty())
                order.push_back(*hashes[at]);
            sameHash.push_back(member);
        }
        for (const std::size_t hash : order) {
            const ContentClasses::Class &sameHash = byHash[hash];
            if (sameHash.size() < 2 || m_stopped)
                releaseAll(sameHash);
            else
                confirm(sameHash, current, count, pending);
        }
    }

    // The hash of each member's block at offset, none where it could not be read (or the
    // split was stopped). Long classes are read by several threads, each with a buffer
    // of its own.
    std::vector<std::optional<std::size_t>> blockHashes(const ContentClasses::Class &members, std::int64_t offset,
                                                        std::size_t count)
    {
        std::vector<std::optional<std::size_t>> hashes(members.size());
        std::atomic<std::int64_t> bytesRead{0};
        auto hashChunk = [&](std::size_t first, std::size_t end) {
            std::vector<unsigned char> block(count);
            for (std::size_t at = first; at < end; ++at) {
                // Members that share their hash read this block again to confirm it:
                // their files stay open for that, the last block too.
                if (readBlock(members[at], offset, block.data(), count, KeepOpen::ToConfirm)) {
                    hashes[at] = qHashBits(block.data(), count);
                    bytesRead += std::int64_t(count);
                }
            }
        };
        std::int64_t counted = 0;
        auto keepGoing = [&] {
            const std::int64_t soFar = bytesRead.load();
            countRead(std::size_t(soFar - counted));
            counted = soFar;
            return !m_stopped;
        };
        const std::size_t chunk = std::clamp<std::size_t>(HashChunkBytes / std::max<std::size_t>(count, 1), 1, HashChunk);
        const bool complete = ParallelChunks::run(members.size(), chunk, hashChunk, keepGoing);
        keepGoing();
        if (!complete)
            m_stopped = true;
        return hashes;
    }

    // Compares the block of every member with that of the first: the equal ones read on
    // at the next block, the others are split again at this one.
    void confirm(const ContentClasses::Class &members, const OpenClass &current, std::size_t count,
                 std::vector<OpenClass> &pending)
    {
        unsigned char *first = m_first.bytes(count);
        unsigned char *other = m_other.bytes(count);
        if (!readBlock(members.front(), current.offset, first, count)) {
            release(members.front());
            pushIfSeveral(ContentClasses::Class(members.begin() + 1, members.end()), current.offset, current.block,
                          pending);
            return;
        }
        countRead(count);
        ContentClasses::Class equal{members.front()};
        ContentClasses::Class different;
        for (auto member = members.begin() + 1; member != members.end(); ++member) {
            if (m_stopped || !readBlock(*member, current.offset, other, count)) {
                release(*member);
                continue;
            }
            countRead(count);
            (std::memcmp(first, other, count) == 0 ? equal : different).push_back(*member);
        }
        pushIfSeveral(std::move(equal), current.offset + std::int64_t(count), std::min(current.block * 2, LargestBlock),
                      pending);
        pushIfSeveral(std::move(different), current.offset, current.block, pending);
    }

    void pushIfSeveral(ContentClasses::Class members, std::int64_t offset, std::int64_t block,
                       std::vector<OpenClass> &pending)
    {
        if (members.size() < 2)
            releaseAll(members);
        else
            pending.push_back(OpenClass{std::move(members), offset, block});
    }

    void countRead(std::size_t count)
    {
        m_bytesRead += std::int64_t(count);
        if (m_progress && !m_progress(m_bytesRead))
            m_stopped = true;
    }

    // Empty files were never read: they count while they are still there and empty.
    // Others had their size checked when their last block was read.
    void keepIfStillSized(ContentClasses::Class members, std::vector<ContentClasses::Class> &classes)
    {
        if (m_size == 0)
            std::erase_if(members, [this](std::size_t member) {
                return !FileContent::openSized(m_paths[member], 0).isValid();
            });
        releaseAll(members);
        if (members.size() >= 2)
            classes.push_back(std::move(members));
    }

    enum class KeepOpen { BeforeLastBlock, ToConfirm };

    // True when the block was read in full; after the last block, also that the file
    // still has the size it was opened with (a file that grew while it was read is no
    // duplicate). A file opened here stays open (while few are) for its next block, or
    // with ToConfirm also for this block read again.
    bool readBlock(std::size_t member, std::int64_t offset, unsigned char *buffer, std::size_t count,
                   KeepOpen keep = KeepOpen::BeforeLastBlock)
    {
        const bool lastBlock = offset + std::int64_t(count) >= m_size;
        kx::platform::OwnedDescriptor opened;
        int fd = m_open[member].get();
        if (fd < 0) {
            opened = FileContent::openSized(m_paths[member], m_size); // checks the size
            fd = opened.get();
        }
        if (fd < 0 || !FileContent::readAt(fd, buffer, count, offset))
            return false;
        if (lastBlock && !opened.isValid() && !sizeUnchanged(fd))
            return false;
        if (lastBlock && keep == KeepOpen::BeforeLastBlock)
            return true;
        if (opened.isValid() && m_openCount.fetch_add(1) < ContentClasses::MaxOpenFiles)
            m_open[member] = std::move(opened);
        else if (opened.isValid())
            --m_openCount;
        return true;
    }

    bool sizeUnchanged(int fd) const
    {
        struct stat info {};
        return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == m_size;
    }

    void release(std::size_t member)
    {
        if (m_open[member].isValid()) {
            m_open[member] = kx::platform::OwnedDescriptor();
            --m_openCount;
        }
    }

    void releaseAll(const ContentClasses::Class &members)
    {
        for (const std::size_t member : members)
            release(member);
    }

    const std::vector<QString> &m_paths;
    const std::int64_t m_size;
    const ContentClasses::Progress &m_progress;
    std::vector<kx::platform::OwnedDescriptor> m_open;
    std::atomic<std::size_t> m_openCount{0};
    ReadBuffer m_first;
    ReadBuffer m_other;
    std::int64_t m_bytesRead = 0;
    bool m_stopped = false;
};

} // namespace

std::vector<ContentClasses::Class> ContentClasses::split(const std::vector<QString> &hostPaths, std::int64_t size,
                                                         const Progress &progress)
{
    return Splitter(hostPaths, size, progress).run();
}

} // namespace kx::duplicates
