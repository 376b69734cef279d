#pragma once
// The folders of the found-files list, each kept once however many of its files the
// list holds: the DOS text the list shows ("C:\Temp") and the host folder behind it.

#include <QList>
#include <QString>

#include <vector>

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
    static std::size_t hashOf(const QString &dosFolder, const QString &hostFolder);
    void grow();

    QList<Folder> m_folders;
    // An open-addressing table of folder index + 1 (0: free), by hashOf: a list of a
    // hundred thousand folders keeps no second copy of their paths for looking them up.
    std::vector<quint32> m_slots;
    qsizetype m_last = -1;
};

} // namespace kx::scan
