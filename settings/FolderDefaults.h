#pragma once
// Defaults of the options that name folders. On Windows they named Windows folders; here
// they name the folders that play the same part, as DOS paths of the drives the program
// sees. When no drive holds such a folder, the Windows default stands.

#include <QString>

namespace kx::settings {

// ZipDir: the temp folder ($TMPDIR, else /tmp) with a trailing "\";
// else "C:\Temp\".
QString defaultZipDir();

// BackupDir: $XDG_DATA_HOME/kestrix99/Backup/Reg/ with a trailing "\";
// else "C:\Program Files\Kestrix 99\Backup\Reg\".
QString defaultBackupDir();

// InstPath: the folder of the program's resources (languages, help, sounds), without a
// trailing "\"; else empty, the stored default.
QString defaultInstPath();

} // namespace kx::settings
