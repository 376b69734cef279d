/*
 * Builds a replacement file beside its target. open resolves and checks the target, removes stale
 * temporaries and creates the temporary. write appends to it. finish copies the old mode, flushes
 * and closes it. commit renames it over the target and flushes the folder. Every failing step goes
 * through fail, which records the step and errno and calls discard, so no temporary is left
 * behind. The destructor discards too.
 */
#include "AtomicFileWriter.h"

#include "HiveTemporaryFiles.h"
#include "HostNames.h"
#include "OwnedDescriptor.h"
#include "ReadOnlyRule.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::platform {

namespace {

QByteArray folderOf(const QByteArray &file)
{
    const qsizetype slash = file.lastIndexOf('/');
    // Examples: "/a/b" gives "/a", "/b" gives "/", and "b" gives ".".
    return slash > 0 ? file.left(slash) : QByteArray(slash == 0 ? "/" : ".");
}

void syncFolder(const QByteArray &file)
{
    const OwnedDescriptor fd(::open(folderOf(file).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Flushing the folder makes the rename itself durable. If the folder cannot be opened the
    // rename has still happened, so this is not reported.
    if (fd.isValid())
        ::fsync(fd.get());
}

// Creates a new file beside target, readable and writable as umask allows.
int createTemporary(const QByteArray &target, QByteArray *temporary)
{
    // The counter is shared by every writer in the process, so each attempt asks for a new name.
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temporary = HiveTemporaryFiles::name(target, ::getpid(), ++counter);
        const int fd = ::open(temporary->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL makes an existing name fail with EEXIST, and only then is another name tried. Any
        // other error returns at once with errno set. After 100 collisions the result is -1 with
        // EEXIST.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const QString &target, Rules rules) : m_target(target), m_rules(rules)
{
}

AtomicFileWriter::~AtomicFileWriter()
{
    discard();
}

bool AtomicFileWriter::fail(Step step, int code, const QByteArray &path)
{
    m_failure = Failure{step, code, decodeHostName(path)};
    discard();
    return false;
}

// Follows a symlink at the target and refuses what must not be replaced.
bool AtomicFileWriter::checkExistingTarget()
{
    struct stat old;
    // lstat sees a symlink itself. realpath then follows the whole chain, and the rename replaces
    // the final file, not the link. A dangling link fails as Resolve.
    m_exists = ::lstat(m_path.constData(), &old) == 0;
    if (m_exists && S_ISLNK(old.st_mode)) {
        char resolved[PATH_MAX];
        if (!::realpath(m_path.constData(), resolved))
            return fail(Step::Resolve, errno, m_path);
        m_path = resolved;
        m_exists = ::stat(m_path.constData(), &old) == 0;
    }
    if (!m_exists)
        return true;
    if (S_ISDIR(old.st_mode))
        return fail(Step::Check, EISDIR, m_path);
    if (!S_ISREG(old.st_mode)) {
        if (!m_rules.replaceSpecialFile)
            return fail(Step::Check, EINVAL, m_path);
        // A new file takes its place, made as any new file is.
        m_exists = false;
        return true;
    }
    if (!m_rules.replaceReadOnly) {
        const OwnedDescriptor folder(::open(folderOf(m_path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        const QByteArray name = m_path.mid(m_path.lastIndexOf('/') + 1);
        // When the folder cannot be opened, the read-only rule is not checked.
        if (folder.isValid() && isReadOnlyByRule(folder.get(), name, old))
            return fail(Step::Check, EACCES, m_path);
    }
    // Only permission bits are kept, setuid, setgid and sticky included, for fchmod in finish.
    m_oldMode = old.st_mode & 07777;
    m_oldOwner = old.st_uid;
    m_oldGroup = old.st_gid;
    return true;
}

bool AtomicFileWriter::open()
{
    discard();
    m_failure = Failure();
    m_path = encodeHostName(m_target);
    // A path that is empty or holds a NUL cannot reach a system call intact, so it fails as if
    // missing.
    if (m_path.isEmpty() || m_path.contains('\0'))
        return fail(Step::Resolve, ENOENT, m_path);
    if (!checkExistingTarget())
        return false;
    // What an earlier save of this file left when it was cut short goes now.
    HiveTemporaryFiles::removeStale(m_path);
    m_fd = createTemporary(m_path, &m_temporary);
    if (m_fd < 0) {
        // errno is copied before the temporary name is cleared.
        const int code = errno;
        m_temporary.clear();
        return fail(Step::Create, code, m_path);
    }
    return true;
}

bool AtomicFileWriter::write(QByteArrayView bytes)
{
    if (m_fd < 0)
        return false;
    const char *data = bytes.data();
    qsizetype size = bytes.size();
    while (size > 0) {
        const ssize_t written = ::write(m_fd, data, size_t(size));
        if (written < 0) {
            // An interrupted write is retried. A short write moves data forward and writes the
            // rest.
            if (errno == EINTR)
                continue;
            return fail(Step::Write, errno, m_temporary);
        }
        data += written;
        size -= written;
    }
    return true;
}

bool AtomicFileWriter::finish()
{
    if (m_fd < 0)
        return false;
    if (m_exists) {
        // Only root may give the file away; for others it is theirs already.
        [[maybe_unused]] const int ignored = ::fchown(m_fd, m_oldOwner, m_oldGroup);
        if (::fchmod(m_fd, m_oldMode) != 0)
            return fail(Step::Mode, errno, m_temporary);
    }
    if (::fsync(m_fd) != 0)
        return fail(Step::Flush, errno, m_temporary);
    // m_fd is cleared before close, so a failed close is never closed again by discard.
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0)
        return fail(Step::Close, errno, m_temporary);
    m_finished = true;
    return true;
}

bool AtomicFileWriter::commit()
{
    if (!m_finished && !finish())
        return false;
    // With no temporary (never opened, or already committed) there is nothing to rename. No
    // failure is recorded.
    if (m_temporary.isEmpty())
        return false;
    if (::rename(m_temporary.constData(), m_path.constData()) != 0)
        return fail(Step::Rename, errno, m_path);
    // Clearing the name keeps discard and the destructor from unlinking it.
    m_temporary.clear();
    m_finished = false;
    syncFolder(m_path);
    return true;
}

void AtomicFileWriter::discard()
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
    m_finished = false;
}

QString AtomicFileWriter::temporaryPath() const
{
    return decodeHostName(m_temporary);
}

QString AtomicFileWriter::reason() const
{
    // Relies on m_failure.code, so it only describes something after a failed step.
    return QString::fromLocal8Bit(std::strerror(m_failure.code));
}

bool AtomicFileWriter::replace(const QString &target, QByteArrayView bytes, Rules rules, Failure *failure)
{
    AtomicFileWriter writer(target, rules);
    // The steps short-circuit: a failing open or write skips commit, and the writer's destructor
    // removes the temporary.
    const bool replaced = writer.open() && writer.write(bytes) && writer.commit();
    if (failure)
        *failure = writer.failure();
    return replaced;
}

} // namespace kx::platform
