#pragma once
// Where the program finds its read-only resources and where it writes its own files.

#include <QString>

namespace kx::platform {

// Folder holding languages/, help/ and sounds/, found relative to the running
// executable so that a relocated installation works (see resourceFolderFor).
QString resourceFolder();

// The resource folder for an executable in executableFolder:
// 1. the executable's own folder when languages/ is there (the build tree);
// 2. <executableFolder>/../share/kestrix99 when languages/ is there (an installation,
//    wherever its prefix was moved);
// 3. buildResourceFolder, only for an executable inside the build tree (the test and
//    benchmark programs in its sub-folders), so an installed copy never reads the
//    folder it was built in;
// else the installed location of 2, so that whatever names a missing file names the
// place where it belongs.
QString resourceFolderFor(const QString &executableFolder, const QString &buildResourceFolder);

// Per-user folder for what the program writes beside itself (sys/, Backup/):
// $XDG_DATA_HOME/kestrix99.
QString userDataFolder();

// Per-user configuration folder: $XDG_CONFIG_HOME/kestrix99.
QString userConfigFolder();

} // namespace kx::platform
