#pragma once
// Opens the folder that holds an entry of an absolute host path, component by
// component from "/", never following a symbolic link to a folder. The entry itself
// is then reached with the *at() calls on that folder, so a file is never acted on
// through a symlinked folder.
//
// While walking down, it remembers which file system each folder belongs to, so the
// top folder of the entry's file system (its mount point) is known without a second
// walk.

#include "MountIdentity.h"
#include "OwnedDescriptor.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace kx::platform {

class SafeParent
{
public:
    // Opens the parent of hostPath (bytes as on disk). Check isOpen() afterwards.
    static SafeParent open(const QByteArray &hostPath);
    // Opens hostPath itself as a folder, with the same rules.
    static SafeParent openFolder(const QByteArray &hostPath);

    // True when the parent folder is open.
    bool isOpen() const { return m_fd.isValid(); }
    int fd() const { return m_fd.get(); }
    int errorCode() const { return m_errorCode; }
    QString errorText() const { return m_errorText; }

    // The last component of the path (empty for openFolder()).
    const QByteArray &name() const { return m_name; }
    // The parent folder's path, normalised ("/" or "/a/b").
    QByteArray folderPath() const;
    // The full normalised path of the entry.
    QByteArray entryPath() const;
    MountIdentity folderIdentity() const;

    // The highest folder on the way down that is on the same mounted file system as
    // the parent folder: the mount point of the entry's file system.
    QByteArray topFolderPath() const;
    // The entry's path relative to topFolderPath().
    QByteArray pathBelowTopFolder() const;

private:
    static SafeParent walk(const QByteArray &hostPath, bool stopBeforeLast);
    void fail(int errorCode, const QString &text = QString());
    qsizetype topFolderDepth() const;
    static QByteArray joinPath(const QList<QByteArray> &components, qsizetype count);

    OwnedDescriptor m_fd;
    QList<QByteArray> m_folders;           // components from "/" to the parent folder
    QList<MountIdentity> m_identities;     // one per level: "/" first, then each component
    QByteArray m_name;
    int m_errorCode = 0;
    QString m_errorText;
};

} // namespace kx::platform
