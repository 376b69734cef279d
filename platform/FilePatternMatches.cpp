/*
 * Builds the three path lists of a FilePatternMatches, one path per entry in entry order.
 */
#include "FilePatternMatches.h"

#include "DosNames.h"

namespace kx::platform {

QStringList FilePatternMatches::paths() const
{
    QStringList result;
    for (const FolderEntry &entry : entries)
        result.append(pathPart + (hostSpec ? entry.name() : dosNameFromHost(entry.name())));
    return result;
}

QStringList FilePatternMatches::dosPaths() const
{
    QStringList result;
    if (dosPathPart.isEmpty())
        return result;
    for (const FolderEntry &entry : entries)
        result.append(dosPathPart + dosNameFromHost(entry.name()));
    return result;
}

QStringList FilePatternMatches::hostPaths() const
{
    QStringList result;
    // A '/' is added only when hostFolder lacks one, so "/" and "x" give "/x" rather than "//x".
    const QString folder = hostFolder.endsWith(QLatin1Char('/')) ? hostFolder : hostFolder + QLatin1Char('/');
    for (const FolderEntry &entry : entries)
        result.append(folder + entry.name());
    return result;
}

} // namespace kx::platform
