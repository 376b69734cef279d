/*
 * Joins at most MostNamedFiles DOS paths into lines and appends how many paths were left out.
 */
#include "NamedFiles.h"

namespace kx::deletion {

namespace {

constexpr int MostNamedFiles = 20;

} // namespace

QString namedFilesText(const QStringList &dosPaths)
{
    QString text = dosPaths.mid(0, MostNamedFiles).join(u'\n');
    // For example, 25 paths give 20 lines followed by "... and 5 more".
    if (dosPaths.size() > MostNamedFiles)
        text += QStringLiteral("\n... and %1 more").arg(dosPaths.size() - MostNamedFiles);
    return text;
}

} // namespace kx::deletion
