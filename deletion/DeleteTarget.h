#pragma once
// One selected entry of the found-files list as the delete engine acts on it: the row,
// the exact host path (the only way the file is reached), the DOS path shown to the
// user, and the size the list recorded.

#include <QList>
#include <QString>

#include <cstdint>

class QItemSelectionModel;

namespace kx::scan {
class FileListModel;
}

namespace kx::deletion {

struct DeleteTarget
{
    int row = -1;
    QString hostPath;
    QString dosPath;
    // The DOS folder text + "\" + exact name, for the archive entry name.
    QString exactDosPath;
    std::int64_t size = 0;
};

// The entries of model that selection selects, from the last to the first.
QList<DeleteTarget> selectedTargetsLastFirst(const kx::scan::FileListModel &model,
                                             const QItemSelectionModel &selection);

// True when hostPath names something other than a folder (a symlink counts as itself),
// or when that cannot be told: only a file known to be gone counts as deleted.
bool fileExists(const QString &hostPath);

} // namespace kx::deletion
