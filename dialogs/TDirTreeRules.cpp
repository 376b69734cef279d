/*
 * Holds the tree's folder rules as plain functions over attribute bits and DOS path strings, with
 * no widget state.
 */
#include "TDirTreeRules.h"

#include "FileAttributes.h"

#include <QStringList>

namespace kx::dialogs {

bool attributeFilter(TDirType dirType, quint32 attributes)
{
    using namespace kx::platform::FileAttribute;
    // dtAll overrides every other flag.
    if (dirType.testFlag(dtAll))
        return true;
    // Each of the hidden, system and archive bits rejects the folder unless its own flag is
    // chosen.
    if ((attributes & Hidden) && !dirType.testFlag(dtHidden))
        return false;
    if ((attributes & System) && !dirType.testFlag(dtSystem))
        return false;
    if ((attributes & Archive) && !dirType.testFlag(dtArchive))
        return false;
    // For example, dtHidden with attributes Hidden gives true. dtHidden with attributes 0 gives
    // false, because a folder with none of the three bits needs dtNormal.
    return dirType.testFlag(dtNormal) || (attributes & (Hidden | System | Archive)) != 0;
}

namespace {

bool isRecycleName(const QString &name)
{
    return name.compare(QLatin1String("recycled"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String(".trash"), Qt::CaseInsensitive) == 0
        || name.startsWith(QLatin1String(".trash-"), Qt::CaseInsensitive);
}

} // namespace

bool liesBelowRecycleBin(const QString &dosPath, const QString &homeTrash)
{
    // The path must be strictly longer than homeTrash, so the home trash folder itself does not
    // count as lying below it.
    if (!homeTrash.isEmpty() && dosPath.size() > homeTrash.size()
        && dosPath.startsWith(homeTrash, Qt::CaseInsensitive))
        return true;
    // "C:\RECYCLED\X\" splits into "C:", "RECYCLED" and "X". The trailing "\" adds no empty part.
    QStringList parts = dosPath.split(u'\\', Qt::SkipEmptyParts);
    // The drive and the folder itself are never what it lies below.
    if (parts.size() < 3)
        return false;
    // Skips parts[0], the drive, and the last part, the folder itself. So "C:\X\RECYCLED\" gives
    // false.
    for (qsizetype n = 1; n + 1 < parts.size(); ++n) {
        if (isRecycleName(parts[n]))
            return true;
    }
    return false;
}

} // namespace kx::dialogs
