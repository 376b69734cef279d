#include "FileContent.h"

#include "HostNames.h"
#include "OwnedDescriptor.h"

#include <QtEndian>

#include <algorithm>
#include <csetjmp>
#include <vector>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::duplicates {

namespace {

constexpr std::size_t kBlock = std::size_t(8) << 20;
// Below this size two reads cost less than two maps: unmapping makes every core drop
// the pages from its TLB, which outweighs the copy for small files.
constexpr std::int64_t kSmallestMapped = std::int64_t(1) << 20;
constexpr std::size_t kReadBlock = std::size_t(256) << 10;
constexpr std::size_t kSumBytes = 512;

// Opens a regular file for reading without following a symlink at its end and without
// blocking on a pipe; invalid for anything else.
kx::platform::OwnedDescriptor openRegular(const QString &hostPath, struct stat *info)
{
    const QByteArray path = kx::platform::encodeHostName(hostPath);
    if (path.isEmpty() || path.contains('\0'))
        return kx::platform::OwnedDescriptor();
    kx::platform::OwnedDescriptor fd(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.isValid() || ::fstat(fd.get(), info) != 0 || !S_ISREG(info->st_mode))
        return kx::platform::OwnedDescriptor();
    return fd;
}

// A read-only map of a whole file, released with the object.
class Mapping
{
public:
    Mapping(int fd, std::size_t size) : m_size(size)
    {
        void *data = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
        if (data != MAP_FAILED) {
            m_data = static_cast<const unsigned char *>(data);
            ::madvise(data, size, MADV_SEQUENTIAL);
        }
    }
    ~Mapping()
    {
        if (m_data)
            ::munmap(const_cast<unsigned char *>(m_data), m_size);
    }
    Mapping(const Mapping &) = delete;
    Mapping &operator=(const Mapping &) = delete;
    const unsigned char *data() const { return m_data; }

private:
    const unsigned char *m_data = nullptr;
    std::size_t m_size;
};

// A file truncated by someone else while it is mapped raises SIGBUS on the first page
// past its new end; the comparison then ends as "not equal" instead of the program.
thread_local sigjmp_buf *t_busJump = nullptr;

void onBusError(int signal)
{
    if (t_busJump)
        siglongjmp(*t_busJump, 1);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

bool equalMapped(const unsigned char *a, const unsigned char *b, std::size_t size)
{
    struct sigaction action {};
    struct sigaction previous {};
    action.sa_handler = onBusError;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGBUS, &action, &previous);

    sigjmp_buf jump;
    volatile bool equal = false;
    if (sigsetjmp(jump, 1) == 0) {
        t_busJump = &jump;
        bool same = true;
        for (std::size_t offset = 0; same && offset < size; offset += kBlock)
            same = std::memcmp(a + offset, b + offset, std::min(kBlock, size - offset)) == 0;
        equal = same;
    } else {
        equal = false;
    }
    t_busJump = nullptr;
    ::sigaction(SIGBUS, &previous, nullptr);
    return equal;
}

// Reads count bytes at offset; false when the file ends before.
bool readFully(int fd, unsigned char *buffer, std::size_t count, off_t offset)
{
    std::size_t filled = 0;
    while (filled < count) {
        const ssize_t got = ::pread(fd, buffer + filled, count - filled, offset + off_t(filled));
        if (got <= 0)
            return false;
        filled += std::size_t(got);
    }
    return true;
}

bool equalRead(int a, int b, std::size_t size)
{
    static thread_local std::vector<unsigned char> bufferA(kReadBlock);
    static thread_local std::vector<unsigned char> bufferB(kReadBlock);
    for (std::size_t offset = 0; offset < size; offset += kReadBlock) {
        const std::size_t count = std::min(kReadBlock, size - offset);
        if (!readFully(a, bufferA.data(), count, off_t(offset)) || !readFully(b, bufferB.data(), count, off_t(offset))
            || std::memcmp(bufferA.data(), bufferB.data(), count) != 0)
            return false;
    }
    return true;
}

} // namespace

kx::platform::OwnedDescriptor FileContent::openSized(const QString &hostPath, std::int64_t size)
{
    struct stat info {};
    kx::platform::OwnedDescriptor fd = openRegular(hostPath, &info);
    if (size < 0 || !fd.isValid() || info.st_size != size)
        return kx::platform::OwnedDescriptor();
    return fd;
}

bool FileContent::sameContent(const QString &hostPathA, const QString &hostPathB, std::int64_t size)
{
    const kx::platform::OwnedDescriptor a = openSized(hostPathA, size);
    return a.isValid() && sameContent(a.get(), hostPathB, size);
}

bool FileContent::sameContent(int fdA, const QString &hostPathB, std::int64_t size)
{
    if (fdA < 0)
        return false;
    const kx::platform::OwnedDescriptor b = openSized(hostPathB, size);
    if (!b.isValid())
        return false;
    if (size == 0)
        return true;
    if (size < kSmallestMapped)
        return equalRead(fdA, b.get(), std::size_t(size));
    const Mapping mapA(fdA, std::size_t(size));
    const Mapping mapB(b.get(), std::size_t(size));
    if (!mapA.data() || !mapB.data())
        return false;
    return equalMapped(mapA.data(), mapB.data(), std::size_t(size));
}

kx::platform::OwnedDescriptor FileContent::openFolder(const QString &hostFolder)
{
    const QByteArray path = kx::platform::encodeHostName(hostFolder);
    if (path.isEmpty() || path.contains('\0'))
        return kx::platform::OwnedDescriptor();
    return kx::platform::OwnedDescriptor(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

quint32 FileContent::contentSum(int folderFd, const QByteArray &name, std::int64_t size)
{
    const std::size_t words = std::size_t(std::min<std::int64_t>(size / 4, kSumBytes / 4));
    if (words == 0 || folderFd < 0 || name.isEmpty() || name.contains('\0') || name.contains('/'))
        return 0; // not a name in that folder
    // The walk found a regular file here. Should something else have taken its place
    // since, the sum is merely a poor key: the comparison itself opens regular files only.
    const kx::platform::OwnedDescriptor fd(
        ::openat(folderFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd.isValid())
        return 0;
    unsigned char buffer[kSumBytes];
    std::size_t filled = 0;
    while (filled < words * 4) {
        const ssize_t got = ::pread(fd.get(), buffer + filled, words * 4 - filled, off_t(filled));
        if (got <= 0)
            break;
        filled += std::size_t(got);
    }
    quint32 sum = 0;
    for (std::size_t word = 0; word + 1 <= filled / 4; ++word)
        sum += qFromLittleEndian<quint32>(buffer + word * 4);
    return sum;
}

quint32 FileContent::packDosTime(std::int64_t secondsSince1970)
{
    const std::time_t time = std::time_t(secondsSince1970);
    std::tm local {};
    if (!::localtime_r(&time, &local))
        return 0;
    const quint32 year = quint32(local.tm_year + 1900 - 1980);
    return (year << 25) | (quint32(local.tm_mon + 1) << 21) | (quint32(local.tm_mday) << 16)
        | (quint32(local.tm_hour) << 11) | (quint32(local.tm_min) << 5) | quint32(local.tm_sec / 2);
}

} // namespace kx::duplicates
