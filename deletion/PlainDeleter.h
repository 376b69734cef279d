#pragma once
// Deletes the files of the given entries for good, one by one in the order given:
// an entry whose file is gone is dropped silently, a file that cannot be deleted is
// reported in a warning (one per file) and its entry kept, and the run goes on.
// A guard, when given, is asked just before each file is deleted; a file it refuses
// is kept with its entry, without a warning here.

#include "DeleteTarget.h"

#include <QList>

#include <functional>

namespace kx::deletion {

class PlainDeleter
{
public:
    using Guard = std::function<bool(const DeleteTarget &target)>;

    PlainDeleter() = default;
    explicit PlainDeleter(Guard guard) : m_guard(std::move(guard)) {}

    // The rows of the entries that leave the list.
    QList<int> run(const QList<DeleteTarget> &targets) const;

    // The warning for a file that could not be deleted (dosPath as the list shows it).
    static QString failureText(const QString &dosPath);

private:
    Guard m_guard;
};

} // namespace kx::deletion
