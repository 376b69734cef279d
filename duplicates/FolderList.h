#pragma once
// The folders a duplicate search entered, in the order it entered them. Each keeps only
// its name and its parent (a walk's starting folder keeps its whole DOS and host path),
// so a tree of many folders costs little; the full paths are built when asked for.

#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <vector>

namespace kx::duplicates {

class FolderList
{
public:
    static constexpr quint32 NoParent = 0xFFFFFFFFu;

    // dosFolder ends in a backslash; hostFolder is the host folder behind it.
    quint32 addRoot(const QString &dosFolder, const QString &hostFolder);
    quint32 addChild(quint32 parent, const QString &name);

    // "C:\data\sub\" (with its backslash) and the host folder.
    QString dosFolder(quint32 index) const;
    QString hostFolder(quint32 index) const;

    std::size_t size() const { return m_folders.size(); }
    void clear() { std::vector<Folder>().swap(m_folders); }

private:
    struct Folder
    {
        quint32 parent = NoParent;
        QString name; // a starting folder: its DOS path
        QString host; // a starting folder only
    };
    // The folders from the starting folder down to index.
    QVarLengthArray<quint32, 16> chainFromRoot(quint32 index) const;

    std::vector<Folder> m_folders;
};

} // namespace kx::duplicates
