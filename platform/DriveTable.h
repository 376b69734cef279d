#pragma once
// The program's drive letters and the host folders behind them.
//
// With WINEPREFIX set, the prefix's dosdevices/ folder names the drives; otherwise
// $XDG_CONFIG_HOME/kestrix99/dosdevices/ when that folder exists; otherwise the
// mounted file systems (C: is "/").

#include "DosDeviceDrives.h"
#include "Drive.h"

#include <QList>

namespace kx::platform {

class DriveTable
{
public:
    DriveTable() = default;
    explicit DriveTable(QList<Drive> drives);

    // Reads the drives from the source the environment selects. Without configuredTypes,
    // the types configured in the registry (HKEY_LOCAL_MACHINE\Software\Wine\Drives) apply.
    static DriveTable fromEnvironment(const WineDriveTypes &configuredTypes = WineDriveTypes());
    // The dosdevices folder the environment selects; empty when drives come from mounts.
    static QString dosDevicesFolder();

    // Every drive, in letter order, those without a root included.
    const QList<Drive> &drives() const { return m_drives; }
    // The drives that have a row in the drive list (a known type and a root).
    QList<Drive> listedDrives() const;
    // The drive of a letter (either case); null when there is none.
    const Drive *drive(QChar letter) const;

private:
    QList<Drive> m_drives;
};

} // namespace kx::platform
