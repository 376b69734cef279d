#pragma once
// The folders a duplicate search entered, in the order it entered them. Each keeps only
// its name and its parent (a walk's starting folder keeps its whole DOS and host path),
// the names side by side in one buffer, so a tree of many folders costs little; the
// full paths are built when asked for.

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <vector>

namespace kx::duplicates {

class FolderList
{
public:
    static constexpr quint32 NoParent = 0xFFFFFFFFu;

    // dosFolder ends in a backslash; hostFolder is the host folder behind it.
    quint32 addRoot(const QString &dosFolder, const QString &hostFolder);
    quint32 addChild(quint32 parent, QStringView name);

    // "C:\data\sub\" (with its backslash) and the host folder.
    QString dosFolder(quint32 index) const;
    QString hostFolder(quint32 index) const;

    std::size_t size() const { return m_folders.size(); }
    void clear();

private:
    struct Folder
    {
        quint32 parent = NoParent;
        quint32 nameAt = 0;     // a starting folder: the index of its paths
        quint32 nameLength = 0; // in UTF-16 units
    };
    struct Root
    {
        QString dos;
        QString host;
    };
    enum class Style { Dos, Host }; // "C:\\data\\sub\\" or "/mnt/data/sub"

    // The folders from the starting folder down to index.
    QVarLengthArray<quint32, 16> chainFromRoot(quint32 index) const;
    QString pathOf(quint32 index, Style style) const;
    QStringView nameOf(const Folder &folder) const
    {
        return QStringView(m_names.data() + folder.nameAt, qsizetype(folder.nameLength));
    }

    std::vector<Folder> m_folders;
    std::vector<Root> m_roots;
    std::vector<char16_t> m_names;
};

} // namespace kx::duplicates
