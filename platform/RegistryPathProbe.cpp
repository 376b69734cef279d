/*
 * Decides whether a DOS path names an existing entry by walking it part by part on the host. The
 * walk starts at the drive's root and uses descriptor-relative fstatat and openat with no symlink
 * following or automounting. Each part is checked against the mount table before it is touched. A
 * part not spelled exactly is looked up through FolderNameCache. A symlink is expanded by pushing
 * its target's parts onto the pending queue. Missing is returned only for ENOENT with no matching
 * name; everything uncertain is Unknown. Three caches live as long as the probe: folder results by
 * upper-cased DOS path, resolved folders by folderKey for the entryIn shortcut, and the fixed
 * verdict per mount id.
 */
#include "RegistryPathProbe.h"

#include "DosNames.h"
#include "FolderNameCache.h"
#include "HostNames.h"
#include "MountTable.h"
#include "OwnedDescriptor.h"

#include <QSet>

#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::platform {

namespace {

// Once more than this many symlinks are followed in one probe, the probe gives Unknown, which also
// ends link loops.
constexpr int kMaxSymlinks = 40;
// When the map of resolved folders reaches this size it is cleared outright, keeping memory
// bounded; later probes simply walk again.
constexpr qsizetype kMaxResolvedFolders = 100000;

// File systems that keep files on a local disk; anything else is not trusted as fixed.
const QSet<QString> &localFileSystems()
{
    static const QSet<QString> types = {
        QStringLiteral("ext2"), QStringLiteral("ext3"), QStringLiteral("ext4"), QStringLiteral("xfs"),
        QStringLiteral("btrfs"), QStringLiteral("f2fs"), QStringLiteral("jfs"), QStringLiteral("reiserfs"),
        QStringLiteral("zfs"), QStringLiteral("bcachefs"), QStringLiteral("nilfs2"), QStringLiteral("tmpfs"),
        QStringLiteral("ramfs"), QStringLiteral("overlay"), QStringLiteral("vfat"), QStringLiteral("msdos"),
        QStringLiteral("exfat"), QStringLiteral("ntfs"), QStringLiteral("ntfs3"), QStringLiteral("fuseblk"),
        QStringLiteral("hfsplus"),
    };
    return types;
}

QByteArray joined(const QByteArray &folder, const QByteArray &name)
{
    // This avoids a doubled slash at the root: ("/", "usr") gives "/usr" and ("/home", "u") gives
    // "/home/u".
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QByteArray parentOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    // A slash at index 0 or no slash at all yields "/": "/usr" gives "/", "/a/b" gives "/a", and
    // "/" stays "/". This is the textual parent, so it is only right on a path without symlinks.
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

// The DOS parts below the drive root, "." and ".." resolved in the text (never above
// the root) and trailing dots and blanks of the last part dropped, as Wine does.
QList<QByteArray> hostParts(const QString &dosPath)
{
    // The first three characters (drive letter, colon, separator) are skipped. Example:
    // "C:\a\..\b. " splits to a, .., "b. "; the ".." removes a, and the trim leaves just "b".
    QString rest = dosPath.mid(3);
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    QStringList parts;
    for (const QString &part : rest.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    if (!parts.isEmpty()) {
        QString &last = parts.last();
        while (last.endsWith(QLatin1Char('.')) || last.endsWith(QLatin1Char(' ')))
            last.chop(1);
        // A last part made only of dots and blanks vanishes entirely, so "C:\dir\..." probes
        // "C:\dir".
        if (last.isEmpty())
            parts.removeLast();
    }
    QList<QByteArray> names;
    for (const QString &part : std::as_const(parts))
        names.append(encodeHostName(hostNameFromDos(part)));
    return names;
}

} // namespace

RegistryPathProbe::RegistryPathProbe(const DriveTable &drives, const QList<MountEntry> &mounts,
                                     const MountProbePaths &paths)
    : m_drives(drives), m_mounts(mounts), m_mountDrives(paths), m_folderNames(std::make_unique<FolderNameCache>())
{
    for (qsizetype i = 0; i < m_mounts.size(); ++i)
        m_mountIndex.insert(m_mounts.at(i).mountPoint, i); // a later mount hides an earlier one
}

RegistryPathProbe RegistryPathProbe::fromEnvironment()
{
    return RegistryPathProbe(DriveTable::fromEnvironment(), MountTable::read());
}

bool RegistryPathProbe::isFixedDrive(QChar letter) const
{
    const Drive *drive = m_drives.drive(letter);
    // The drive must exist, be of type Fixed and have a root path; any other letter makes a probe
    // Unknown at once.
    return drive && drive->type == DriveType::Fixed && !drive->rootPath.isEmpty();
}

bool RegistryPathProbe::isFixedMount(const MountEntry &mount) const
{
    // Both tests must pass: a listed local file system type that MountDrives does not class as
    // Removable. An unlisted type, such as a network one, is never fixed.
    return localFileSystems().contains(mount.fsType) && m_mountDrives.typeOf(mount) != DriveType::Removable;
}

bool RegistryPathProbe::isTrustedMount(const MountEntry *mount)
{
    if (!mount)
        return false;
    // The verdict is cached per mount id, so MountDrives::typeOf runs once per mount for the
    // probe's lifetime.
    const auto known = m_fixedMounts.constFind(mount->id);
    if (known != m_fixedMounts.cend())
        return *known;
    const bool fixed = isFixedMount(*mount);
    m_fixedMounts.insert(mount->id, fixed);
    return fixed;
}

const MountEntry *RegistryPathProbe::mountAt(const QByteArray &hostPath) const
{
    // Mount points are keyed as QString, so the encoded host path is decoded before the look-up. A
    // null result means no mount is exactly at this path.
    const auto found = m_mountIndex.constFind(decodeHostName(hostPath));
    return found == m_mountIndex.cend() ? nullptr : &m_mounts.at(*found);
}

const MountEntry *RegistryPathProbe::mountHolding(const QByteArray &hostPath) const
{
    // This climbs towards "/" to find the innermost mount holding the path: "/home/u/x" tries
    // "/home/u/x", "/home/u", "/home" and then "/". It is null only when "/" itself is not in the
    // table, and isTrustedMount then answers false.
    for (QByteArray path = hostPath;; path = parentOf(path)) {
        if (const MountEntry *mount = mountAt(path))
            return mount;
        if (path == "/")
            return nullptr;
    }
}

PathState RegistryPathProbe::folderState(const QString &dosFolder)
{
    // Upper-casing makes "c:\Dir" and "C:\DIR" share one entry. Only folder probes are cached, and
    // their answer is kept even if the disk changes later.
    const QString cacheKey = dosFolder.toUpper();
    const auto cached = m_folderCache.constFind(cacheKey);
    if (cached != m_folderCache.cend())
        return *cached;
    const PathState state = probe(dosFolder, true);
    m_folderCache.insert(cacheKey, state);
    return state;
}

RegistryPathProbe::~RegistryPathProbe() = default;
RegistryPathProbe::RegistryPathProbe(RegistryPathProbe &&) noexcept = default;
RegistryPathProbe &RegistryPathProbe::operator=(RegistryPathProbe &&) noexcept = default;

int RegistryPathProbe::folderReads() const
{
    return m_folderNames->folderReads();
}

PathState RegistryPathProbe::entryState(const QString &dosPath)
{
    return probe(dosPath, false);
}

PathState RegistryPathProbe::probe(const QString &dosPath, bool wantFolder)
{
    // The path needs at least a letter, a colon and one more character. A NUL is refused because
    // the path ends up in C-string system calls.
    if (dosPath.size() < 3 || dosPath.at(1) != QLatin1Char(':') || dosPath.contains(QChar(0)))
        return PathState::Unknown;
    if (!isFixedDrive(dosPath.at(0)))
        return PathState::Unknown;
    // isFixedDrive already guaranteed this drive exists, so the dereference cannot be null.
    QByteArray current = encodeHostName(m_drives.drive(dosPath.at(0))->rootPath);
    if (!isTrustedMount(mountHolding(current)))
        return PathState::Unknown;
    const QList<QByteArray> names = hostParts(dosPath);
    // For entry probes this looks up the parent folder that an earlier folder walk remembered,
    // keyed by the host names of all but the last part. If entryIn gives nothing, the full walk
    // below runs.
    if (!wantFolder && !names.isEmpty()) {
        const auto folder = m_resolvedFolders.constFind(folderKey(dosPath.at(0), names, names.size() - 1));
        if (folder != m_resolvedFolders.cend()) {
            if (const std::optional<PathState> state = entryIn(*folder, names.last()))
                return *state;
        }
    }
    // O_PATH gives a descriptor usable only as the base for the *at calls, without opening the
    // folder for reading.
    OwnedDescriptor dir(::open(current.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat dirInfo;
    if (!dir.isValid() || ::fstat(dir.get(), &dirInfo) != 0)
        return PathState::Unknown;

    // The parts still to resolve; a symlink's target parts are pushed onto the front, so they are
    // resolved before the rest of the path.
    std::deque<QByteArray> pending(names.cbegin(), names.cend());
    int symlinks = 0;
    while (!pending.empty()) {
        QByteArray name = pending.front();
        pending.pop_front();
        // Empty and "." parts can come from a symlink target such as "a//b" or "./x".
        if (name == "." || name.isEmpty())
            continue;
        if (name == "..") { // only from a symlink's target, on the real path
            current = parentOf(current);
            if (!isTrustedMount(mountHolding(current)))
                return PathState::Unknown;
            dir.reset(::open(current.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (!dir.isValid() || ::fstat(dir.get(), &dirInfo) != 0)
                return PathState::Unknown;
            continue;
        }
        QByteArray childPath = joined(current, name);
        // Judge a mount point by the table before touching it: no automount, no hang.
        if (const MountEntry *mount = mountAt(childPath); mount && !isTrustedMount(mount))
            return PathState::Unknown;
        struct stat info;
        // The entry itself is examined (NOFOLLOW), so a symlink is seen as a link and expanded by
        // hand. Only ENOENT leads on to the name search; any other error is Unknown.
        if (::fstatat(dir.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT) != 0) {
            if (errno != ENOENT)
                return PathState::Unknown;
            QByteArray other;
            // The folder's entries are searched for another spelling of the name, with dirInfo
            // identifying the folder. No match is the only route to Missing in the walk.
            const FolderNameCache::Match match = m_folderNames->find(current, dirInfo, decodeHostName(name), &other);
            if (match == FolderNameCache::Match::Error)
                return PathState::Unknown;
            if (match == FolderNameCache::Match::None)
                return PathState::Missing;
            name = other;
            childPath = joined(current, name);
            if (const MountEntry *mount = mountAt(childPath); mount && !isTrustedMount(mount))
                return PathState::Unknown;
            // The found spelling is stat'ed again; a failure here, for instance because it
            // vanished in between, gives Unknown rather than Missing.
            if (::fstatat(dir.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT) != 0)
                return PathState::Unknown;
        }
        if (S_ISLNK(info.st_mode)) {
            if (++symlinks > kMaxSymlinks)
                return PathState::Unknown;
            // A result that fills the whole PATH_MAX buffer may be truncated, so it is refused
            // like an empty or failed read.
            QByteArray target(PATH_MAX, Qt::Uninitialized);
            const ssize_t length = ::readlinkat(dir.get(), name.constData(), target.data(), size_t(target.size()));
            if (length <= 0 || length >= target.size())
                return PathState::Unknown;
            target.truncate(length);
            const QList<QByteArray> targetParts = target.split('/');
            // The parts are pushed in reverse so the target's first part comes next: a link to
            // "../x" leaves "..", "x" ahead of the remaining DOS parts.
            for (auto part = targetParts.crbegin(); part != targetParts.crend(); ++part)
                pending.push_front(*part);
            // An absolute target restarts at "/" after checking its mount. A relative target goes
            // on from current, the folder that holds the link.
            if (target.startsWith('/')) {
                current = "/";
                if (!isTrustedMount(mountHolding(current)))
                    return PathState::Unknown;
                dir.reset(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                if (!dir.isValid() || ::fstat(dir.get(), &dirInfo) != 0)
                    return PathState::Unknown;
            }
            continue;
        }
        // Another device where the table names no mount: not sure what it is.
        if (info.st_dev != dirInfo.st_dev && !mountAt(childPath))
            return PathState::Unknown;
        // At the last part, an entry probe accepts any type. A folder probe needs a directory, and
        // a file in its place is Unknown, not Missing.
        if (pending.empty()) {
            if (wantFolder && S_ISDIR(info.st_mode))
                rememberFolder(folderKey(dosPath.at(0), names, names.size()), childPath, info);
            return !wantFolder || S_ISDIR(info.st_mode) ? PathState::Present : PathState::Unknown;
        }
        // A non-directory part in the middle makes the path unanswerable, hence Unknown.
        if (!S_ISDIR(info.st_mode))
            return PathState::Unknown;
        // The part was just stat'ed as a directory, not a link; O_NOFOLLOW keeps the open from
        // following a link swapped in since.
        dir.reset(::openat(dir.get(), name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!dir.isValid())
            return PathState::Unknown;
        dirInfo = info;
        current = childPath;
    }
    // The loop ends here when the path has no parts (the drive root) or its last parts were
    // skipped or "..". current is then the folder reached: "C:\" is remembered under the key "C".
    if (wantFolder)
        rememberFolder(folderKey(dosPath.at(0), names, names.size()), current, dirInfo);
    return PathState::Present;
}

QByteArray RegistryPathProbe::folderKey(QChar drive, const QList<QByteArray> &names, qsizetype count)
{
    // The drive is upper-cased and the first count names are appended with slashes: ('c', [a, b,
    // f], 2) gives "C/a/b".
    QByteArray key(1, char(drive.toUpper().unicode()));
    for (qsizetype i = 0; i < count; ++i)
        key += '/' + names.at(i);
    return key;
}

void RegistryPathProbe::rememberFolder(const QByteArray &key, const QByteArray &hostPath, const struct stat &info)
{
    if (m_resolvedFolders.size() >= kMaxResolvedFolders)
        m_resolvedFolders.clear();
    m_resolvedFolders.insert(key, ResolvedFolder{hostPath, info});
}

std::optional<PathState> RegistryPathProbe::entryIn(const ResolvedFolder &folder, const QByteArray &name)
{
    // Empty, "." and ".." need the walk, so no answer is given here.
    if (name.isEmpty() || name == "." || name == "..")
        return std::nullopt;
    QByteArray childPath = joined(folder.hostPath, name);
    if (const MountEntry *mount = mountAt(childPath); mount && !isTrustedMount(mount))
        return PathState::Unknown;
    struct stat info;
    // The folder holds no descriptor, so its full host path is stat'ed, still without following
    // links or automounting.
    if (::fstatat(AT_FDCWD, childPath.constData(), &info, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT) != 0) {
        struct stat now;
        // Anything but a plain "no such entry" in the very folder found before: the walk decides.
        if (errno != ENOENT || ::fstatat(AT_FDCWD, folder.hostPath.constData(), &now, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT) != 0
            || now.st_dev != folder.info.st_dev || now.st_ino != folder.info.st_ino)
            return std::nullopt;
        QByteArray other;
        // This is the same name search as in the walk, now on the folder whose identity was just
        // confirmed.
        const FolderNameCache::Match match = m_folderNames->find(folder.hostPath, now, decodeHostName(name), &other);
        if (match == FolderNameCache::Match::Error)
            return PathState::Unknown;
        if (match == FolderNameCache::Match::None)
            return PathState::Missing;
        childPath = joined(folder.hostPath, other);
        if (const MountEntry *mount = mountAt(childPath); mount && !isTrustedMount(mount))
            return PathState::Unknown;
        // The matched spelling is stat'ed again; a failure gives Unknown.
        if (::fstatat(AT_FDCWD, childPath.constData(), &info, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT) != 0)
            return PathState::Unknown;
    }
    if (S_ISLNK(info.st_mode))
        return std::nullopt; // followed by the walk
    // As in the walk, an entry on another device with no mount table entry at its path is Unknown.
    if (info.st_dev != folder.info.st_dev && !mountAt(childPath))
        return PathState::Unknown;
    return PathState::Present;
}


} // namespace kx::platform
