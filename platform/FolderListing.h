#pragma once
// What one read of a folder found: the entries whose names matched, and the real
// sub-folders on the walk's file system. Both in the order the file system returned
// them. The vectors keep their capacity between reads when the listing is reused.

#include "FolderEntry.h"

#include <vector>

namespace kx::platform {

struct FolderListing
{
    // Entries whose names matched a mask: files, symlinks, folders and others alike
    // ("." and ".." never). Callers that want files only skip isFolder().
    std::vector<FolderEntry> matches;
    // Real folders (never symlinks) on the walk's file system, matched or not.
    std::vector<FolderEntry> subFolders;

    void clear()
    {
        matches.clear();
        subFolders.clear();
    }
};

} // namespace kx::platform
