/*
 * Gathers what lookUp() reports about one host path. The path is made absolute and split by
 * SafeParent into an open parent folder and a final name, and every later call works relative to
 * that parent descriptor. statEntryAt describes the entry, and statx adds the birth time. For a
 * regular file, a fresh descriptor then yields the on-disk space of compressed data and the
 * Windows version block.
 */
#include "FileFacts.h"

#include "EntryStat.h"
#include "ExtentSpace.h"
#include "HostNames.h"
#include "OwnedDescriptor.h"
#include "PeVersionBlock.h"
#include "SafeParent.h"

#include <QDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::platform {

namespace {

// A regular file opened without following a symlink and without blocking on a FIFO
// or device; nothing for anything else.
OwnedDescriptor openRegularFile(int folderFd, const QByteArray &name)
{
    // O_NONBLOCK keeps open from waiting on a FIFO or device. fstat then checks the type of what
    // was actually opened, rather than trusting the earlier stat by name.
    OwnedDescriptor fd(::openat(folderFd, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info;
    if (!fd.isValid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return OwnedDescriptor();
    return fd;
}

std::optional<QByteArray> readVersionBlock(int fd)
{
    return PeVersionBlock::find([fd](quint64 offset, quint32 length) {
        // Each range PeVersionBlock asks for is read with pread at its offset, looping on short
        // reads. An error or end of file stops the loop, and the bytes are cut to what arrived, so
        // fewer than length bytes may come back.
        QByteArray bytes(qsizetype(length), Qt::Uninitialized);
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done),
                                      off_t(offset + quint64(done)));
            if (n <= 0)
                break;
            done += n;
        }
        bytes.truncate(done);
        return bytes;
    });
}

} // namespace

bool FileFacts::isCompressed() const
{
    return entry.attributes & FileAttribute::Compressed;
}

std::optional<FileFacts> FileFacts::lookUp(const QString &hostPath)
{
    // A relative path is resolved against the current folder and cleaned before encoding. A NUL
    // byte cannot reach the system calls, so such a path names nothing.
    const QByteArray path = encodeHostName(QDir::cleanPath(QDir::current().absoluteFilePath(hostPath)));
    if (path.contains('\0'))
        return std::nullopt;
    const SafeParent parent = SafeParent::open(path);
    // An empty final name leaves no entry to describe.
    if (!parent.isOpen() || parent.name().isEmpty())
        return std::nullopt;
    FileFacts facts;
    EntryDetails details;
    // Asking for the compression flag here lets isCompressed() decide below whether to read the
    // extent space.
    details.compressed = true;
    if (!statEntryAt(parent.fd(), parent.name().constData(), AttributeRules::current(), details, facts.entry))
        return std::nullopt;
    facts.entry.rawName = parent.name();

    struct statx info;
    // AT_SYMLINK_NOFOLLOW describes a final symlink itself, and AT_NO_AUTOMOUNT keeps the look-up
    // from mounting anything. birth stays empty unless the mask confirms the birth time was
    // filled.
    if (::statx(parent.fd(), parent.name().constData(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, STATX_BTIME, &info) == 0
        && (info.stx_mask & STATX_BTIME))
        facts.birth = FileTime{std::int64_t(info.stx_btime.tv_sec), std::int32_t(info.stx_btime.tv_nsec)};
    if (facts.entry.isRegularFile()) {
        // A failed open leaves compressedBytes and versionBlock empty, but the facts are still
        // returned.
        const OwnedDescriptor fd = openRegularFile(parent.fd(), parent.name());
        if (fd.isValid() && facts.isCompressed())
            facts.compressedBytes = ExtentSpace::ofFile(fd.get());
        if (fd.isValid())
            facts.versionBlock = readVersionBlock(fd.get());
    }
    return facts;
}

} // namespace kx::platform
