#pragma once
// What one run of the delete engine did to the found-files list.

#include <QStringList>

#include <cstdint>

namespace kx::deletion {

struct DeleteOutcome
{
    // The counters must be brought up to date (false when a ZIP backup was cancelled
    // or kept the files).
    bool recount = false;
    int removedEntries = 0;
    // The removed entries' sizes in KB, each rounded up on its own.
    std::int64_t removedKB = 0;
    // DOS paths of the files handed to the ZIP archive, in the order they were added.
    QStringList archivedFiles;
    // DOS paths of the files the run was to delete and that are still there (refused,
    // failed, or kept by a cancelled ZIP backup); their entries stay selected.
    QStringList keptFiles;
};

} // namespace kx::deletion
