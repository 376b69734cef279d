/*
 * Builds RegistryLocation values: the program's config folder, a cleaned Wine prefix path, or, for
 * the cleaner, $WINEPREFIX when set and non-empty, else the program folder.
 */
#include "RegistryLocation.h"

#include "AppFolders.h"

#include <QDir>

namespace kx::platform {

RegistryLocation RegistryLocation::program()
{
    return {userConfigFolder(), false};
}

RegistryLocation RegistryLocation::wine(const QString &prefixFolder)
{
    // cleanPath drops a trailing slash and doubled separators, so "/home/u/.wine/" and
    // "/home/u//.wine" name the same folder.
    return {QDir::cleanPath(prefixFolder), true};
}

RegistryLocation RegistryLocation::cleanerTarget()
{
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (!prefix.isEmpty())
        return wine(prefix);
    return program();
}

} // namespace kx::platform
