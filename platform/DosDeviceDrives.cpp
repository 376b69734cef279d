/*
 * Builds the Drive list from a dosdevices folder. Each entry "a:" to "z:" that is a symlink or a
 * folder becomes a drive. driveFor resolves the entry's root, works out the configured type and
 * floppy flag, and opens the root. A recognised file system decides the type, then the configured
 * type, and otherwise the drive is Fixed. The label comes from Wine's label file, else from the
 * mount entry at the root.
 */
#include "DosDeviceDrives.h"

#include "HostNames.h"
#include "OwnedDescriptor.h"

#include <QDir>
#include <QFile>

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace kx::platform {

namespace {

// File-system magic numbers that decide a drive's type before its configuration.
constexpr unsigned long kIso9660Magic = 0x9660;
constexpr unsigned long kUdfMagic = 0x15013346;
constexpr unsigned long kNfsMagic = 0x6969;
constexpr unsigned long kCifsMagic = 0xFF534D42;
constexpr unsigned long kSmbMagic = 0x517B;
constexpr unsigned long kSmb2Magic = 0xFE534D42;
constexpr unsigned long kNcpMagic = 0x564C;
constexpr unsigned long kProcMagic = 0x9FA0;
constexpr unsigned long kDevfsMagic = 0x1373;

// Unknown values give no type, so the configured type decides.
std::optional<DriveType> typeFromFileSystem(unsigned long magic)
{
    switch (magic) {
    case kIso9660Magic:
    case kUdfMagic:
        return DriveType::CdRom;
    case kNfsMagic:
    case kCifsMagic:
    case kSmbMagic:
    case kSmb2Magic:
    case kNcpMagic:
        return DriveType::Remote;
    case kProcMagic:
    case kDevfsMagic:
        return DriveType::RamDisk;
    default:
        return std::nullopt;
    }
}

// The folder an entry of dosdevices names, fully resolved: deleting and trashing reach
// files only along paths without symlinked folders, so the root must be one. A target
// that does not exist (yet) is left as the mapping names it.
QByteArray resolvedRootOf(const QByteArray &mappedRoot)
{
    char resolved[PATH_MAX];
    // If resolving fails, for example when the target is missing, the mapped path is kept.
    return ::realpath(mappedRoot.constData(), resolved) ? QByteArray(resolved) : mappedRoot;
}

// The folder an entry of dosdevices names: the symlink's target made absolute and
// cleaned, or the entry itself when it is a folder.
QByteArray rootOf(const QByteArray &entryPath)
{
    char target[PATH_MAX];
    // readlink does not terminate the text, so only length bytes are used. A folder entry fails
    // readlink and stands for itself. A relative target is joined to the entry's folder:
    // "/p/dosdevices/c:" to "../drive_c" gives "/p/drive_c" after cleaning.
    const ssize_t length = ::readlink(entryPath.constData(), target, sizeof target - 1);
    QByteArray path = length > 0 ? QByteArray(target, length) : entryPath;
    if (!path.startsWith('/'))
        path = entryPath.left(entryPath.lastIndexOf('/') + 1) + path;
    return encodeHostName(QDir::cleanPath(decodeHostName(path)));
}

// Wine keeps a drive's label in a file at its root.
QString labelFile(const QByteArray &root)
{
    QFile file(decodeHostName(root + "/.windows-label"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Only the first line is read, with a bounded length, and surrounding white space is dropped.
    return QString::fromUtf8(file.readLine(256)).trimmed();
}

} // namespace

DosDeviceDrives::DosDeviceDrives(const WineDriveTypes &configuredTypes, const QList<MountEntry> &mounts,
                                 const MountProbePaths &paths)
    : m_configuredTypes(configuredTypes), m_mounts(mounts), m_mountDrives(paths)
{
}

QList<Drive> DosDeviceDrives::drives(const QString &dosDevicesFolder) const
{
    QList<Drive> result;
    const QByteArray folder = encodeHostName(dosDevicesFolder);
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const QByteArray entryPath = folder + '/' + letter + ':';
        struct stat info;
        // lstat looks at the entry itself, so a dangling symlink still counts as a drive. driveFor
        // then fails to open its root.
        if (::lstat(entryPath.constData(), &info) != 0)
            continue;
        if (!S_ISLNK(info.st_mode) && !S_ISDIR(info.st_mode))
            continue;
        result.append(driveFor(QChar::fromLatin1(letter), entryPath));
    }
    return result;
}

std::optional<DriveType> DosDeviceDrives::configuredType(QChar letter, bool &floppy) const
{
    std::optional<QString> name;
    // Without a lookup function, every letter is treated as unconfigured.
    if (m_configuredTypes)
        name = m_configuredTypes(letter.toLower());
    if (!name) {
        // Unconfigured, a and b are floppy drives of type Removable, and other letters have no
        // type.
        floppy = letter.toLower() == QLatin1Char('a') || letter.toLower() == QLatin1Char('b');
        return floppy ? std::optional(DriveType::Removable) : std::nullopt;
    }
    // A configured drive is a floppy only when its name is "floppy", in any case and with spaces
    // trimmed.
    floppy = name->trimmed().compare(QLatin1String("floppy"), Qt::CaseInsensitive) == 0;
    return driveTypeFromWineName(*name);
}

Drive DosDeviceDrives::driveFor(QChar letter, const QByteArray &entryPath) const
{
    Drive drive;
    drive.letter = letter.toUpper();
    const QByteArray mappedRoot = rootOf(entryPath);
    const QByteArray root = resolvedRootOf(mappedRoot);
    drive.rootPath = decodeHostName(root);
    drive.wholeHost = root == "/";
    // mappedPath is set only when resolving changed the path, so it names the link as the mapping
    // gave it.
    if (mappedRoot != root)
        drive.mappedPath = decodeHostName(mappedRoot);
    const std::optional<DriveType> configured = configuredType(letter, drive.floppy);

    const OwnedDescriptor rootFd(root.isEmpty() ? -1 : ::open(root.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!rootFd.isValid()) {
        // A configured CdRom or Removable drive keeps its type when its root cannot be opened, as
        // with no medium inserted. Any other drive becomes NoRoot.
        const bool mediaDrive = configured == DriveType::CdRom || configured == DriveType::Removable;
        drive.type = mediaDrive ? *configured : DriveType::NoRoot;
    } else {
        struct statfs info;
        std::optional<DriveType> fromFileSystem;
        if (::fstatfs(rootFd.get(), &info) == 0)
            fromFileSystem = typeFromFileSystem(static_cast<unsigned long>(info.f_type));
        // Example: a drive configured as "hd" whose root lies on a network file system becomes
        // Remote.
        drive.type = fromFileSystem.value_or(configured.value_or(DriveType::Fixed));
        drive.label = labelOf(drive.rootPath);
    }
    // The floppy flag survives only on Removable drives. A "floppy" drive whose file system reads
    // as CdRom loses it.
    if (drive.type != DriveType::Removable)
        drive.floppy = false;
    drive.iconName = driveIconName(drive.type, drive.floppy);
    return drive;
}

QString DosDeviceDrives::labelOf(const QString &rootPath) const
{
    const QString fromFile = labelFile(encodeHostName(rootPath));
    if (!fromFile.isEmpty())
        return fromFile;
    char resolved[PATH_MAX];
    if (!::realpath(encodeHostName(rootPath).constData(), resolved))
        return QString();
    const QString mountPoint = decodeHostName(QByteArray(resolved));
    // The mount list is searched from its end, so the latest entry for that mount point gives the
    // label.
    for (auto it = m_mounts.crbegin(); it != m_mounts.crend(); ++it) {
        if (it->mountPoint == mountPoint)
            return m_mountDrives.labelOf(*it);
    }
    return QString();
}

} // namespace kx::platform
