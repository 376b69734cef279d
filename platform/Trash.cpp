/*
 * Routes each file to a trash folder chosen by the file system of its parent folder: the home
 * trash when the mount identity matches that of the home trash path, else a trash opened at the
 * top folder of the file's own file system. Opened trash folders are cached in the Trash object
 * and reused for later files on the same file system.
 */
#include "Trash.h"

#include "HostNames.h"
#include "SafeParent.h"

#include <QDateTime>
#include <QDir>

#include <unistd.h>

namespace kx::platform {

namespace {

// The identity of the file system that holds (or will hold) path: that of its
// nearest existing folder.
MountIdentity identityOfNearestFolder(QByteArray path)
{
    while (!path.isEmpty()) {
        const MountIdentity identity = MountIdentity::ofPath(path.constData());
        // A path that does not exist yet is replaced by its parent, e.g.
        // "/home/u/.local/share/Trash" by "/home/u/.local/share", down to "/" and then the empty
        // path, which ends the loop.
        if (identity.valid)
            return identity;
        const qsizetype slash = path.lastIndexOf('/');
        path = slash > 0 ? path.left(slash) : (path == "/" ? QByteArray() : QByteArray("/"));
    }
    return MountIdentity();
}

} // namespace

Trash::Trash() : Trash(defaultHomeTrashPath()) {}

Trash::Trash(const QString &homeTrashPath) : m_homeTrashPath(encodeHostName(homeTrashPath)) {}

Trash::~Trash() = default;

QString Trash::defaultHomeTrashPath()
{
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    if (dataHome.startsWith('/'))
        return decodeHostName(dataHome + "/Trash");
    const QByteArray home = qgetenv("HOME");
    const QString homePath = home.startsWith('/') ? decodeHostName(home) : QDir::homePath();
    return homePath + QStringLiteral("/.local/share/Trash");
}

FileOperationResult Trash::moveToTrash(const QString &hostPath)
{
    const SafeParent parent = SafeParent::open(encodeHostName(hostPath));
    if (!parent.isOpen())
        return FileOperationResult::failure(hostPath, parent.errorCode(), parent.errorText());
    const TrashFolder &trash = trashFor(parent);
    return trash.moveIn(parent, hostPath, QDateTime::currentDateTime());
}

QList<FileOperationResult> Trash::moveToTrash(const QStringList &hostPaths)
{
    QList<FileOperationResult> results;
    results.reserve(hostPaths.size());
    for (const QString &path : hostPaths)
        results.append(moveToTrash(path));
    return results;
}

const TrashFolder &Trash::trashFor(const SafeParent &parent)
{
    const MountIdentity identity = parent.folderIdentity();
    // The home identity is computed once per Trash, on the first file.
    if (!m_homeIdentity)
        m_homeIdentity = identityOfNearestFolder(m_homeTrashPath);
    if (identity.sameAs(*m_homeIdentity)) {
        // A home trash that failed to open is tried again for each later file.
        if (!m_homeTrash || !m_homeTrash->isOpen())
            m_homeTrash = std::make_unique<TrashFolder>(TrashFolder::openHome(m_homeTrashPath));
        return *m_homeTrash;
    }
    for (const auto &[known, trash] : m_topTrashes) {
        if (known.sameAs(identity))
            return *trash;
    }
    auto trash = std::make_unique<TrashFolder>(
        TrashFolder::openAtTop(parent.topFolderPath(), ::geteuid(), identity));
    if (!trash->isOpen()) {
        // Failed top trashes are not cached, so the next file on that file system tries again; the
        // returned reference stays valid only until the next failing call replaces m_unusable.
        m_unusable = std::move(*trash);
        return m_unusable;
    }
    m_topTrashes.emplace_back(identity, std::move(trash));
    return *m_topTrashes.back().second;
}

} // namespace kx::platform
