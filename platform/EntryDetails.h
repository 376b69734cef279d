#pragma once
// Which of the costlier details an enumeration fills in for the entries it reports.

namespace kx::platform {

struct EntryDetails
{
    // Read user.DOSATTRIB (one extended-attribute read per reported entry).
    bool storedAttributes = true;
    // The same for sub-folders that are listed without matching (a search that enters
    // every folder whatever its attributes saves one read per folder).
    bool storedAttributesOfFolders = true;
    // Ask the file system for its compression flag (opens each reported file).
    bool compressed = false;
};

} // namespace kx::platform
