#include "FolderList.h"

#include <QStringList>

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

QString FolderList::dosFolder(quint32 index) const
{
    QStringList names;
    quint32 at = index;
    while (m_folders.at(at).parent != NoParent) {
        names.prepend(m_folders.at(at).name);
        at = m_folders.at(at).parent;
    }
    QString path = m_folders.at(at).name;
    for (const QString &name : names)
        path += name + u'\\';
    return path;
}

QString FolderList::hostFolder(quint32 index) const
{
    QStringList names;
    quint32 at = index;
    while (m_folders.at(at).parent != NoParent) {
        names.prepend(m_folders.at(at).name);
        at = m_folders.at(at).parent;
    }
    QString path = m_folders.at(at).host;
    for (const QString &name : names) {
        if (!path.endsWith(u'/'))
            path += u'/';
        path += name;
    }
    return path;
}

} // namespace kx::duplicates
