#include "TrashInfo.h"

namespace kx::platform {

TrashInfo::TrashInfo(const QByteArray &originalPath, const QDateTime &deletionDate)
    : m_originalPath(originalPath), m_deletionDate(deletionDate)
{
}

QByteArray TrashInfo::contents() const
{
    return "[Trash Info]\nPath=" + encodePath(m_originalPath)
           + "\nDeletionDate=" + formatDate(m_deletionDate) + '\n';
}

QByteArray TrashInfo::encodePath(const QByteArray &path)
{
    // Works on the raw bytes, so names that are not UTF-8 keep every byte.
    return path.toPercentEncoding("/");
}

QByteArray TrashInfo::formatDate(const QDateTime &date)
{
    return date.toLocalTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")).toLatin1();
}

} // namespace kx::platform
