/*
 * Keeps a walk's folders as parent links, with each folder's name held as a slice of one shared
 * UTF-16 buffer. addRoot stores both spellings of a starting folder, and addChild appends a name.
 * pathOf climbs the parent links to the root and then joins the names in DOS or host style.
 * Returned indices stay usable until clear.
 */
#include "FolderList.h"

#include <algorithm>

namespace kx::duplicates {

quint32 FolderList::addRoot(const QString &dosFolder, const QString &hostFolder)
{
    m_roots.push_back({dosFolder, hostFolder});
    // A root has no name in m_names, so its nameAt holds its index into m_roots.
    m_folders.push_back({NoParent, quint32(m_roots.size() - 1), 0});
    return quint32(m_folders.size() - 1);
}

quint32 FolderList::addChild(quint32 parent, QStringView name)
{
    // The offset is taken before the insert, so it points at the first unit about to be appended.
    m_folders.push_back({parent, quint32(m_names.size()), quint32(name.size())});
    m_names.insert(m_names.end(), name.utf16(), name.utf16() + name.size());
    return quint32(m_folders.size() - 1);
}

void FolderList::clear()
{
    // Swapping with empty vectors releases their memory; clear() alone would keep the capacity.
    std::vector<Folder>().swap(m_folders);
    std::vector<Root>().swap(m_roots);
    std::vector<char16_t>().swap(m_names);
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
    return pathOf(index, Style::Dos);
}

QString FolderList::hostFolder(quint32 index) const
{
    return pathOf(index, Style::Host);
}

QString FolderList::pathOf(quint32 index, Style style) const
{
    const QVarLengthArray<quint32, 16> chain = chainFromRoot(index);
    // chain.front() is always a root, so its nameAt is an m_roots index.
    const Root &root = m_roots[m_folders[chain.front()].nameAt];
    const QString &rootPath = style == Style::Dos ? root.dos : root.host;
    qsizetype length = rootPath.size();
    // Each name is counted with one separator. For example, root "C:\" (3) with "a" and "bc" gives
    // 3+2+3=8, the length of "C:\a\bc\".
    for (qsizetype i = 1; i < chain.size(); ++i)
        length += qsizetype(m_folders[chain[i]].nameLength) + 1;
    QString path;
    path.reserve(length);
    path += rootPath;
    for (qsizetype i = 1; i < chain.size(); ++i) {
        const QStringView name = nameOf(m_folders[chain[i]]);
        if (style == Style::Dos) {
            path.append(name).append(u'\\');
            continue;
        }
        // The root path is not known to end in a slash, so a slash is added only when missing. "/"
        // then "x" gives "/x".
        if (!path.endsWith(u'/'))
            path += u'/';
        path += name;
    }
    return path;
}

} // namespace kx::duplicates
