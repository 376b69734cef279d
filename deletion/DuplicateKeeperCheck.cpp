/*
 * Decides, target by target, whether a listed duplicate may be deleted. The constructor collects,
 * for each nonzero group among the targets, the rows of that group that are not being deleted.
 * allows then requires the target itself to match its recorded stamp and, unless the group is one
 * whose every copy is to go, at least one of those keeper rows to match its own stamp too.
 */
#include "DuplicateKeeperCheck.h"

#include "FileListModel.h"
#include "FileStamp.h"
#include "FileTime.h"
#include "HostNames.h"
#include "SafeParent.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace kx::deletion {

DuplicateKeeperCheck::DuplicateKeeperCheck(const kx::scan::FileListModel &list, const QList<DeleteTarget> &targets,
                                           const QSet<quint32> &everyCopyGroups)
    : m_list(list), m_everyCopyGroups(everyCopyGroups)
{
    QSet<int> deleting;
    for (const DeleteTarget &target : targets) {
        deleting.insert(target.row);
        // Group 0 marks a row that is no duplicate; it gets no keeper list.
        if (const quint32 group = list.group(target.row); group != 0)
            m_keepers.insert(group, {});
    }
    if (m_keepers.isEmpty())
        return;
    // The whole list is scanned only when some target has a group, and only once, gathering the
    // other rows of those groups.
    for (int row = 0; row < list.count(); ++row) {
        const auto keepers = m_keepers.find(list.group(row));
        if (keepers != m_keepers.end() && !deleting.contains(row))
            keepers->append(row);
    }
}

bool DuplicateKeeperCheck::allows(const DeleteTarget &target) const
{
    const quint32 group = m_list.group(target.row);
    if (group == 0)
        return true;
    // The target's own stamp is checked first, even in groups whose every copy is to go.
    if (!unchanged(target.hostPath, m_list.stamp(target.row)))
        return false;
    if (m_everyCopyGroups.contains(group))
        return true;
    for (const int row : m_keepers.value(group)) {
        if (unchanged(m_list.hostPath(row), m_list.stamp(row)))
            return true;
    }
    return false;
}

// Reached as the methods reach a file: folder by folder, never through a symlinked folder.
bool DuplicateKeeperCheck::unchanged(const QString &hostPath, const std::optional<kx::scan::FileStamp> &stamp)
{
    // With no recorded stamp the file cannot be shown to be unchanged, so it counts as changed.
    if (!stamp)
        return false;
    const kx::platform::SafeParent parent = kx::platform::SafeParent::open(kx::platform::encodeHostName(hostPath));
    struct stat info {};
    if (!parent.isOpen() || ::fstatat(parent.fd(), parent.name().constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    // Size, clamped modification time, device and inode are compared, so a different file now at
    // the same path no longer matches.
    const kx::scan::FileStamp now{std::int64_t(info.st_size),
                                  kx::platform::FileTime{info.st_mtim.tv_sec, std::int32_t(info.st_mtim.tv_nsec)}.clampedNs(),
                                  std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)};
    return now == *stamp;
}

} // namespace kx::deletion
