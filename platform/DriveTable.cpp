/*
 * Chooses where the drives come from based on the environment and keeps them sorted by letter.
 * Look-ups by letter scan the list.
 */
#include "DriveTable.h"

#include "ConfiguredDriveTypes.h"

#include "AppFolders.h"
#include "HostNames.h"
#include "MountDrives.h"
#include "MountTable.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace kx::platform {

DriveTable::DriveTable(QList<Drive> drives) : m_drives(std::move(drives))
{
    std::sort(m_drives.begin(), m_drives.end(),
              [](const Drive &a, const Drive &b) { return a.letter < b.letter; });
}

QString DriveTable::dosDevicesFolder()
{
    // A set WINEPREFIX wins even when its dosdevices folder does not exist; the program's own
    // folder is used only when it is a directory.
    const QString prefix = decodeHostName(qgetenv("WINEPREFIX"));
    if (!prefix.isEmpty())
        return QDir::cleanPath(prefix + QStringLiteral("/dosdevices"));
    const QString own = userConfigFolder() + QStringLiteral("/dosdevices");
    return QFileInfo(own).isDir() ? own : QString();
}

DriveTable DriveTable::fromEnvironment(const WineDriveTypes &configuredTypes)
{
    const QList<MountEntry> mounts = MountTable::read();
    const QString folder = dosDevicesFolder();
    if (!folder.isEmpty()) {
        // The configured types are read from the environment only when a dosdevices folder is used
        // and the caller gave none.
        const WineDriveTypes types = configuredTypes ? configuredTypes : ConfiguredDriveTypes::fromEnvironment().lookup();
        return DriveTable(DosDeviceDrives(types, mounts).drives(folder));
    }
    // Without a dosdevices folder, the drives come from the mount table alone.
    return DriveTable(MountDrives().drives(mounts));
}

QList<Drive> DriveTable::listedDrives() const
{
    QList<Drive> listed;
    std::copy_if(m_drives.cbegin(), m_drives.cend(), std::back_inserter(listed),
                 [](const Drive &drive) { return isListedDriveType(drive.type); });
    return listed;
}

const Drive *DriveTable::drive(QChar letter) const
{
    // The letter is upper-cased because stored letters are upper case, so 'c' finds C:.
    const QChar upper = letter.toUpper();
    for (const Drive &drive : m_drives) {
        if (drive.letter == upper)
            return &drive;
    }
    return nullptr;
}

} // namespace kx::platform
