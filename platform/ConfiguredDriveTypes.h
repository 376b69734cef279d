#pragma once
// The drive types configured in HKEY_LOCAL_MACHINE\Software\Wine\Drives ("c:"="hd",
// "d:"="cdrom", ...) of the registry the program looks at: the Wine prefix when
// WINEPREFIX is set, else the program's own hives. Read once, when made.

#include "DosDeviceDrives.h"

#include <QChar>
#include <QMap>
#include <QString>

namespace kx::platform {

class ConfiguredDriveTypes
{
public:
    // Reads the key from the registry of the environment; no types when it is missing.
    static ConfiguredDriveTypes fromEnvironment();

    explicit ConfiguredDriveTypes(QMap<QChar, QString> types = {});

    // The configured Wine type name of a lower-case letter, for DriveTable.
    WineDriveTypes lookup() const;

private:
    QMap<QChar, QString> m_types;
};

} // namespace kx::platform
