#pragma once
// Deletes the files of the given entries for good, one by one in the order given:
// an entry whose file is gone is dropped silently, a file that cannot be deleted is
// reported in a warning (one per file) and its entry kept, and the run goes on.

#include "DeleteTarget.h"

#include <QList>

namespace kx::deletion {

class PlainDeleter
{
public:
    // The rows of the entries that leave the list.
    QList<int> run(const QList<DeleteTarget> &targets) const;

    // The warning for a file that could not be deleted (dosPath as the list shows it).
    static QString failureText(const QString &dosPath);
};

} // namespace kx::deletion
