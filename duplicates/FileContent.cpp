#include "FileContent.h"

#include "HostNames.h"
#include "OwnedDescriptor.h"

#include <QtEndian>

#include <QList>

#include <algorithm>
#include <numeric>
#include <sys/uio.h>
#include <climits>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::duplicates {

namespace {

constexpr std::size_t kSumBytes = 512;
// Files whose sums are asked of the disk together; what is fetched ahead of each: as
// much as a plain read of its start would fetch, so that the comparison's first block
// of a small file is mostly there too.
constexpr std::size_t kSumBatch = 64;
constexpr std::int64_t kAheadBytes = 16 * 1024;

// A path too long for the kernel to take at once, opened folder by folder from "/".
// The walk reached it through no symlinked folder (its starting folder has its
// symlinks resolved), so none is followed on the way either.
kx::platform::OwnedDescriptor openLongPath(const QByteArray &path, int flags)
{
    QList<QByteArray> parts = path.split('/');
    parts.removeAll(QByteArray());
    if (!path.startsWith('/') || parts.isEmpty())
        return kx::platform::OwnedDescriptor();
    const QByteArray last = parts.takeLast();
    kx::platform::OwnedDescriptor folder(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (const QByteArray &part : std::as_const(parts)) {
        if (!folder.isValid() || part == "." || part == "..")
            return kx::platform::OwnedDescriptor();
        folder = kx::platform::OwnedDescriptor(
            ::openat(folder.get(), part.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    }
    if (!folder.isValid() || last == "." || last == "..")
        return kx::platform::OwnedDescriptor();
    return kx::platform::OwnedDescriptor(::openat(folder.get(), last.constData(), flags));
}

// Opens a host path of any length; invalid when it holds a NUL.
kx::platform::OwnedDescriptor openHostPath(const QString &hostPath, int flags)
{
    const QByteArray path = kx::platform::encodeHostName(hostPath);
    if (path.isEmpty() || path.contains('\0'))
        return kx::platform::OwnedDescriptor();
    if (path.size() < PATH_MAX)
        return kx::platform::OwnedDescriptor(::open(path.constData(), flags));
    return openLongPath(path, flags);
}

// Opens a regular file for reading without following a symlink at its end and without
// blocking on a pipe; invalid for anything else.
kx::platform::OwnedDescriptor openRegular(const QString &hostPath, struct stat *info)
{
    kx::platform::OwnedDescriptor fd = openHostPath(hostPath, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (!fd.isValid() || ::fstat(fd.get(), info) != 0 || !S_ISREG(info->st_mode))
        return kx::platform::OwnedDescriptor();
    return fd;
}

std::size_t sumWords(std::int64_t size)
{
    return std::size_t(std::clamp<std::int64_t>(size / 4, 0, kSumBytes / 4));
}

// The file to sum, when a sum of words words is wanted of a name of that folder.
kx::platform::OwnedDescriptor openForSum(int folderFd, const QByteArray &name, std::size_t words)
{
    if (words == 0 || folderFd < 0 || name.isEmpty() || name.contains('\0') || name.contains('/'))
        return kx::platform::OwnedDescriptor(); // not a name in that folder
    // The walk found a regular file here. Should something else have taken its place
    // since, the sum is merely a poor key: the comparison itself opens regular files only.
    return kx::platform::OwnedDescriptor(
        ::openat(folderFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
}

quint32 sumOf(const unsigned char *bytes, std::size_t filled)
{
    quint32 sum = 0;
    for (std::size_t word = 0; word + 1 <= filled / 4; ++word)
        sum += qFromLittleEndian<quint32>(bytes + word * 4);
    return sum;
}

// The sum of the first words words of the open file (of as many as it holds).
quint32 readSum(int fd, std::size_t words)
{
    unsigned char buffer[kSumBytes];
    std::size_t filled = 0;
    while (filled < words * 4) {
        const ssize_t got = ::pread(fd, buffer + filled, words * 4 - filled, off_t(filled));
        if (got <= 0)
            break;
        filled += std::size_t(got);
    }
    return sumOf(buffer, filled);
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

bool FileContent::readAt(int fd, unsigned char *buffer, std::size_t count, std::int64_t offset)
{
    std::size_t filled = 0;
    while (filled < count) {
        const ssize_t got = ::pread(fd, buffer + filled, count - filled, off_t(offset + std::int64_t(filled)));
        if (got <= 0)
            return false;
        filled += std::size_t(got);
    }
    return true;
}

kx::platform::OwnedDescriptor FileContent::openFolder(const QString &hostFolder)
{
    return openHostPath(hostFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

quint32 FileContent::contentSum(int folderFd, const QByteArray &name, std::int64_t size)
{
    const std::size_t words = sumWords(size);
    kx::platform::OwnedDescriptor fd = openForSum(folderFd, name, words);
    return fd.isValid() ? readSum(fd.get(), words) : 0;
}

void FileContent::contentSums(int folderFd, std::vector<SumRequest> &requests)
{
    std::vector<std::size_t> order(requests.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(),
              [&requests](std::size_t a, std::size_t b) { return requests[a].inode < requests[b].inode; });
    struct Deferred
    {
        SumRequest *request;
        kx::platform::OwnedDescriptor fd;
    };
    std::vector<Deferred> deferred;
    for (std::size_t batch = 0; batch < order.size(); batch += kSumBatch) {
        deferred.clear();
        for (std::size_t at = batch; at < std::min(batch + kSumBatch, order.size()); ++at) {
            SumRequest &request = requests[order[at]];
            const std::size_t words = sumWords(request.size);
            kx::platform::OwnedDescriptor fd = openForSum(folderFd, request.name, words);
            request.sum = 0;
            if (!fd.isValid())
                continue;
            // A read that would wait for the disk is not made yet: the disk is told of
            // it and of the others of the batch, and fetches them side by side.
            unsigned char buffer[kSumBytes];
            struct iovec vector{buffer, words * 4};
            if (::preadv2(fd.get(), &vector, 1, 0, RWF_NOWAIT) == ssize_t(words * 4)) {
                request.sum = sumOf(buffer, words * 4);
                continue;
            }
            ::posix_fadvise(fd.get(), 0, off_t(std::min<std::int64_t>(request.size, kAheadBytes)), POSIX_FADV_WILLNEED);
            deferred.push_back({&request, std::move(fd)});
        }
        for (Deferred &late : deferred)
            late.request->sum = readSum(late.fd.get(), sumWords(late.request->size));
    }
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
