#pragma once
// Before a listed duplicate is deleted, whatever the method: its file must still be the
// one the search compared (the size, time, device and inode of its stamp), and at least
// one other member of its group that this run does not delete must still be on disk as
// the search saw it. Otherwise another program changed or removed the copy that was to
// stay, and deleting this one could remove the last copy of its content.
//
// Entries of no group are not its business. For a group whose every copy the user chose
// to delete no copy has to stay, but each file must still be the one that was listed.

#include "DeleteTarget.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <optional>

namespace kx::scan {
class FileListModel;
struct FileStamp;
}

namespace kx::deletion {

class DuplicateKeeperCheck
{
public:
    // targets: every entry this run is to delete; everyCopyGroups: the groups whose
    // every copy is to go.
    DuplicateKeeperCheck(const kx::scan::FileListModel &list, const QList<DeleteTarget> &targets,
                         const QSet<quint32> &everyCopyGroups);

    // True when target may be deleted now; reads the disk each time it is asked.
    bool allows(const DeleteTarget &target) const;

    // True when the file at hostPath is still there with the stamp (none: not known).
    static bool unchanged(const QString &hostPath, const std::optional<kx::scan::FileStamp> &stamp);

private:
    const kx::scan::FileListModel &m_list;
    QHash<quint32, QList<int>> m_keepers; // group -> its rows that this run leaves alone
    QSet<quint32> m_everyCopyGroups;
};

} // namespace kx::deletion
