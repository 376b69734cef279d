#pragma once
// One freedesktop.org trash folder, opened: the home trash or the trash at the top of
// another file system ("$topdir/.Trash/$uid" or "$topdir/.Trash-$uid"), with its
// files/ and info/ folders. moveIn() puts one file into it.

#include "FileOperationResult.h"
#include "MountIdentity.h"
#include "OwnedDescriptor.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <sys/types.h>

namespace kx::platform {

class SafeParent;

class TrashFolder
{
public:
    // The home trash at trashPath (created 0700 when missing, symlinks in the
    // path to it allowed: it is the user's own setting).
    static TrashFolder openHome(const QByteArray &trashPath);
    // The trash of the file system whose top folder is topFolderPath:
    // "$topdir/.Trash/$uid" when "$topdir/.Trash" is a real folder with the sticky
    // bit, else "$topdir/.Trash-$uid", created 0700 when missing. Folders made by
    // somebody else are not used. When `expected` is valid, the top folder must be
    // on that file system.
    static TrashFolder openAtTop(const QByteArray &topFolderPath, uid_t uid,
                                 const MountIdentity &expected = MountIdentity());

    // True when the trash folder and its files/ and info/ folders are open.
    bool isOpen() const { return m_files.isValid() && m_info.isValid(); }
    int errorCode() const { return m_errorCode; }
    QString errorText() const { return m_errorText; }
    // The trash folder's own path ("…/Trash", "$topdir/.Trash-1000", ...).
    QByteArray path() const { return m_path; }

    // Moves the entry that `parent` names into files/ after writing its .trashinfo;
    // a folder is refused. The trashed file's name in files/ is returned in trashName.
    FileOperationResult moveIn(const SafeParent &parent, const QString &hostPath,
                               const QDateTime &deletionDate, QByteArray *trashName = nullptr) const;

private:
    bool openParts(int trashFd, bool requireOwner, uid_t uid);
    void fail(int errorCode, const QString &text = QString());
    // fail() with a text that names the trash folder, for the user to see.
    void failToUse(int errorCode);
    QByteArray originalPathOf(const SafeParent &parent) const;

    QByteArray m_path;
    QByteArray m_topFolder; // empty for the home trash: paths are stored absolute
    OwnedDescriptor m_files;
    OwnedDescriptor m_info;
    int m_errorCode = 0;
    QString m_errorText;
};

} // namespace kx::platform
