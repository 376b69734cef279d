#include "ContentClasses.h"

#include "FileContent.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::duplicates {

namespace {

constexpr std::int64_t FirstBlock = 4096;
constexpr std::int64_t LargestBlock = std::int64_t(1) << 20;
// One block of every member of a class is held at once: big classes read smaller blocks.
constexpr std::int64_t ClassMemoryBudget = std::int64_t(64) << 20;

// A class still being read: its members agree on the bytes before offset.
struct OpenClass
{
    ContentClasses::Class members;
    std::int64_t offset = 0;
    std::int64_t block = FirstBlock;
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
    // A sub-class being formed within one block: the bytes its members share there.
    struct Part
    {
        std::vector<unsigned char> bytes;
        ContentClasses::Class members;
    };

    void splitAtNextBlock(const OpenClass &current, std::vector<OpenClass> &pending)
    {
        const std::int64_t affordable = std::max(FirstBlock, ClassMemoryBudget / std::int64_t(current.members.size()));
        const std::size_t count = std::size_t(std::min({current.block, m_size - current.offset, affordable}));
        std::vector<unsigned char> buffer(count);
        std::vector<Part> parts;
        std::unordered_multimap<std::size_t, std::size_t> partsByHash;
        for (const std::size_t member : current.members) {
            if (m_stopped || !readBlock(member, current.offset, buffer)) {
                release(member);
                continue;
            }
            const std::size_t hash = qHashBits(buffer.data(), count);
            auto [first, last] = partsByHash.equal_range(hash);
            auto match = std::find_if(first, last, [&](const auto &entry) {
                return std::memcmp(parts[entry.second].bytes.data(), buffer.data(), count) == 0;
            });
            if (match != last) {
                parts[match->second].members.push_back(member);
            } else {
                partsByHash.emplace(hash, parts.size());
                parts.push_back(Part{buffer, {member}});
            }
            m_bytesRead += std::int64_t(count);
            if (m_progress && !m_progress(m_bytesRead))
                m_stopped = true;
        }
        // Pushed in reverse so that the earliest part is read on first.
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            if (part->members.size() < 2) {
                releaseAll(part->members);
                continue;
            }
            pending.push_back(OpenClass{std::move(part->members), current.offset + std::int64_t(count),
                                        std::min(current.block * 2, LargestBlock)});
        }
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

    // True when the block was read in full; after the last block, also that the file
    // has kept its size (a file that grew while it was read is no duplicate).
    bool readBlock(std::size_t member, std::int64_t offset, std::vector<unsigned char> &buffer)
    {
        const bool lastBlock = offset + std::int64_t(buffer.size()) >= m_size;
        kx::platform::OwnedDescriptor opened;
        int fd = m_open[member].get();
        if (fd < 0) {
            opened = FileContent::openSized(m_paths[member], m_size);
            fd = opened.get();
        }
        if (fd < 0 || !FileContent::readAt(fd, buffer.data(), buffer.size(), offset))
            return false;
        if (lastBlock)
            return sizeUnchanged(fd);
        if (opened.isValid() && m_openCount < ContentClasses::MaxOpenFiles) {
            m_open[member] = std::move(opened);
            ++m_openCount;
        }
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
    std::size_t m_openCount = 0;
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
