#pragma once
// The contents of a ".trashinfo" file: where a trashed file came from and when it
// was trashed, in the format every freedesktop.org trash reader understands.

#include <QByteArray>
#include <QDateTime>

namespace kx::platform {

class TrashInfo
{
public:
    // originalPath: the file's path bytes as on disk, absolute for the home trash,
    // relative to the top folder for a trash at the top of another file system.
    TrashInfo(const QByteArray &originalPath, const QDateTime &deletionDate);

    // "[Trash Info]", "Path=" with the path percent-encoded (every byte other than
    // letters, digits, "-._~" and "/"), "DeletionDate=YYYY-MM-DDThh:mm:ss" in local time.
    QByteArray contents() const;

    static QByteArray encodePath(const QByteArray &path);
    static QByteArray formatDate(const QDateTime &date);

private:
    QByteArray m_originalPath;
    QDateTime m_deletionDate;
};

} // namespace kx::platform
