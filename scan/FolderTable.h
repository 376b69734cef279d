#pragma once
// The folders of the found-files list, each kept once however many of its files the
// list holds: the DOS text the list shows ("C:\Temp") and the host folder behind it.

#include <QHash>
#include <QList>
#include <QString>

namespace kx::scan {

class FolderTable
{
public:
    // The index of a folder, added when new. Cheap when the same folder comes again.
    quint32 intern(const QString &dosFolder, const QString &hostFolder);

    const QString &dosFolder(quint32 index) const { return m_folders.at(index).dos; }
    const QString &hostFolder(quint32 index) const { return m_folders.at(index).host; }
    qsizetype size() const { return m_folders.size(); }
    void clear();

private:
    struct Folder
    {
        QString dos;
        QString host;
    };

    QList<Folder> m_folders;
    QHash<QString, quint32> m_indexByKey; // dos + NUL + host
    qsizetype m_last = -1;
};

} // namespace kx::scan
