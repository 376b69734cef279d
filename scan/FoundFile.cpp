/*
 * Builds found-file records and splits DOS paths into a folder and a name. Both halves share
 * folderLength, so they split at the same separator.
 */
#include "FoundFile.h"

namespace kx::scan {

namespace {

// Length of the folder part of a DOS path, without the separator before the name.
qsizetype folderLength(const QString &dosPath)
{
    const qsizetype slash = dosPath.lastIndexOf(u'\\');
    if (slash >= 0)
        return slash;
    // With no backslash, "C:a.tmp" gives 2 (folder "C:") and "a.tmp" gives 0 (an empty folder).
    return dosPath.size() >= 2 && dosPath.at(1) == u':' ? 2 : 0;
}

} // namespace

FoundFile FoundFile::fromEntry(const QString &dosFolder, const QString &hostFolder,
                               const platform::FolderEntry &entry)
{
    FoundFile file;
    file.dosFolder = normalDosFolder(dosFolder);
    file.hostFolder = hostFolder;
    file.name = entry.name();
    file.size = entry.size;
    file.modified = entry.modified;
    file.attributes = entry.attributes;
    file.device = entry.device;
    file.inode = entry.inode;
    return file;
}

QString FoundFile::normalDosFolder(const QString &folder)
{
    QString normal = folder;
    // Strips every trailing backslash, then gives a bare drive back its backslash, so "C:", "C:\"
    // and "C:\\" all become "C:\".
    while (normal.endsWith(u'\\'))
        normal.chop(1);
    if (normal.size() == 2 && normal.at(1) == u':')
        normal += u'\\';
    return normal;
}

QString FoundFile::dosFolderOf(const QString &dosPath)
{
    return normalDosFolder(dosPath.left(folderLength(dosPath)));
}

QString FoundFile::dosNameOf(const QString &dosPath)
{
    const qsizetype length = folderLength(dosPath);
    // For "C:\a.tmp", length 2 points at the backslash, which is skipped to give "a.tmp". For
    // "C:a.tmp", index 2 is 'a', so the name starts there.
    const bool separator = length < dosPath.size() && dosPath.at(length) == u'\\';
    return dosPath.mid(length + (separator ? 1 : 0));
}

} // namespace kx::scan
