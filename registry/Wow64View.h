#pragma once
// How a 32-bit program of a 64-bit Wine prefix sees the paths it stores: its registry
// keys lie below a Wow6432Node key (Software\Wow6432Node, Software\Classes\Wow6432Node,
// also under HKEY_USERS), and for it C:\windows\system32 is the folder syswow64 (but
// for system32's catroot, catroot2, drivers\etc, logfiles and spool), while
// C:\windows\sysnative is the real system32. A path a 32-bit program stored is tested
// as that program would open it.

#include <QString>

namespace kx::registry {

class Wow64View
{
public:
    // True when the key at keyPath (below its hive) holds values of 32-bit programs.
    static bool isWow64Key(const QString &keyPath);
    // The path a 32-bit program reaches when it opens dosPath; dosPath itself when no
    // folder of it is redirected.
    static QString redirected(const QString &dosPath);
};

} // namespace kx::registry
