#pragma once
// What the junk-file search needs of the window it runs in: somewhere to show the
// folder being searched and the counters, a way to handle pending window messages
// (so that the window repaints and a Stop press arrives), and the stop flag.

#include <QString>

#include <cstdint>

namespace kx::scan {

class JunkSearchHost
{
public:
    virtual ~JunkSearchHost() = default;

    // The search entered a folder (as it was passed in); scannedFolders counts it.
    virtual void folderEntered(const QString &folder, int scannedFolders) = 0;
    // A file was listed: the found-files count and the total size in KB.
    virtual void foundFilesChanged(int foundFiles, std::int64_t foundKB) = 0;
    // Handles pending window messages. Called once per mask and folder.
    virtual void processEvents() = 0;
    // True when the user asked the running search to stop.
    virtual bool stopRequested() const = 0;
};

} // namespace kx::scan
