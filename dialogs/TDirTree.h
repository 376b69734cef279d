#pragma once
// A tree of the program's drives and their folders that reads itself lazily, one
// level at a time: a node that is not read yet has one placeholder child to show its
// expand button, and reading it (on expanding, or on the way to a path given to
// Directory) replaces the placeholder with its sub-folders, each probed only up to its
// first shown sub-folder. Folders are filtered by attributes (DirType), by the
// recycle-bin rule (GoBelowRecycleBin) and by OnAddDir.
//
// Paths are DOS folders with a trailing "\", each name spelled as on disk ("C:\Temp\");
// a path given to Directory is matched level by level, by its exact spelling first and
// then without regard to case. "?" means no selection.
// Only real folders are shown: a symlink to a folder is never a node, so no path the
// tree gives leads through one.

#include "DriveTable.h"
#include "TDirTreeRules.h"

#include <QTreeWidget>

#include <array>
#include <functional>

namespace kx::dialogs {

// One entry of a folder enumeration that OnFindDir delivers.
struct TDirRec
{
    quint32 attributes = 0; // FileAttribute bits; Directory marks a folder
    QString name;
};

} // namespace kx::dialogs

class TDirTree : public QTreeWidget
{
    Q_OBJECT
public:
    using TDirType = kx::dialogs::TDirType;
    using TDirRec = kx::dialogs::TDirRec;
    // OnAddDir: called for each folder (drive roots included) that passed the
    // recycle-bin rule, its path with trailing "\"; doAdd comes in true.
    using AddDirHandler = std::function<void(const QString &path, bool &doAdd)>;
    // OnFindDir: replaces the enumeration of one folder: called with first true, then
    // false, until it sets result to a non-zero value; result 0 means rec holds the
    // next entry.
    using FindDirHandler = std::function<void(const QString &path, TDirRec &rec, int &result, bool first)>;

    static constexpr int PathRole = Qt::UserRole;
    static constexpr int LoadedRole = Qt::UserRole + 1;

    explicit TDirTree(QWidget *parent = nullptr);
    ~TDirTree() override;

    // The selected folder, or "?" when none is selected.
    QString Directory() const { return GetDirectory(); }
    void setDirectory(const QString &path) { SetDirectory(path); }

    bool ReadOnStart() const { return m_readOnStart; }
    void setReadOnStart(bool read) { m_readOnStart = read; }
    TDirType DirType() const { return m_dirType; }
    void setDirType(TDirType dirType);
    bool AllowNetwork() const { return m_allowNetwork; }
    void setAllowNetwork(bool allow);
    bool GoBelowRecycleBin() const { return m_goBelowRecycleBin; }
    void setGoBelowRecycleBin(bool goBelow);
    // Stored only; the next LoadDrives reads it.
    bool FastLoad() const { return m_fastLoad; }
    void setFastLoad(bool fast) { m_fastLoad = fast; }

    void setOnAddDir(AddDirHandler handler) { m_onAddDir = std::move(handler); }
    void setOnFindDir(FindDirHandler handler) { m_onFindDir = std::move(handler); }

    // The drives the tree shows (read from the environment until set); ReloadTree
    // brings them in.
    void setDrives(const kx::platform::DriveTable &drives);

    // Opens the tree down to path and selects it: "?" changes nothing, an empty path
    // clears the selection, a folder that does not exist (a relative path included)
    // opens at the current drive's root, a network path opens the Windows folder when
    // network drives are not allowed. A level the tree does not show ends the walk
    // and the selection stays as it was.
    void SetDirectory(QString path);
    QString GetDirectory() const;
    // Rebuilds the roots, one per drive.
    void LoadDrives();
    // Reads a node's sub-folders and adds them sorted; nothing for a loaded node.
    void LoadChildren(QTreeWidgetItem *node);
    // Gives a node a placeholder child when it has a sub-folder that would be shown.
    void ProbeChildren(QTreeWidgetItem *node);
    // Rebuilds and restores a selection after DirType, AllowNetwork or GoBelowRecycleBin changed.
    void ReloadTree();
    // True when path passes the recycle-bin rule and OnAddDir.
    bool AcceptFolder(const QString &path) const;
    // True when DirType shows a folder with these attribute bits.
    bool AttributeFilter(quint32 attributes) const;

    // Last selected folder per drive letter A..Z.
    const std::array<QString, 26> &LastFolderByDrive() const { return m_lastFolderByDrive; }
    QString WindowsFolder() const { return m_windowsFolder; }
    bool TreeLoaded() const { return m_treeLoaded; }

    // The node's folder path; empty for a placeholder.
    static QString pathOf(const QTreeWidgetItem *node);
    static bool isLoaded(const QTreeWidgetItem *node);

signals:
    // OnGetIcon: a new node got its icon; a handler may change it.
    void OnGetIcon(QTreeWidgetItem *node);
    // OnDeleteItem: a node is being removed.
    void OnDeleteItem(QTreeWidgetItem *node);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Handlers: the tree's expansion (CanExpand) and its current node (Change).
    void CanExpand(QTreeWidgetItem *node);
    void Change(QTreeWidgetItem *node);

    struct Candidate
    {
        QString name;
        quint32 attributes = 0;
    };
    // The sub-folders of a folder, through OnFindDir or the file system; stops early
    // when wanted returns false.
    void enumerate(const QString &folder, const std::function<bool(const Candidate &)> &wanted) const;
    void enumerateFileSystem(const QString &folder, const std::function<bool(const Candidate &)> &wanted) const;
    bool shows(const QString &childPath, quint32 attributes) const;
    QTreeWidgetItem *addNode(QTreeWidgetItem *parent, const QString &path, const QString &caption, const QIcon &icon);
    void addPlaceholder(QTreeWidgetItem *node, const QString &text);
    void removeChildren(QTreeWidgetItem *node);
    void removeAllNodes();
    QTreeWidgetItem *childWithPath(QTreeWidgetItem *parent, const QString &path) const;
    const kx::platform::Drive *driveOf(const QString &path) const;
    bool folderExists(const QString &path) const;
    QString currentDriveRoot() const;
    void readStartFolders();

    kx::platform::DriveTable m_drives;
    bool m_drivesGiven = false;
    QString m_windowsFolder;
    QString m_homeTrash;
    std::array<QString, 26> m_lastFolderByDrive;
    bool m_treeLoaded = false;
    bool m_everShown = false;
    bool m_readOnStart = true;
    TDirType m_dirType = TDirType(kx::dialogs::dtNormal | kx::dialogs::dtAll);
    bool m_allowNetwork = true;
    bool m_goBelowRecycleBin = true;
    bool m_fastLoad = false;
    AddDirHandler m_onAddDir;
    FindDirHandler m_onFindDir;
};
