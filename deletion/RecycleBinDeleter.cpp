#include "RecycleBinDeleter.h"

#include "Trash.h"

#include <QStringList>

#include <memory>

namespace kx::deletion {

QList<int> RecycleBinDeleter::run(const QList<DeleteTarget> &targets) const
{
    QStringList paths;
    paths.reserve(targets.size());
    for (const DeleteTarget &target : targets)
        paths.append(target.hostPath);

    const auto trash = m_homeTrashPath.isEmpty() ? std::make_unique<kx::platform::Trash>()
                                                 : std::make_unique<kx::platform::Trash>(m_homeTrashPath);
    // The outcome of each file is read off the disk afterwards, as for every method.
    trash->moveToTrash(paths);

    QList<int> removed;
    for (const DeleteTarget &target : targets) {
        if (!fileExists(target.hostPath))
            removed.append(target.row);
    }
    return removed;
}

} // namespace kx::deletion
