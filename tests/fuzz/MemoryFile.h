#pragma once
// A fuzz input as a regular file without touching the disk: an anonymous memory file
// (memfd) that readers which take a path reach as /proc/self/fd/N.

#include <QByteArray>
#include <QString>

namespace kx::fuzz {

class MemoryFile
{
public:
    explicit MemoryFile(const QByteArray &content);
    ~MemoryFile();

    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    QString path() const;

private:
    int m_fd = -1;
};

} // namespace kx::fuzz
