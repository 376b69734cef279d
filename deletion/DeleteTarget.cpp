#include "DeleteTarget.h"

#include "FileAttributes.h"
#include "HostFileInfo.h"
#include "TFileListView.h"

namespace kx::deletion {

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

bool fileExists(const QString &hostPath)
{
    const auto entry = kx::platform::describeHostFile(hostPath);
    return entry && !(entry->attributes & kx::platform::FileAttribute::Directory);
}

} // namespace kx::deletion
