#include "DeleteTarget.h"

#include "FileListModel.h"
#include "HostNames.h"
#include "RowSpans.h"
#include "SafeParent.h"

#include <QItemSelectionModel>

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

DeleteTarget targetAt(const kx::scan::FileListModel &model, int row)
{
    QString folder = model.folderText(row);
    if (!folder.endsWith(u'\\'))
        folder += u'\\';
    return DeleteTarget{row, model.hostPath(row), model.dosPath(row), folder + model.name(row), model.size(row)};
}

} // namespace

QList<DeleteTarget> selectedTargetsLastFirst(const kx::scan::FileListModel &model,
                                             const QItemSelectionModel &selection)
{
    const QList<kx::scan::RowSpan> spans = kx::scan::RowSpans::of(selection.selection());
    QList<DeleteTarget> targets;
    targets.reserve(kx::scan::RowSpans::rowCount(spans));
    for (auto span = spans.crbegin(); span != spans.crend(); ++span) {
        for (int row = span->last; row >= span->first; --row)
            targets.append(targetAt(model, row));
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
