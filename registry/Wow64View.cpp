#include "Wow64View.h"

#include <QStringTokenizer>

namespace kx::registry {

namespace {

const QString kWindowsFolder = QStringLiteral("C:\\windows\\");

// True when path starts with the folder (parts separated by backslashes) and ends there
// or goes on below it.
bool startsWithFolder(QStringView path, QStringView folder)
{
    return path.startsWith(folder, Qt::CaseInsensitive)
        && (path.size() == folder.size() || path[folder.size()] == u'\\');
}

// The path with its folder at [start, start + length) renamed.
QString withFolder(QStringView path, qsizetype start, qsizetype length, QStringView folder)
{
    QString result = path.first(start).toString();
    result.append(folder);
    result.append(path.sliced(start + length));
    return result;
}

} // namespace

bool Wow64View::isWow64Key(const QString &keyPath)
{
    // Any part of the path counts, compared without case; empty parts from doubled backslashes are
    // skipped.
    for (const QStringView part : QStringTokenizer(keyPath, u'\\', Qt::SkipEmptyParts)) {
        if (part.compare(u"Wow6432Node", Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString Wow64View::redirected(const QString &dosPath)
{
    if (!dosPath.startsWith(kWindowsFolder, Qt::CaseInsensitive))
        return dosPath;
    const qsizetype start = kWindowsFolder.size();
    const QStringView rest = QStringView(dosPath).sliced(start);
    // "sysnative" has 9 characters, the length replaced here; "system32" has 8.
    if (startsWithFolder(rest, u"sysnative"))
        return withFolder(dosPath, start, 9, u"system32");
    if (!startsWithFolder(rest, u"system32"))
        return dosPath;
    // Skips "system32" and its backslash, 9 characters, so "system32\drivers\etc\hosts" leaves
    // "drivers\etc\hosts"; a bare "system32" leaves an empty view that matches no exemption.
    const QStringView below = rest.size() > 9 ? rest.sliced(9) : QStringView();
    for (const QStringView exempt : {u"catroot", u"catroot2", u"drivers\\etc", u"logfiles", u"spool"}) {
        if (startsWithFolder(below, exempt))
            return dosPath;
    }
    // For example, "C:\windows\system32\cmd.exe" becomes "C:\windows\syswow64\cmd.exe", keeping
    // the caller's spelling of the prefix.
    return withFolder(dosPath, start, 8, u"syswow64");
}

} // namespace kx::registry
