/*
 * Builds and recognises the names of temporary files beside a hive, and removes those left by
 * processes that are gone. ownerOf() accepts only the exact pattern name() produces, with a
 * positive pid and a decimal attempt number. removeStale() lists the target's folder through a
 * descriptor opened without following a symlink. It unlinks each matching regular file whose owner
 * is neither this process nor still running.
 */
#include "HiveTemporaryFiles.h"

#include "OwnedDescriptor.h"

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::platform {

namespace {

// Gives "." when there is no slash and "/" for a file at the root. For example, "/a/b" gives "/a".
QByteArray folderOf(const QByteArray &target)
{
    const qsizetype slash = target.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : target.left(slash);
}

QByteArray baseOf(const QByteArray &target)
{
    // With no slash, lastIndexOf gives -1, so the whole target is the name.
    return target.mid(target.lastIndexOf('/') + 1);
}

// The decimal number that is all of text, without sign or leading zero.
std::optional<qint64> wholeNumber(QByteArrayView text)
{
    // Refusing leading zeros gives each number one spelling. At most 18 digits keeps number * 10 +
    // 9 inside qint64.
    if (text.isEmpty() || text.size() > 18 || (text.size() > 1 && text.front() == '0'))
        return std::nullopt;
    qint64 number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

// True when no process of that id exists (any more).
bool processIsGone(pid_t pid)
{
    // Signal 0 only checks the id. ESRCH means no such process; any other failure, such as EPERM
    // for another user's process, counts as still running.
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

} // namespace

QByteArray HiveTemporaryFiles::name(const QByteArray &target, pid_t pid, unsigned n)
{
    const qsizetype slash = target.lastIndexOf('/');
    // For "/w/user.reg", pid 42 and n 3 this gives "/w/.user.reg.tmp-42-3". With no slash, left(0)
    // is empty and the name has no folder.
    return target.left(slash + 1) + '.' + target.mid(slash + 1) + ".tmp-" + QByteArray::number(qint64(pid)) + '-'
           + QByteArray::number(n);
}

std::optional<pid_t> HiveTemporaryFiles::ownerOf(const QByteArray &targetName, const QByteArray &entryName)
{
    const QByteArray prefix = '.' + targetName + ".tmp-";
    if (targetName.isEmpty() || !entryName.startsWith(prefix))
        return std::nullopt;
    const QByteArrayView rest = QByteArrayView(entryName).sliced(prefix.size());
    const qsizetype dash = rest.indexOf('-');
    if (dash < 0)
        return std::nullopt;
    const std::optional<qint64> pid = wholeNumber(rest.first(dash));
    // The pid must be positive and unchanged by the round trip through pid_t, and the attempt must
    // be a whole number. So "42-3" passes, while "42-03", "042-3" and "42-x" do not.
    if (!pid || *pid <= 0 || *pid != qint64(pid_t(*pid)) || !wholeNumber(rest.sliced(dash + 1)))
        return std::nullopt;
    return pid_t(*pid);
}

int HiveTemporaryFiles::removeStale(const QByteArray &target)
{
    const QByteArray targetName = baseOf(target);
    const OwnedDescriptor folder(
        ::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.isValid())
        return 0;
    // The listing gets its own descriptor: closedir() closes it.
    DIR *listing = ::fdopendir(::dup(folder.get()));
    if (!listing)
        return 0;
    int removed = 0;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray entryName(entry->d_name);
        const std::optional<pid_t> owner = ownerOf(targetName, entryName);
        // This process's own temporaries stay, as they may belong to a save in progress. So do
        // those whose owner still runs.
        if (!owner || *owner == ::getpid() || !processIsGone(*owner))
            continue;
        struct stat info;
        // The entry is checked relative to the folder descriptor without following it, so a
        // symlink, folder or other non-regular entry under a matching name is left alone.
        if (::fstatat(folder.get(), entryName.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
            continue;
        if (::unlinkat(folder.get(), entryName.constData(), 0) == 0)
            ++removed;
    }
    ::closedir(listing);
    return removed;
}

} // namespace kx::platform
