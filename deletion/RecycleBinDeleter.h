#pragma once
// Moves the files of the given entries to the Recycle Bin (the freedesktop.org trash)
// in one batch, in the order given, without asking; then drops the entries whose files
// are gone. Files that are still there (the trash refused them) keep their entries and
// are named in one warning.

#include "DeleteTarget.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kx::deletion {

class RecycleBinDeleter
{
public:
    // Uses the home trash of $XDG_DATA_HOME.
    RecycleBinDeleter() = default;
    explicit RecycleBinDeleter(const QString &homeTrashPath) : m_homeTrashPath(homeTrashPath) {}

    // The rows of the entries that leave the list.
    QList<int> run(const QList<DeleteTarget> &targets) const;

    // The warning for the files that stayed (DOS paths as the list shows them) and the
    // reason the trash gave for the first of them.
    static QString stayedText(const QStringList &dosPaths, const QString &reason);

private:
    QString m_homeTrashPath;
};

} // namespace kx::deletion
