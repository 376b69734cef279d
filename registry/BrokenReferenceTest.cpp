/*
 * Applies the cheap text rules, then asks the probe about folders and entries, then checks trash
 * folders, caching one trash answer per upper-cased folder; the resolver and the trash list are
 * built from the probe's drives.
 */
#include "BrokenReferenceTest.h"

#include "HostNames.h"

#include <sys/stat.h>

namespace kx::registry {

using kx::platform::PathState;

// The members are built from m_probe, not from the moved-from probe argument; this relies on
// m_probe being declared before m_resolver and m_trash.
BrokenReferenceTest::BrokenReferenceTest(kx::platform::RegistryPathProbe probe)
    : m_probe(std::move(probe)), m_resolver(m_probe.drives()),
      m_trash(kx::platform::TrashFolders::forDrives(m_probe.drives()))
{
}

bool BrokenReferenceTest::looksLikePath(const QString &text)
{
    // Guards the at(0) to at(2) reads below.
    if (text.size() < 3)
        return false;
    const char16_t drive = QChar(text.at(0)).toUpper().unicode();
    if (drive < u'C' || drive > u'Z')
        return false;
    for (const QChar c : text) {
        if (c == u';' || c == u',' || c == u' ')
            return false;
    }
    return text.at(1) == u':' && text.at(2) == u'\\';
}

bool BrokenReferenceTest::IsBrokenReference(const QString &text)
{
    return looksLikePath(text) && isMissingPath(text);
}

bool BrokenReferenceTest::isMissingPath(const QString &text)
{
    if (text.size() < 3 || text.at(1) != u':' || text.at(2) != u'\\')
        return false;
    const char16_t drive = QChar(text.at(0)).toUpper().unicode();
    if (drive < u'C' || drive > u'Z' || !m_probe.isFixedDrive(text.at(0)))
        return false;
    // The path has ':' at index 1, so lastMark is at least 1; in "C:\dir\file.ext" the '.' comes
    // last, while in "C:\dir.d\sub" the '\' does, so that path is treated as a folder.
    const qsizetype lastMark = std::max({text.lastIndexOf(u'.'), text.lastIndexOf(u'\\'), text.lastIndexOf(u':')});
    const bool hasExtension = text.at(lastMark) == u'.';
    bool missing = false;
    if (hasExtension) {
        const QString folder = text.left(text.lastIndexOf(u'\\') + 1);
        const PathState folderState = m_probe.folderState(folder);
        // A folder state other than Missing or Present leaves the path not missing.
        missing = folderState == PathState::Missing
            || (folderState == PathState::Present && m_probe.entryState(text) == PathState::Missing);
    } else {
        const QString folder = text.endsWith(u'\\') ? text : text + u'\\';
        missing = m_probe.folderState(folder) == PathState::Missing;
    }
    return missing && !isInTrash(text);
}

bool BrokenReferenceTest::isExistingFile(const QString &dosPath)
{
    // An entry that also opens as a folder is a folder, not a file.
    return m_probe.entryState(dosPath) == PathState::Present
        && m_probe.folderState(dosPath + u'\\') != PathState::Present;
}

bool BrokenReferenceTest::isInTrash(const QString &dosPath)
{
    // The deepest existing folder of a path is that of its folder: the name itself is missing.
    const QString folder = dosPath.left(dosPath.lastIndexOf(u'\\') + 1);
    // Upper-cased so that "C:\Dir\" and "c:\dir\" share one cached answer.
    const QString key = folder.toUpper();
    const auto known = m_trashByFolder.constFind(key);
    if (known != m_trashByFolder.cend())
        return *known;
    const bool inTrash = folderIsInTrash(folder);
    m_trashByFolder.insert(key, inTrash);
    return inTrash;
}

bool BrokenReferenceTest::folderIsInTrash(const QString &dosFolder) const
{
    const std::optional<QString> host = m_resolver.toHost(dosFolder);
    if (!host)
        return false;
    QByteArray folder = kx::platform::encodeHostName(*host);
    // The parts that are missing are kept as written: the first that exists holds them.
    struct stat info;
    // Walks up from the host path, dropping one '/'-separated part at a time until stat finds a
    // directory; reaching the first character, or running out of slashes, gives false.
    while (::stat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        const qsizetype slash = folder.lastIndexOf('/');
        if (slash <= 0)
            return false;
        folder.truncate(slash);
    }
    return m_trash.holds(folder);
}

} // namespace kx::registry
