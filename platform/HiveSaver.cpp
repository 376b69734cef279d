#include "HiveSaver.h"

#include "HiveTemporaryFiles.h"
#include "HostNames.h"

#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::platform {

namespace {

QString systemError(const QString &what, const QString &path, int error)
{
    return QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(error)));
}

bool writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Creates a new file beside target, readable and writable as umask allows.
int createTemporary(const QByteArray &target, QByteArray *temporary)
{
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporary = HiveTemporaryFiles::name(target, ::getpid(), ++counter);
        const int fd = ::open(temporary->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

void syncFolder(const QByteArray &file)
{
    const qsizetype slash = file.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? file.left(slash) : QByteArray(slash == 0 ? "/" : ".");
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool HiveSaver::replaceFile(const QString &target, const QByteArray &bytes, QString *error)
{
    Staged staged;
    return stage(target, bytes, &staged, error) && commit(staged, error);
}

bool HiveSaver::stage(const QString &target, const QByteArray &bytes, Staged *staged, QString *error)
{
    QByteArray path = encodeHostName(target);
    struct stat old;
    bool exists = ::lstat(path.constData(), &old) == 0;
    if (exists && S_ISLNK(old.st_mode)) {
        char resolved[PATH_MAX];
        if (!::realpath(path.constData(), resolved)) {
            *error = systemError(QStringLiteral("Cannot follow the link"), target, errno);
            return false;
        }
        path = resolved;
        exists = ::stat(path.constData(), &old) == 0;
    }
    if (exists && !S_ISREG(old.st_mode)) {
        *error = QStringLiteral("%1 is not a regular file; not replaced.").arg(target);
        return false;
    }

    // What an earlier save of this file left when it was cut short goes now.
    HiveTemporaryFiles::removeStale(path);
    QByteArray temporary;
    const int fd = createTemporary(path, &temporary);
    if (fd < 0) {
        *error = systemError(QStringLiteral("Cannot create a temporary file beside"), target, errno);
        return false;
    }
    const QString shownTemporary = decodeHostName(temporary);
    const auto fail = [&](const QString &what, int code) {
        ::close(fd);
        ::unlink(temporary.constData());
        *error = systemError(what, shownTemporary, code) + QStringLiteral("; %1 was not changed.").arg(target);
        return false;
    };
    if (!writeAll(fd, bytes.constData(), bytes.size()))
        return fail(QStringLiteral("Cannot write"), errno);
    if (exists) {
        // Only root may give the file away; for others it is theirs already.
        [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            return fail(QStringLiteral("Cannot set the mode of"), errno);
    }
    if (::fsync(fd) != 0)
        return fail(QStringLiteral("Cannot flush"), errno);
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        *error = systemError(QStringLiteral("Cannot write"), shownTemporary, code);
        return false;
    }
    *staged = Staged{target, path, temporary};
    return true;
}

bool HiveSaver::commit(Staged &staged, QString *error)
{
    if (::rename(staged.temporary.constData(), staged.hostTarget.constData()) != 0) {
        const int code = errno;
        discard(staged);
        *error = systemError(QStringLiteral("Cannot replace"), staged.target, code);
        return false;
    }
    staged.temporary.clear();
    syncFolder(staged.hostTarget);
    return true;
}

void HiveSaver::discard(Staged &staged)
{
    if (!staged.temporary.isEmpty())
        ::unlink(staged.temporary.constData());
    staged.temporary.clear();
}

} // namespace kx::platform
