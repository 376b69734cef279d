/*
 * Walks an absolute host path down from "/", opening each component relative to the one before,
 * and keeps the last descriptor as the open folder. open() stops before the last component and
 * keeps it as name(), while openFolder() opens every component. The mount identity of each level
 * is recorded as it is opened. topFolderDepth() later scans that list backwards to find where the
 * entry's file system begins, which the path accessors turn into a mount point and a relative
 * path. Every failure goes through fail(), which closes the descriptor and stores an errno and a
 * text.
 */
#include "SafeParent.h"

#include "HostNames.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace kx::platform {

namespace {

// O_PATH opens a folder only as an anchor for *at() calls; O_NOFOLLOW with O_DIRECTORY makes a
// symlinked or non-folder component fail instead of being entered.
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

bool isSymlink(int dirFd, const char *name)
{
    struct stat info;
    return ::fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
}

} // namespace

SafeParent SafeParent::open(const QByteArray &hostPath)
{
    return walk(hostPath, true);
}

SafeParent SafeParent::openFolder(const QByteArray &hostPath)
{
    return walk(hostPath, false);
}

SafeParent SafeParent::walk(const QByteArray &hostPath, bool stopBeforeLast)
{
    SafeParent result;
    if (!hostPath.startsWith('/')) {
        result.fail(EINVAL, QStringLiteral("Not an absolute path: %1").arg(decodeHostName(hostPath)));
        return result;
    }
    QList<QByteArray> components;
    for (const QByteArray &part : hostPath.split('/')) {
        // Empty parts from doubled or trailing slashes and "." are dropped, so "/a//./b" walks as
        // a, b.
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            result.fail(EINVAL, QStringLiteral("The path goes up with \"..\": %1")
                                    .arg(decodeHostName(hostPath)));
            return result;
        }
        components.append(part);
    }
    if (stopBeforeLast) {
        // A path with no components (such as "/" or "/.") or one ending in a slash names a folder,
        // not an entry inside one.
        if (components.isEmpty() || hostPath.endsWith('/')) {
            result.fail(EISDIR);
            return result;
        }
        result.m_name = components.takeLast();
    }

    OwnedDescriptor folder(::open("/", kFolderFlags));
    if (!folder.isValid()) {
        result.fail(errno);
        return result;
    }
    result.m_identities.append(MountIdentity::ofDescriptor(folder.get()));
    for (const QByteArray &component : std::as_const(components)) {
        OwnedDescriptor next(::openat(folder.get(), component.constData(), kFolderFlags));
        if (!next.isValid()) {
            // errno is saved first because the fstatat() in isSymlink() may overwrite it.
            const int error = errno;
            if (isSymlink(folder.get(), component.constData())) {
                // The link's name is appended so the message shows the path up to and including
                // it.
                result.m_folders.append(component);
                result.fail(ELOOP, QStringLiteral("%1 is a symbolic link, not a folder")
                                       .arg(decodeHostName(joinPath(result.m_folders,
                                                                    result.m_folders.size()))));
            } else {
                result.fail(error);
            }
            return result;
        }
        folder = std::move(next);
        result.m_folders.append(component);
        result.m_identities.append(MountIdentity::ofDescriptor(folder.get()));
    }
    result.m_fd = std::move(folder);
    return result;
}

void SafeParent::fail(int errorCode, const QString &text)
{
    m_fd.reset();
    m_errorCode = errorCode;
    m_errorText = text.isEmpty() ? QString::fromLocal8Bit(std::strerror(errorCode)) : text;
}

QByteArray SafeParent::joinPath(const QList<QByteArray> &components, qsizetype count)
{
    if (count == 0)
        return "/";
    QByteArray path;
    for (qsizetype i = 0; i < count; ++i)
        path += '/' + components[i];
    return path;
}

QByteArray SafeParent::folderPath() const
{
    return joinPath(m_folders, m_folders.size());
}

QByteArray SafeParent::entryPath() const
{
    if (m_name.isEmpty())
        return folderPath();
    const QByteArray folder = folderPath();
    return folder == "/" ? folder + m_name : folder + '/' + m_name;
}

MountIdentity SafeParent::folderIdentity() const
{
    return m_identities.isEmpty() ? MountIdentity() : m_identities.last();
}

qsizetype SafeParent::topFolderDepth() const
{
    // m_identities[i] belongs to the folder made of the first i components.
    qsizetype depth = m_identities.size() - 1;
    // Example: for components a, b, c with "/" on one file system and a, b, c on another, depth
    // starts at 3 and drops to 1, giving "/a" as top folder and "b/c/<name>" below it.
    while (depth > 0 && m_identities[depth - 1].sameAs(m_identities.last()))
        --depth;
    return qMax<qsizetype>(depth, 0);
}

QByteArray SafeParent::topFolderPath() const
{
    return joinPath(m_folders, topFolderDepth());
}

QByteArray SafeParent::pathBelowTopFolder() const
{
    QList<QByteArray> below = m_folders.mid(topFolderDepth());
    if (!m_name.isEmpty())
        below.append(m_name);
    return below.join('/');
}

} // namespace kx::platform
