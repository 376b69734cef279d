/*
 * Turns a command-line file pattern into folder entries. expand() first rewrites a relative DOS
 * pattern onto the current folder's DOS path and calls itself again. It then splits the pattern
 * into a path part and a mask, resolves the folder to a host path, and reads it once with
 * FolderReader using the matcher from the MaskCompiler. Folders and symlinks to folders are
 * dropped. For a name without wildcards, the exact spelling may then be singled out.
 */
#include "FilePatternExpander.h"

#include "DosNames.h"
#include "FolderHandle.h"
#include "FolderReader.h"
#include "HostNames.h"

#include <QDir>

#include <algorithm>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::platform {

namespace {

qsizetype endOfPathPart(const QString &fileSpec, bool hostSpec)
{
    // A host path splits only at its last '/'. A DOS path splits at whichever of '\', '/' or ':'
    // comes last, so "C:*.tmp" gives path "C:" and mask "*.tmp". With no separator, lastIndexOf
    // gives -1, the split is 0, and the whole text is the mask.
    if (hostSpec)
        return fileSpec.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype separator = std::max({fileSpec.lastIndexOf(QLatin1Char('\\')),
                                          fileSpec.lastIndexOf(QLatin1Char('/')),
                                          fileSpec.lastIndexOf(QLatin1Char(':'))});
    return separator + 1;
}

bool hasWildcards(const QString &mask)
{
    return mask.contains(QLatin1Char('*')) || mask.contains(QLatin1Char('?'));
}

// The current folder, its name bytes decoded losslessly; empty when it cannot be read.
QString currentFolder()
{
    // When the path does not fit the buffer, getcwd fails and an empty string is returned.
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) ? decodeHostName(QByteArray(buffer)) : QString();
}

// True when the entry is a symlink whose target is a folder: deleting "it" would
// never be meant.
bool isLinkToFolder(const FolderHandle &folder, const FolderEntry &entry)
{
    struct stat target;
    // fstatat with flags 0 follows the link, so the target's type is tested. A dangling link fails
    // the stat and is kept as a file.
    return entry.isSymlink() && ::fstatat(folder.fd(), entry.rawName.constData(), &target, 0) == 0
        && S_ISDIR(target.st_mode);
}

} // namespace

FilePatternExpander::FilePatternExpander(const DriveTable &drives, const MaskCompiler &compiler, QChar defaultDrive)
    : m_resolver(drives), m_compiler(compiler), m_defaultDrive(defaultDrive)
{
}

bool FilePatternExpander::isHostSpec(const QString &fileSpec)
{
    return fileSpec.startsWith(QLatin1Char('/')) || fileSpec.startsWith(QLatin1String("./"))
        || fileSpec.startsWith(QLatin1String("../"));
}

bool FilePatternExpander::isRelativeDosSpec(const QString &fileSpec)
{
    // Only a name without a drive letter, leading '\' or host prefix counts as relative.
    // "logs\*.tmp" is relative, while "D:x" and "\x" are not.
    if (fileSpec.isEmpty() || isHostSpec(fileSpec) || fileSpec.startsWith(QLatin1Char('\\')))
        return false;
    const bool hasDrive = fileSpec.size() >= 2 && fileSpec.at(1) == QLatin1Char(':');
    return !hasDrive;
}

FilePatternMatches FilePatternExpander::expand(const QString &fileSpec) const
{
    if (isRelativeDosSpec(fileSpec)) {
        // On the drive and below the folder that the program was started in.
        const std::optional<QString> dosFolder = m_resolver.toDos(currentFolder());
        if (!dosFolder)
            return FilePatternMatches();
        // A folder already ending in '\' is used as is, so the joined pattern never holds a
        // doubled separator.
        const QString prefix = dosFolder->endsWith(QLatin1Char('\\')) ? *dosFolder : *dosFolder + QLatin1Char('\\');
        return expand(prefix + fileSpec);
    }

    FilePatternMatches matches;
    matches.hostSpec = isHostSpec(fileSpec);
    const qsizetype split = endOfPathPart(fileSpec, matches.hostSpec);
    matches.pathPart = fileSpec.left(split);
    const QString mask = fileSpec.mid(split);

    if (matches.hostSpec) {
        // A host folder is only cleaned, so "./a/" becomes "a"; a relative result is opened
        // against the process's current folder.
        matches.hostFolder = QDir::cleanPath(matches.pathPart);
    } else if (const auto folder = m_resolver.toHost(matches.pathPart, m_defaultDrive)) {
        matches.hostFolder = *folder;
    }
    // An unresolvable folder returns with hostFolder empty and no entries.
    if (matches.hostFolder.isEmpty())
        return matches;
    // dosPathPart stays empty when no drive holds the host folder, and dosPaths() then gives an
    // empty list.
    if (const auto dosFolder = m_resolver.toDos(matches.hostFolder))
        matches.dosPathPart = dosFolder->endsWith(QLatin1Char('\\')) ? *dosFolder : *dosFolder + QLatin1Char('\\');
    // An empty mask (a pattern ending in a separator) or an empty compiler lists nothing, though
    // the folder fields are still filled.
    if (mask.isEmpty() || !m_compiler)
        return matches;

    // Linux names are case-sensitive: a host path without wildcards names one file.
    const QByteArray exactName = matches.hostSpec && !hasWildcards(mask) ? encodeHostName(mask) : QByteArray();
    const FolderHandle folder = FolderHandle::openRoot(matches.hostFolder);
    FolderReader reader;
    reader.setListSubFolders(false);
    FolderListing listing;
    // Sub-folders are not listed separately; listing.matches holds the entries whose names fit the
    // compiled mask.
    reader.read(folder, m_compiler({mask}), listing);
    for (FolderEntry &entry : listing.matches) {
        if (entry.isFolder() || isLinkToFolder(folder, entry))
            continue;
        // The mask may also match case twins of a wildcard-free host name, so only the byte-exact
        // name survives.
        if (!exactName.isEmpty() && entry.rawName != exactName)
            continue;
        matches.entries.push_back(std::move(entry));
    }
    // Only DOS patterns without wildcards are narrowed, and only when exact-names-first is on.
    if (m_exactNamesFirst && !matches.hostSpec && !hasWildcards(mask))
        keepExactName(matches, mask);
    return matches;
}

// The entry of the exact spelling, else the only one; of several case twins, none.
void FilePatternExpander::keepExactName(FilePatternMatches &matches, const QString &dosName)
{
    // Each entry's DOS name is compared exactly with the typed name. Say the entries' DOS names
    // are "Log.txt" and "log.txt". A typed "log.txt" keeps only the second, while a typed
    // "LOG.TXT" matches neither: with two left, entries is emptied and ambiguous is set. A single
    // inexact match is kept.
    std::vector<FolderEntry> exact;
    for (const FolderEntry &entry : matches.entries) {
        if (dosNameFromHost(entry.name()) == dosName)
            exact.push_back(entry);
    }
    if (!exact.empty()) {
        matches.entries.swap(exact);
    } else if (matches.entries.size() > 1) {
        matches.entries.clear();
        matches.ambiguous = true;
    }
}

} // namespace kx::platform
