#include "EarlyKeyReader.h"

#include "FileContent.h"
#include "ParallelChunks.h"

#include <utility>

namespace kx::duplicates {

namespace {
// Folders queued at most; each holds a descriptor, which the walk may need more.
constexpr std::size_t MaxQueuedFolders = 32;
}

// A failure on the reader's thread (out of memory) only ends the early reading: the
// keys it did not give are read after the walk.
EarlyKeyReader::EarlyKeyReader()
    : m_thread([this] {
          try {
              readQueued();
          } catch (...) {
          }
      })
{
}

EarlyKeyReader::~EarlyKeyReader()
{
    finish();
}

bool EarlyKeyReader::worthwhile()
{
    return ParallelChunks::threadCount() >= 2;
}

void EarlyKeyReader::addFolder(kx::platform::OwnedDescriptor folder, std::vector<File> files)
{
    if (!folder.isValid() || files.empty())
        return;
    std::lock_guard lock(m_mutex);
    if (m_finishing || m_queue.size() >= MaxQueuedFolders)
        return;
    m_queue.push_back(Folder{std::move(folder), std::move(files)});
    m_wake.notify_one();
}

std::vector<EarlyKeyReader::Key> EarlyKeyReader::finish()
{
    {
        std::lock_guard lock(m_mutex);
        m_finishing = true;
        m_wake.notify_one();
    }
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard lock(m_mutex);
    m_queue.clear();
    return std::exchange(m_keys, {});
}

void EarlyKeyReader::readQueued()
{
    std::vector<Key> keys;
    std::vector<FileContent::SumRequest> sums;
    for (;;) {
        Folder folder;
        {
            std::unique_lock lock(m_mutex);
            m_keys.insert(m_keys.end(), keys.begin(), keys.end());
            keys.clear();
            m_wake.wait(lock, [this] { return m_finishing || !m_queue.empty(); });
            if (m_finishing)
                return;
            folder = std::move(m_queue.front());
            m_queue.pop_front();
        }
        sums.clear();
        for (const File &file : folder.files)
            sums.push_back({file.name, file.size, file.inode});
        FileContent::contentSums(folder.fd.get(), sums);
        for (std::size_t i = 0; i < sums.size(); ++i)
            keys.push_back(Key{folder.files[i].candidate, sums[i].sum & 0x7FFFFFFFu});
    }
}

} // namespace kx::duplicates
