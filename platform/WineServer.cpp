/*
 * Tells whether a wineserver runs for a Wine prefix without creating anything. find() derives the
 * server folder name from the prefix folder's device and inode. It then probes each candidate
 * folder's "lock" file with F_GETLK, and only when no lock is found does it scan /proc for a
 * wineserver process working in a folder of that name.
 */
#include "WineServer.h"

#include "HostNames.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::platform {

namespace {

bool exists(const QByteArray &path)
{
    struct stat info;
    // lstat checks the entry itself, so a symlink named "socket" counts even when it is dangling.
    return ::lstat(path.constData(), &info) == 0;
}

// The contents of a small file, without the line end; empty when unreadable.
QByteArray smallFile(const QByteArray &path)
{
    QFile file(decodeHostName(path));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // At most 4096 bytes are read, and trimmed() drops the line end along with other surrounding
    // blanks.
    return file.read(4096).trimmed();
}

// True when a server holds the lock in folder; *pid is its process id when known.
bool lockHeld(const QString &folder, qint64 *pid)
{
    const QByteArray base = encodeHostName(folder);
    // A missing folder or a "lock" that is a symlink opens nothing, which gives false and leaves
    // *pid untouched.
    const int fd = ::open((base + "/lock").constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    // F_GETLK only asks whether a write lock on byte 0 could be placed: it returns F_UNLCK when
    // nothing conflicts, or else the holder's type and pid. No lock is taken.
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    bool held = false;
    // Any error other than ENOLCK counts as not held.
    if (::fcntl(fd, F_GETLK, &lock) == -1) {
        // A file system without locks: a server's socket stands for its lock.
        held = errno == ENOLCK && exists(base + "/socket");
        *pid = 0;
    } else if (lock.l_type != F_UNLCK) {
        held = true;
        *pid = lock.l_pid > 0 ? lock.l_pid : 0;
    }
    ::close(fd);
    return held;
}

// A wineserver process whose working folder is a folder named serverName.
std::optional<WineServerInfo> serverProcess(const QString &serverName)
{
    // Entries with non-numeric names are skipped. The first process whose comm starts with
    // "wineserver" and whose cwd ends in serverName wins.
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return std::nullopt;
    std::optional<WineServerInfo> found;
    while (const dirent *entry = ::readdir(proc)) {
        const QByteArray pid(entry->d_name);
        bool numeric = false;
        const qint64 number = pid.toLongLong(&numeric);
        if (!numeric)
            continue;
        if (!smallFile("/proc/" + pid + "/comm").startsWith("wineserver"))
            continue;
        char target[4096];
        const ssize_t length = ::readlink(("/proc/" + pid + "/cwd").constData(), target, sizeof target);
        // A cwd link that cannot be read, such as that of another user's process, is skipped.
        if (length <= 0)
            continue;
        const QString folder = decodeHostName(target, length);
        // Only the last path section is compared, so "/anywhere/server-803-2a" matches a
        // serverName of "server-803-2a".
        if (folder.section('/', -1) == serverName) {
            found = WineServerInfo{folder, number};
            break;
        }
    }
    ::closedir(proc);
    return found;
}

} // namespace

QString WineServer::serverFolderName(const QString &prefixFolder)
{
    struct stat info;
    // stat follows symlinks, so a linked prefix gives its target's name, and anything that is not
    // a folder gives empty.
    if (::stat(encodeHostName(prefixFolder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return QString();
    // The hex has no padding: device 0x803 with inode 0x2a gives "server-803-2a".
    return QStringLiteral("server-%1-%2")
        .arg(quint64(info.st_dev), 0, 16)
        .arg(quint64(info.st_ino), 0, 16);
}

QStringList WineServer::candidateFolders(const QString &prefixFolder)
{
    const QString name = serverFolderName(prefixFolder);
    if (name.isEmpty())
        return {};
    const QString uid = QString::number(::getuid());
    QStringList folders = {
        QStringLiteral("/tmp/.wine-%1/%2").arg(uid, name),
        QStringLiteral("/run/user/%1/wine/%2").arg(uid, name),
    };
    // A patched Wine names its folder in the prefix's "wineserver" file.
    const QByteArray own = smallFile(encodeHostName(prefixFolder) + "/wineserver");
    // Refusing "/", "." and ".." keeps the file's contents to a single folder name under TMPDIR.
    if (!own.isEmpty() && !own.contains('/') && own != "." && own != "..") {
        QString temporary = qEnvironmentVariable("TMPDIR");
        if (temporary.isEmpty())
            temporary = QStringLiteral("/tmp");
        folders += temporary + '/' + decodeHostName(own) + '/' + name;
    }
    return folders;
}

std::optional<WineServerInfo> WineServer::find(const QString &prefixFolder)
{
    const QString name = serverFolderName(prefixFolder);
    // This returns before any folder is probed when the prefix cannot be examined.
    if (name.isEmpty())
        return std::nullopt;
    for (const QString &folder : candidateFolders(prefixFolder)) {
        qint64 pid = 0;
        // Candidates are tried in their listed order, and the first held lock wins.
        if (lockHeld(folder, &pid))
            return WineServerInfo{folder, pid};
    }
    return serverProcess(name);
}

QString WineServer::refusalText(const QString &prefixFolder, const WineServerInfo &server)
{
    // A pid of 0 leaves out the process part.
    const QString process = server.pid > 0 ? QStringLiteral(" (process %1)").arg(server.pid) : QString();
    return QStringLiteral("The Wine prefix %1 is in use: its wineserver%2 is running. Wine keeps the registry "
                          "in memory while it runs and would overwrite any change made to the files, so nothing "
                          "was changed. Close the Wine programs (or run \"wineserver -k\") and try again.")
        .arg(QDir::toNativeSeparators(prefixFolder), process);
}

} // namespace kx::platform
