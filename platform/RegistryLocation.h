#pragma once
// Where a Registry finds its hive files: the program's own folder or a Wine prefix.

#include <QString>

namespace kx::platform {

struct RegistryLocation
{
    QString folder;          // holds user.reg, system.reg, userdef.reg
    bool winePrefix = false; // a Wine prefix: writes are refused while its wineserver runs

    // The program's own hives: $XDG_CONFIG_HOME/kestrix99/.
    static RegistryLocation program();
    // The hives of the Wine prefix at prefixFolder.
    static RegistryLocation wine(const QString &prefixFolder);
    // What the registry cleaner works on: $WINEPREFIX when set, else program().
    static RegistryLocation cleanerTarget();
};

} // namespace kx::platform
