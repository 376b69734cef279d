/*
 * Turns mount-table entries into drive letters. drives() takes the last mount on "/" as C:, then
 * letters real file systems in mount order, skipping repeated mount points, bind mounts of trees
 * already shown, and bind mounts of single files. driveFor fills each drive: typeOf decides by
 * file-system type and then by the removable flag under sysDevBlock, and labelOf matches the
 * device against the udev links in diskByLabel. Both probe folders come from MountProbePaths.
 */
#include "MountDrives.h"

#include "HostNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMultiHash>
#include <QSet>

#include <algorithm>

namespace kx::platform {

namespace {

bool isOneOf(const QString &value, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (value == QLatin1String(name))
            return true;
    }
    return false;
}

bool isBelow(const QString &path, const QString &folder)
{
    // "/" needs its own case, since "/" plus "/" would give "//", which no path starts with.
    if (folder == QLatin1String("/"))
        return path.startsWith(QLatin1Char('/'));
    // Example: "/run" covers "/run/media/x" but not "/runner".
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

QString deviceKey(const MountEntry &mount)
{
    // Example: major 8, minor 1 gives "8:1".
    return QStringLiteral("%1:%2").arg(mount.major).arg(mount.minor);
}

bool isBlockSource(const MountEntry &mount)
{
    return mount.source.startsWith(QLatin1String("/dev/"));
}

// udev writes unsafe bytes of a label as \xHH.
QString unescapeUdevLabel(const QString &name)
{
    // Example: "My\x20Disk" becomes "My Disk".
    const QByteArray bytes = encodeHostName(name);
    QByteArray out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        bool ok = false;
        // Needs two more bytes after "\x": i + 3 is the index of the second hex digit.
        if (bytes[i] == '\\' && i + 3 < bytes.size() && bytes[i + 1] == 'x') {
            // A non-hex pair fails here and the backslash is copied as it stands.
            const int value = bytes.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                out += char(value);
                // Skips "x" and both digits; the loop's ++i moves past the last one.
                i += 3;
                continue;
            }
        }
        out += bytes[i];
    }
    return decodeHostName(out);
}

QByteArray readSmallFile(const QString &path)
{
    QFile file(path);
    // Reads at most 64 bytes; trimming lets "1\n" compare equal to "1".
    return file.open(QIODevice::ReadOnly) ? file.read(64).trimmed() : QByteArray();
}

} // namespace

MountDrives::MountDrives(const MountProbePaths &paths) : m_paths(paths) {}

bool MountDrives::isRealFileSystem(const MountEntry &mount)
{
    const QString &type = mount.fsType;
    if (isOneOf(type, {"proc", "sysfs", "cgroup", "cgroup2", "devtmpfs", "devpts", "mqueue",
                       "tracefs", "securityfs", "debugfs", "pstore", "bpf", "autofs", "fusectl",
                       "configfs", "binfmt_misc", "hugetlbfs", "rpc_pipefs", "nsfs", "efivarfs",
                       "selinuxfs", "fuse.portal", "fuse.gvfsd-fuse", "squashfs"}))
        return false;
    // Layers of containers: only the merged root counts, and that one is C:.
    if (isOneOf(type, {"overlay", "aufs", "fuse-overlayfs", "fuse.fuse-overlayfs"}))
        return mount.mountPoint == QLatin1String("/");
    // The kernel's and the session's own mounts, unless a device is mounted there
    // (removable media appear under /run/media on some systems).
    for (const char *area : {"/proc", "/sys", "/dev", "/run"}) {
        // Example: a tmpfs under /run is dropped, a /dev/sdb1 mounted under /run/media is kept.
        if (isBelow(mount.mountPoint, QLatin1String(area)) && !isBlockSource(mount))
            return false;
    }
    return true;
}

DriveType MountDrives::typeOf(const MountEntry &mount) const
{
    const QString &type = mount.fsType;
    if (isOneOf(type, {"iso9660", "udf"}))
        return DriveType::CdRom;
    if (isOneOf(type, {"nfs", "nfs4", "cifs", "smb3", "smbfs", "ncpfs", "sshfs", "fuse.sshfs"}))
        return DriveType::Remote;
    if (isOneOf(type, {"tmpfs", "ramfs"}))
        return DriveType::RamDisk;
    // File-system type is checked first, so an iso9660 disc is CdRom even on a removable device.
    return isRemovable(mount) ? DriveType::Removable : DriveType::Fixed;
}

bool MountDrives::isRemovable(const MountEntry &mount) const
{
    // Only block devices have an entry under /sys/dev/block.
    const QString device = QFileInfo(m_paths.sysDevBlock + QStringLiteral("/%1:%2").arg(mount.major).arg(mount.minor))
                               .canonicalFilePath();
    if (device.isEmpty())
        return false;
    // A partition's flag sits on its disk, the folder above.
    const QString disk = QFileInfo::exists(device + QStringLiteral("/partition"))
        ? QFileInfo(device).path() : device;
    return readSmallFile(disk + QStringLiteral("/removable")) == "1";
}

QString MountDrives::labelOf(const MountEntry &mount) const
{
    // Sources such as "tmpfs" or "server:/export" have no device and so no label.
    if (!mount.source.startsWith(QLatin1Char('/')))
        return QString();
    // Resolves links such as a by-uuid name to the device node itself.
    const QString device = QFileInfo(mount.source).canonicalFilePath();
    if (device.isEmpty())
        return QString();
    const QDir labels(m_paths.diskByLabel);
    // System is included because the label links lead to device nodes, which Files alone does not
    // list; sorting by name makes the pick stable when two labels lead to one device.
    const QStringList names = labels.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        if (QFileInfo(labels.filePath(name)).canonicalFilePath() == device)
            return unescapeUdevLabel(name);
    }
    return QString();
}

Drive MountDrives::driveFor(QChar letter, const MountEntry &mount) const
{
    Drive drive;
    drive.letter = letter;
    drive.type = typeOf(mount);
    drive.label = labelOf(mount);
    drive.rootPath = mount.mountPoint;
    drive.iconName = driveIconName(drive.type, false);
    return drive;
}

QList<Drive> MountDrives::drives(const QList<MountEntry> &mounts) const
{
    // The last mount on "/" is the one that is seen.
    MountEntry root;
    // Without any mount on "/", C: is built from this default entry, with device numbers 0:0.
    root.mountPoint = root.root = QStringLiteral("/");
    for (const MountEntry &mount : mounts) {
        if (mount.mountPoint == QLatin1String("/"))
            root = mount;
    }
    QList<Drive> result{driveFor(QLatin1Char('C'), root)};
    result.first().rootPath = QStringLiteral("/");

    QSet<QString> seenPoints{QStringLiteral("/")};
    QMultiHash<QString, QString> letteredTrees; // device -> roots of its lettered mounts
    // Seeding with the root's tree means a bind mount of any folder of the root file system gets
    // no letter.
    letteredTrees.insert(deviceKey(root), root.root);
    char16_t letter = u'D';
    for (const MountEntry &mount : mounts) {
        // Mounts after Z: get no letter.
        if (letter > u'Z')
            break;
        // A mount point listed twice gets a letter only for its first real entry in mount order;
        // "/" is already taken by C:.
        if (!isRealFileSystem(mount) || seenPoints.contains(mount.mountPoint))
            continue;
        // A tree of a file system that a lettered mount already shows (a bind mount).
        const QString device = deviceKey(mount);
        const QList<QString> shownRoots = letteredTrees.values(device);
        // Example: /dev/sdb1 with root "/" is D:; a later bind with root "/photos" from that
        // device lies below "/" and is skipped. In the reverse order both get letters, since "/"
        // is not below "/photos".
        if (std::any_of(shownRoots.cbegin(), shownRoots.cend(),
                        [&](const QString &shown) { return isBelow(mount.root, shown); }))
            continue;
        // A bind mount of a single file is no drive.
        if (mount.root != QLatin1String("/") && !QFileInfo(mount.mountPoint).isDir())
            continue;
        seenPoints.insert(mount.mountPoint);
        letteredTrees.insert(device, mount.root);
        // The letter advances only when a drive is added, so skipped mounts leave no gaps.
        result.append(driveFor(QChar(letter++), mount));
    }
    return result;
}

} // namespace kx::platform
