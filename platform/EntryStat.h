#pragma once
// Describes one entry of an open folder, never following a symlink. Shared by the
// enumeration and by the look-up of single files.

#include "EntryDetails.h"
#include "FileAttributes.h"
#include "FolderEntry.h"

#include <cstdint>

namespace kx::platform {

struct EntryMount
{
    std::uint64_t mountId = 0;
    bool hasMountId = false;
};

// Fills entry (all but rawName and maskIndex) for `name` in the folder dirFd; mount
// receives the mount id when the kernel gives one. True when the entry could be stat'ed.
bool statEntryAt(int dirFd, const char *name, const AttributeRules &rules,
                 const EntryDetails &details, FolderEntry &entry, EntryMount *mount = nullptr);

// The stored-attribute override and compression flag for an entry already stat'ed.
void addEntryDetails(int dirFd, const char *name, const EntryDetails &details, FolderEntry &entry);

} // namespace kx::platform
