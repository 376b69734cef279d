#pragma once
// Reads the content keys of a search's candidates on a helper thread while the walk is
// still going on, so that on a machine with more than one processor the keys are mostly
// read by the time the walk ends. Which files need a key (those that share their size
// with another) is known only then; the early reader takes the files of a folder whose
// size was met before as it is walked, and what it has not read when the walk ends (the
// first file of each size among them) is read afterwards as before.
//
// It reads through a duplicate of the walk's own descriptor of the folder, so it reaches
// exactly the folder the walk entered, never through a symlink.

#include "OwnedDescriptor.h"

#include <QByteArray>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace kx::duplicates {

class EarlyKeyReader
{
public:
    struct File
    {
        quint32 candidate = 0; // its index in the candidate list
        QByteArray name;       // raw name in the folder
        std::int64_t size = 0;
        std::uint64_t inode = 0;
    };
    struct Key
    {
        quint32 candidate = 0;
        quint32 key = 0;
    };

    EarlyKeyReader();
    ~EarlyKeyReader();
    EarlyKeyReader(const EarlyKeyReader &) = delete;
    EarlyKeyReader &operator=(const EarlyKeyReader &) = delete;

    // True when a helper thread would run beside the walk (more than one processor).
    static bool worthwhile();

    // Queues the files of the open folder. Nothing is queued while the reader lags far
    // behind: those keys are read later.
    void addFolder(kx::platform::OwnedDescriptor folder, std::vector<File> files);

    // Stops the reader after the folder at hand and gives the keys read so far.
    std::vector<Key> finish();

private:
    struct Folder
    {
        kx::platform::OwnedDescriptor fd;
        std::vector<File> files;
    };
    void readQueued();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Folder> m_queue;
    std::vector<Key> m_keys;
    bool m_finishing = false;
    std::thread m_thread;
};

} // namespace kx::duplicates
