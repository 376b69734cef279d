/*
 * Holds fuzz input in an anonymous memory file whose descriptor lives as long as the object.
 */
#include "MemoryFile.h"

#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace kx::fuzz {

MemoryFile::MemoryFile(const QByteArray &content)
    : m_fd(::memfd_create("fuzz-input", MFD_CLOEXEC))
{
    if (m_fd < 0 || ::write(m_fd, content.constData(), size_t(content.size())) != content.size())
        std::abort();
}

MemoryFile::~MemoryFile()
{
    ::close(m_fd);
}

QString MemoryFile::path() const
{
    // The path stays valid only while this object keeps the descriptor open.
    return QStringLiteral("/proc/self/fd/%1").arg(m_fd);
}

} // namespace kx::fuzz
