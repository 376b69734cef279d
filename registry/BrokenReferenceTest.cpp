#include "BrokenReferenceTest.h"

namespace kx::registry {

using kx::platform::PathState;

BrokenReferenceTest::BrokenReferenceTest(kx::platform::RegistryPathProbe probe) : m_probe(std::move(probe)) {}

bool BrokenReferenceTest::looksLikePath(const QString &text)
{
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
    if (!looksLikePath(text) || !m_probe.isFixedDrive(text.at(0)))
        return false;
    const qsizetype lastMark = std::max({text.lastIndexOf(u'.'), text.lastIndexOf(u'\\'), text.lastIndexOf(u':')});
    const bool hasExtension = text.at(lastMark) == u'.';
    if (hasExtension) {
        const QString folder = text.left(text.lastIndexOf(u'\\') + 1);
        const PathState folderState = m_probe.folderState(folder);
        if (folderState != PathState::Present)
            return folderState == PathState::Missing;
        return m_probe.entryState(text) == PathState::Missing;
    }
    const QString folder = text.endsWith(u'\\') ? text : text + u'\\';
    return m_probe.folderState(folder) == PathState::Missing;
}

} // namespace kx::registry
