#include "FolderList.h"

#include <algorithm>

namespace kx::duplicates {

quint32 FolderList::addRoot(const QString &dosFolder, const QString &hostFolder)
{
    m_folders.push_back({NoParent, dosFolder, hostFolder});
    return quint32(m_folders.size() - 1);
}

quint32 FolderList::addChild(quint32 parent, const QString &name)
{
    m_folders.push_back({parent, name, QString()});
    return quint32(m_folders.size() - 1);
}

QVarLengthArray<quint32, 16> FolderList::chainFromRoot(quint32 index) const
{
    QVarLengthArray<quint32, 16> chain;
    for (quint32 at = index;; at = m_folders.at(at).parent) {
        chain.append(at);
        if (m_folders.at(at).parent == NoParent)
            break;
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

QString FolderList::dosFolder(quint32 index) const
{
    const QVarLengthArray<quint32, 16> chain = chainFromRoot(index);
    qsizetype length = 0;
    for (const quint32 at : chain)
        length += m_folders[at].name.size() + 1;
    QString path;
    path.reserve(length);
    path += m_folders[chain.front()].name;
    for (qsizetype i = 1; i < chain.size(); ++i)
        path.append(m_folders[chain[i]].name).append(u'\\');
    return path;
}

QString FolderList::hostFolder(quint32 index) const
{
    const QVarLengthArray<quint32, 16> chain = chainFromRoot(index);
    qsizetype length = m_folders[chain.front()].host.size();
    for (qsizetype i = 1; i < chain.size(); ++i)
        length += m_folders[chain[i]].name.size() + 1;
    QString path;
    path.reserve(length);
    path += m_folders[chain.front()].host;
    for (qsizetype i = 1; i < chain.size(); ++i) {
        if (!path.endsWith(u'/'))
            path += u'/';
        path += m_folders[chain[i]].name;
    }
    return path;
}

} // namespace kx::duplicates
