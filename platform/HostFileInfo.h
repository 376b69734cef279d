#pragma once
// Looks up one file by its host path, as the enumeration would describe it.

#include "EntryDetails.h"
#include "FileAttributes.h"
#include "FolderEntry.h"

#include <QString>

#include <optional>

namespace kx::platform {

// The entry for hostPath; a symlink at the end is described as the link itself.
// Nothing when it does not exist or its folder cannot be opened.
std::optional<FolderEntry> describeHostFile(const QString &hostPath,
                                            const EntryDetails &details = EntryDetails(),
                                            const AttributeRules &rules = AttributeRules::current());

} // namespace kx::platform
