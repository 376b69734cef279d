#pragma once
// Moves the files of the given entries to the Recycle Bin (the freedesktop.org trash)
// in one batch, in the order given, without asking; then drops the entries whose files
// are gone. Files that are still there (the trash refused them) keep their entries.

#include "DeleteTarget.h"

#include <QList>
#include <QString>

namespace kx::deletion {

class RecycleBinDeleter
{
public:
    // Uses the home trash of $XDG_DATA_HOME.
    RecycleBinDeleter() = default;
    explicit RecycleBinDeleter(const QString &homeTrashPath) : m_homeTrashPath(homeTrashPath) {}

    // The rows of the entries that leave the list.
    QList<int> run(const QList<DeleteTarget> &targets) const;

private:
    QString m_homeTrashPath;
};

} // namespace kx::deletion
