#include "DeleteTarget.h"

#include "HostNames.h"
#include "SafeParent.h"
#include "TFileListView.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace kx::deletion {

namespace {

// True when the error of reaching a path says that nothing is there: a missing
// component, or a component that is no folder.
bool meansGone(int errorCode)
{
    return errorCode == ENOENT || errorCode == ENOTDIR;
}

} // namespace

QList<DeleteTarget> selectedTargetsLastFirst(const TFileListView &list)
{
    const kx::scan::FileListModel &model = *list.model();
    const QList<int> rows = list.selectedRows();
    QList<DeleteTarget> targets;
    targets.reserve(rows.size());
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        const int row = *it;
        QString folder = model.folderText(row);
        if (!folder.endsWith(u'\\'))
            folder += u'\\';
        targets.append(DeleteTarget{row, model.hostPath(row), model.dosPath(row),
                                    folder + model.name(row), model.size(row)});
    }
    return targets;
}

// The file is looked at the way the methods reach it, folder by folder, so a path
// longer than the system's limit is seen too. A file whose folder cannot be opened
// (no permission, a symlinked folder) is not known to be gone: it counts as there.
bool fileExists(const QString &hostPath)
{
    const kx::platform::SafeParent parent = kx::platform::SafeParent::open(kx::platform::encodeHostName(hostPath));
    if (!parent.isOpen())
        return !meansGone(parent.errorCode());
    struct stat info;
    if (::fstatat(parent.fd(), parent.name().constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return !meansGone(errno);
    return !S_ISDIR(info.st_mode);
}

} // namespace kx::deletion
