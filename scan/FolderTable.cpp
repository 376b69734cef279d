#include "FolderTable.h"

namespace kx::scan {

quint32 FolderTable::intern(const QString &dosFolder, const QString &hostFolder)
{
    if (m_last >= 0 && m_folders.at(m_last).dos == dosFolder && m_folders.at(m_last).host == hostFolder)
        return quint32(m_last);
    const QString key = dosFolder + QChar(u'\0') + hostFolder;
    auto found = m_indexByKey.constFind(key);
    if (found == m_indexByKey.cend()) {
        found = m_indexByKey.insert(key, quint32(m_folders.size()));
        m_folders.append(Folder{dosFolder, hostFolder});
    }
    m_last = *found;
    return *found;
}

void FolderTable::clear()
{
    m_folders.clear();
    m_indexByKey.clear();
    m_last = -1;
}

} // namespace kx::scan
