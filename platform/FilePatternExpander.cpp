#include "FilePatternExpander.h"

#include "FolderHandle.h"
#include "FolderReader.h"

#include <QDir>

#include <algorithm>

namespace kx::platform {

namespace {

qsizetype endOfPathPart(const QString &fileSpec, bool hostSpec)
{
    if (hostSpec)
        return fileSpec.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype separator = std::max({fileSpec.lastIndexOf(QLatin1Char('\\')),
                                          fileSpec.lastIndexOf(QLatin1Char('/')),
                                          fileSpec.lastIndexOf(QLatin1Char(':'))});
    return separator + 1;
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

FilePatternMatches FilePatternExpander::expand(const QString &fileSpec) const
{
    FilePatternMatches matches;
    matches.hostSpec = isHostSpec(fileSpec);
    const qsizetype split = endOfPathPart(fileSpec, matches.hostSpec);
    matches.pathPart = fileSpec.left(split);
    const QString mask = fileSpec.mid(split);

    if (matches.hostSpec) {
        matches.hostFolder = QDir::cleanPath(matches.pathPart);
    } else if (const auto folder = m_resolver.toHost(matches.pathPart, m_defaultDrive)) {
        matches.hostFolder = *folder;
    }
    if (matches.hostFolder.isEmpty())
        return matches;
    if (const auto dosFolder = m_resolver.toDos(matches.hostFolder))
        matches.dosPathPart = dosFolder->endsWith(QLatin1Char('\\')) ? *dosFolder : *dosFolder + QLatin1Char('\\');
    if (mask.isEmpty() || !m_compiler)
        return matches;

    const FolderHandle folder = FolderHandle::openRoot(matches.hostFolder);
    FolderReader reader;
    reader.setListSubFolders(false);
    FolderListing listing;
    reader.read(folder, m_compiler({mask}), listing);
    for (FolderEntry &entry : listing.matches) {
        if (!entry.isFolder())
            matches.entries.push_back(std::move(entry));
    }
    return matches;
}

} // namespace kx::platform
