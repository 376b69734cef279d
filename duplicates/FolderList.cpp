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

QStringList FolderList::namesBelowRoot(quint32 index, quint32 &root) const
{
    QStringList names;
    root = index;
    while (m_folders.at(root).parent != NoParent) {
        names.prepend(m_folders.at(root).name);
        root = m_folders.at(root).parent;
    }
    return names;
}

QString FolderList::dosFolder(quint32 index) const
{
    quint32 root = index;
    const QStringList names = namesBelowRoot(index, root);
    QString path = m_folders.at(root).name;
    for (const QString &name : names)
        path += name + u'\\';
    return path;
}

QString FolderList::hostFolder(quint32 index) const
{
    quint32 root = index;
    const QStringList names = namesBelowRoot(index, root);
    QString path = m_folders.at(root).host;
    for (const QString &name : names) {
        if (!path.endsWith(u'/'))
            path += u'/';
        path += name;
    }
    return path;
}

} // namespace kx::duplicates
