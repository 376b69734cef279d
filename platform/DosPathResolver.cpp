#include "DosPathResolver.h"

#include "DosNames.h"
#include "HostNames.h"
#include "OwnedDescriptor.h"
#include "WineShortName.h"

#include <QDir>
#include <QStringList>

#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::platform {

namespace {

bool hasDriveLetter(const QString &path)
{
    // Only an ASCII letter counts, so a path starting with a non-ASCII letter and a colon has no
    // drive letter.
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter()
        && path.at(0).unicode() < 0x80;
}

QString withoutTrailingDotsAndBlanks(const QString &part)
{
    // "." and ".." keep their dots so that hostParts still treats them as navigation.
    if (part == QLatin1String(".") || part == QLatin1String(".."))
        return part;
    qsizetype end = part.size();
    // "name. . " becomes "name", and "..." becomes empty, which hostParts then drops.
    while (end > 0 && (part.at(end - 1) == QLatin1Char('.') || part.at(end - 1) == QLatin1Char(' ')))
        --end;
    return part.left(end);
}

QByteArray joined(const QByteArray &folder, const QByteArray &name)
{
    // Avoids a doubled slash when folder is "/": "/" and "etc" give "/etc".
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// The name of the entry of `folder` that is `wanted`: exactly when it exists so, else
// the first entry in the folder's order that matches it case-insensitively or by its
// Wine short name; wanted itself when none does.
QByteArray lookUp(const QByteArray &folder, const QString &wanted)
{
    const QByteArray exact = encodeHostName(wanted);
    struct stat info;
    // lstat counts a symlink entry, even a dangling one, as existing under its exact name.
    if (::lstat(joined(folder, exact).constData(), &info) == 0)
        return exact;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return exact;
    QByteArray found = exact;
    // Short names are computed for each entry only when wanted has the hashed short-name form;
    // otherwise only the case-insensitive comparison applies.
    const bool byShortName = WineShortName::looksHashed(wanted);
    while (const struct dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QString decoded = decodeHostName(name);
        if (decoded.compare(wanted, Qt::CaseInsensitive) == 0
            || (byShortName && WineShortName::of(dosNameFromHost(decoded)).compare(wanted, Qt::CaseInsensitive) == 0)) {
            found = name;
            break;
        }
    }
    ::closedir(dir);
    // When the folder cannot be opened or nothing matches, the encoded wanted name comes back, so
    // parts that do not exist stay as written.
    return found;
}

QString cleanAbsoluteHostPath(const QString &hostPath)
{
    QString path = hostPath;
    if (!path.startsWith(QLatin1Char('/'))) {
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd))
            return QString();
        path = decodeHostName(QByteArray(cwd)) + QLatin1Char('/') + path;
    }
    // cleanPath removes "." and ".." in the text without following symlinks: "/a/link/.." becomes
    // "/a".
    return QDir::cleanPath(path);
}

QString canonicalHostPath(const QString &path)
{
    char resolved[PATH_MAX];
    // realpath resolves every symlink and fails when the path does not exist; failure gives an
    // empty string.
    if (!::realpath(encodeHostName(path).constData(), resolved))
        return QString();
    return decodeHostName(QByteArray(resolved));
}

// The folder at hostPath with its symlinks resolved; nothing when it is no folder.
std::optional<QString> resolvedFolder(const QString &hostPath)
{
    const QString resolved = canonicalHostPath(hostPath);
    struct stat info;
    if (resolved.isEmpty() || ::stat(encodeHostName(resolved).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::nullopt;
    return resolved;
}

// Length of root as a leading part of path, counted in path; -1 when it is not one.
qsizetype leadingPartLength(const QString &path, const QString &root)
{
    if (root.isEmpty())
        return -1;
    // "/" leads every absolute path; its length is 1 so the remainder starts after the slash.
    if (root == QLatin1String("/"))
        return 1;
    if (path == root)
        return root.size();
    // The slash boundary keeps root "/mnt/c" from claiming "/mnt/cd"; for "/mnt/c/x" the length is
    // 7, covering the slash.
    if (path.startsWith(root) && path.at(root.size()) == QLatin1Char('/'))
        return root.size() + 1;
    return -1;
}

} // namespace

DosPathResolver::DosPathResolver(const DriveTable &drives) : m_drives(drives) {}

QChar DosPathResolver::driveLetterOf(const QString &dosPath, QChar defaultDrive)
{
    return hasDriveLetter(dosPath) ? dosPath.at(0).toUpper() : defaultDrive.toUpper();
}

bool DosPathResolver::namesAbsoluteFolder(const QString &folder)
{
    if (folder.startsWith(u'/'))
        return true;
    return folder.size() >= 3 && hasDriveLetter(folder) && (folder[2] == u'\\' || folder[2] == u'/');
}

std::optional<DosPathResolver::HostParts> DosPathResolver::hostParts(const QString &dosPath, QChar defaultDrive) const
{
    QString path = dosPath;
    // Separators are unified first so that the UNC check and the split see only backslashes.
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // A NUL would cut the host path short and name another file.
    if (path.startsWith(QLatin1String("\\\\")) || path.contains(QChar(0)))
        return std::nullopt;
    const Drive *drive = m_drives.drive(driveLetterOf(path, defaultDrive));
    // A drive without a usable root cannot give a host path.
    if (!drive || drive->rootPath.isEmpty() || drive->type == DriveType::NoRoot)
        return std::nullopt;
    if (hasDriveLetter(path))
        path.remove(0, 2);

    // SkipEmptyParts collapses doubled separators and drops leading and trailing ones.
    QStringList parts = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (!parts.isEmpty()) {
        // Only the last part is trimmed: "C:\a.\b." gives the parts "a." and "b".
        parts.last() = withoutTrailingDotsAndBlanks(parts.last());
        if (parts.last().isEmpty())
            parts.removeLast();
    }
    const QByteArray root = encodeHostName(drive->rootPath);
    HostParts result;
    result.drive = drive;
    for (const QString &part : std::as_const(parts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            // At the root there is nothing to remove, so the ".." is simply dropped: "C:\..\x"
            // gives "x".
            if (!result.components.isEmpty())
                result.components.removeLast();
            continue;
        }
        // The parent is rebuilt from the names already found, so "c:\WINDOWS\temp" looks for
        // "temp" inside the entry found for "WINDOWS", not inside a folder spelled as typed.
        QByteArray folder = root;
        for (const QByteArray &component : std::as_const(result.components))
            folder = joined(folder, component);
        // Mapped private-range characters are turned back into host characters before the look-up.
        result.components.append(lookUp(folder, hostNameFromDos(part)));
    }
    return result;
}

std::optional<QString> DosPathResolver::toHost(const QString &dosPath, QChar defaultDrive) const
{
    const std::optional<HostParts> parts = hostParts(dosPath, defaultDrive);
    if (!parts)
        return std::nullopt;
    QByteArray host = encodeHostName(parts->drive->rootPath);
    for (const QByteArray &component : std::as_const(parts->components))
        host = joined(host, component);
    return decodeHostName(host);
}

std::optional<QString> DosPathResolver::toExactDos(const QString &dosPath, QChar defaultDrive) const
{
    const std::optional<HostParts> parts = hostParts(dosPath, defaultDrive);
    if (!parts)
        return std::nullopt;
    QStringList names;
    for (const QByteArray &component : std::as_const(parts->components))
        names.append(dosNameFromHost(decodeHostName(component)));
    // rootDosPath ends with a backslash, so no parts at all give "C:\".
    QString exact = parts->drive->rootDosPath() + names.join(QLatin1Char('\\'));
    // The trailing separator is read from the original text because the split drops it; it is not
    // added to a bare root, which already ends with one.
    const bool folder = dosPath.endsWith(QLatin1Char('\\')) || dosPath.endsWith(QLatin1Char('/'));
    if (folder && !names.isEmpty())
        exact += QLatin1Char('\\');
    return exact;
}

std::optional<QString> DosPathResolver::toHostFolder(const QString &dosFolder, QChar defaultDrive) const
{
    const std::optional<QString> host = toHost(dosFolder, defaultDrive);
    return host ? resolvedFolder(*host) : std::nullopt;
}

std::optional<QString> DosPathResolver::toHostFile(const QString &dosPath, QChar defaultDrive) const
{
    const std::optional<QString> host = toHost(dosPath, defaultDrive);
    if (!host)
        return std::nullopt;
    const qsizetype slash = host->lastIndexOf(u'/');
    // With no slash, or only the leading one, there is no folder part to resolve.
    if (slash <= 0)
        return host;
    // Only the folder part is resolved; the final name is kept as found, so a symlink there is not
    // followed.
    const std::optional<QString> folder = resolvedFolder(host->left(slash));
    if (!folder)
        return host; // nothing there: the look-up finds nothing either way
    // resolvedFolder can give "/", which already ends with a slash; this avoids "//name".
    return (folder->endsWith(u'/') ? *folder : *folder + u'/') + host->mid(slash + 1);
}

std::optional<QString> DosPathResolver::toDos(const QString &hostPath) const
{
    const QString path = cleanAbsoluteHostPath(hostPath);
    if (path.isEmpty())
        return std::nullopt;
    const Drive *best = nullptr;
    qsizetype bestLength = -1;
    // Each drive is tried under up to three spellings of its root: as given, as mapped, and with
    // symlinks resolved.
    for (const Drive &drive : m_drives.drives()) {
        if (drive.rootPath.isEmpty() || drive.type == DriveType::NoRoot)
            continue;
        const QString given = QDir::cleanPath(drive.rootPath);
        const QString mapped = drive.mappedPath.isEmpty() ? given : QDir::cleanPath(drive.mappedPath);
        // A root that does not exist resolves to an empty string, which leadingPartLength rejects.
        for (const QString &root : {given, mapped, canonicalHostPath(given)}) {
            const qsizetype length = leadingPartLength(path, root);
            // Strictly greater keeps the earlier letter on a tie; a longer root always wins, so Z:
            // at "/" (length 1) loses to C: at "/home/u/.wine/drive_c".
            if (length > bestLength) {
                best = &drive;
                bestLength = length;
            }
        }
    }
    if (!best)
        return std::nullopt;
    // Each host part is mapped through dosNameFromHost, so a ':' in a host name appears as U+F03A
    // in the DOS path.
    const QStringList hostParts = path.mid(bestLength).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList dosParts;
    dosParts.reserve(hostParts.size());
    for (const QString &part : hostParts)
        dosParts.append(dosNameFromHost(part));
    // A path that is the root itself has no parts and gives "X:\".
    return best->rootDosPath() + dosParts.join(QLatin1Char('\\'));
}

} // namespace kx::platform
