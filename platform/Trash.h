#pragma once
// Moves files to the freedesktop.org trash, the Linux form of the Recycle Bin: files
// on the file system of the home trash go to $XDG_DATA_HOME/Trash, others to the
// trash at the top of their own file system. Folders are never trashed, and a file
// is never reached through a symlinked folder.
//
// Make one Trash per deletion run: it keeps the trash folders it has opened.

#include "FileOperationResult.h"
#include "MountIdentity.h"
#include "TrashFolder.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace kx::platform {

class SafeParent;

class Trash
{
public:
    // Uses defaultHomeTrashPath().
    Trash();
    // homeTrashPath: an absolute host path (decoded by decodeHostName()).
    explicit Trash(const QString &homeTrashPath);
    ~Trash();

    Trash(const Trash &) = delete;
    Trash &operator=(const Trash &) = delete;

    // hostPath: an absolute host path. Fails for folders, missing files and files
    // whose trash cannot be used; nothing is lost on failure.
    FileOperationResult moveToTrash(const QString &hostPath);
    // Trashes the files in the order given; a failure does not stop the others.
    // One result per path, in the same order.
    QList<FileOperationResult> moveToTrash(const QStringList &hostPaths);

    // $XDG_DATA_HOME/Trash, or ~/.local/share/Trash when XDG_DATA_HOME is unset or relative.
    static QString defaultHomeTrashPath();

private:
    const TrashFolder &trashFor(const SafeParent &parent);

    QByteArray m_homeTrashPath;
    std::optional<MountIdentity> m_homeIdentity;
    std::unique_ptr<TrashFolder> m_homeTrash;
    std::vector<std::pair<MountIdentity, std::unique_ptr<TrashFolder>>> m_topTrashes;
    TrashFolder m_unusable;
};

} // namespace kx::platform
