#include "SavedFileIdentity.h"

#include "EntryStat.h"
#include "SafeParent.h"

#include <QUrlQuery>

namespace kx::duplicates {

namespace {

const QString kScheme = QStringLiteral("file://");

std::optional<SavedFileIdentity::Stamp> stampOf(const platform::FolderEntry &entry)
{
    // A folder gets no stamp, so a path that now names a folder never counts as unchanged.
    if (entry.isFolder())
        return std::nullopt;
    return SavedFileIdentity::Stamp{entry.size, entry.modified.clampedNs(), entry.device, entry.inode};
}

} // namespace

std::optional<platform::FolderEntry> SavedFileIdentity::entryAt(const QByteArray &hostPath)
{
    const platform::SafeParent parent = platform::SafeParent::open(hostPath);
    if (!parent.isOpen())
        return std::nullopt;
    platform::FolderEntry entry;
    // The stat is made relative to the opened parent's descriptor, by the last name alone.
    if (!platform::statEntryAt(parent.fd(), parent.name().constData(), platform::AttributeRules::current(),
                               platform::EntryDetails(), entry))
        return std::nullopt;
    // The entry's raw name is set to the last path component's bytes as SafeParent gave them.
    entry.rawName = parent.name();
    return entry;
}

SavedFileIdentity SavedFileIdentity::ofFile(const QByteArray &hostPath)
{
    const std::optional<platform::FolderEntry> entry = entryAt(hostPath);
    return SavedFileIdentity(hostPath, entry ? stampOf(*entry) : std::nullopt);
}

QString SavedFileIdentity::field() const
{
    QString text = kScheme + QString::fromLatin1(m_hostPath.toPercentEncoding("/"));
    if (m_stamp) {
        text += QStringLiteral("?size=%1&mtime=%2&dev=%3&ino=%4")
                    .arg(m_stamp->size)
                    .arg(m_stamp->modifiedNs)
                    .arg(m_stamp->device)
                    .arg(m_stamp->inode);
    }
    return text;
}

std::optional<SavedFileIdentity> SavedFileIdentity::fromField(const QString &text)
{
    if (!text.startsWith(kScheme))
        return std::nullopt;
    const qsizetype query = text.indexOf(u'?');
    const QString encodedPath = text.mid(kScheme.size(), query < 0 ? -1 : query - kScheme.size());
    const QByteArray hostPath = QByteArray::fromPercentEncoding(encodedPath.toLatin1());
    // Only absolute paths are accepted. A NUL byte would cut the path short when it is handed to a
    // system call.
    if (!hostPath.startsWith('/') || hostPath.contains('\0'))
        return std::nullopt;
    if (query < 0)
        return SavedFileIdentity(hostPath, std::nullopt);

    const QUrlQuery items(text.mid(query + 1));
    bool valid = true;
    const auto signedNumber = [&items, &valid](const char *key) {
        bool ok = false;
        // A missing key reads as empty text, which fails to convert and clears valid.
        const qlonglong value = items.queryItemValue(QLatin1String(key)).toLongLong(&ok);
        valid = valid && ok;
        return std::int64_t(value);
    };
    const auto unsignedNumber = [&items, &valid](const char *key) {
        bool ok = false;
        const qulonglong value = items.queryItemValue(QLatin1String(key)).toULongLong(&ok);
        valid = valid && ok;
        return std::uint64_t(value);
    };
    Stamp stamp;
    stamp.size = signedNumber("size");
    stamp.modifiedNs = signedNumber("mtime");
    stamp.device = unsignedNumber("dev");
    stamp.inode = unsignedNumber("ino");
    // A stamp that cannot be read identifies nothing: the entry is dropped.
    return SavedFileIdentity(hostPath, valid ? std::optional(stamp) : std::nullopt);
}

std::optional<platform::FolderEntry> SavedFileIdentity::unchangedEntry() const
{
    if (!m_stamp)
        return std::nullopt;
    std::optional<platform::FolderEntry> entry = entryAt(m_hostPath);
    // The optional stamps compare equal only when both are present and all four values match.
    if (!entry || stampOf(*entry) != m_stamp)
        return std::nullopt;
    return entry;
}

} // namespace kx::duplicates
