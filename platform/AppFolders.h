#pragma once
// Where the program finds its read-only resources and where it writes its own files.

#include <QString>

namespace kx::platform {

// Folder holding languages/, help/ and sounds/: beside the executable when they are
// there (the build tree), else the installed data folder.
QString resourceFolder();

// Per-user folder for what the program writes beside itself (sys/, Backup/):
// $XDG_DATA_HOME/kestrix99.
QString userDataFolder();

// Per-user configuration folder: $XDG_CONFIG_HOME/kestrix99.
QString userConfigFolder();

} // namespace kx::platform
