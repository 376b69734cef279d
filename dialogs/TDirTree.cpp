/*
 * A QTreeWidget subclass whose nodes keep their DOS folder in PathRole and a read flag in
 * LoadedRole; placeholders carry neither. LoadDrives makes one root per listed drive. Each root is
 * probed (ProbeChildren adds one "**" child if any sub-folder would show) or gets an empty
 * placeholder. Expanding calls LoadChildren, which replaces the children with sorted sub-folders
 * and then probes each. Sub-folders come from OnFindDir when set, else the file system, and each
 * must pass shows(): the recycle-bin rule, OnAddDir and the attribute filter. SetDirectory walks a
 * path level by level, loading each level. m_treeLoaded makes Change and ReloadTree do nothing
 * during rebuilds.
 */
#include "TDirTree.h"

#include "AppFolders.h"
#include "DosNames.h"
#include "DosPathResolver.h"
#include "FileAttributes.h"
#include "FolderEntry.h"
#include "FolderHandle.h"
#include "FolderListing.h"
#include "FolderReader.h"
#include "TDirTreeIcons.h"
#include "UiTextTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>

#include <algorithm>

using kx::platform::DriveType;

namespace {

// GetDirectory returns this when nothing is selected, and SetDirectory ignores it.
const QString NothingSelected = QStringLiteral("?");
// Text of a probe placeholder. LoadDrives uses empty text, and neither kind has a path.
const QString ProbePlaceholder = QStringLiteral("**");

// The hourglass while the tree reads or walks, and no drawing until it is done.
class BusyTree
{
public:
    // Stores the current updatesEnabled so the destructor restores it, not blindly true, when busy
    // sections nest.
    explicit BusyTree(QTreeWidget *tree) : m_tree(tree), m_updates(tree->updatesEnabled())
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        m_tree->setUpdatesEnabled(false);
    }
    ~BusyTree()
    {
        m_tree->setUpdatesEnabled(m_updates);
        QGuiApplication::restoreOverrideCursor();
    }
    BusyTree(const BusyTree &) = delete;
    BusyTree &operator=(const BusyTree &) = delete;

private:
    QTreeWidget *m_tree;
    bool m_updates;
};

// "X:\" and nothing else before the first name: a path the tree can walk.
bool isAbsoluteDosPath(const QString &path)
{
    // Accepts only an ASCII drive letter, a colon and a backslash: "C:", "C:foo" and "\\server"
    // all fail.
    return path.size() >= 3 && path[0].isLetter() && path[0].unicode() < 128 && path[1] == u':'
        && path[2] == u'\\';
}

int letterIndex(QChar letter)
{
    const QChar upper = letter.toUpper();
    // Lowercase letters map too: 'd' gives 3. Anything outside A..Z gives -1.
    return upper >= u'A' && upper <= u'Z' ? upper.unicode() - u'A' : -1;
}

} // namespace

TDirTree::TDirTree(QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("DirTree"));
    setHeaderHidden(true);
    setColumnCount(1);
    setSortingEnabled(false);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    // Fills the start folders before any LoadDrives can use the Windows folder or the last
    // folders.
    readStartFolders();
    connect(this, &QTreeWidget::itemExpanded, this, &TDirTree::CanExpand);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) { Change(current); });
}

TDirTree::~TDirTree()
{
    // Cleared before the nodes go, so current-item changes during removal do not reach
    // m_lastFolderByDrive through Change.
    m_treeLoaded = false;
    removeAllNodes();
}

void TDirTree::readStartFolders()
{
    if (!m_drivesGiven)
        m_drives = kx::platform::DriveTable::fromEnvironment();
    const kx::platform::DosPathResolver resolver(m_drives);
    // Falls back to "C:\" when the path does not resolve or the folder does not exist.
    // SetDirectory uses this folder for remote paths when network drives are not allowed.
    const auto windows = resolver.toExactDos(QStringLiteral("C:\\windows\\"));
    m_windowsFolder = windows && folderExists(*windows) ? *windows : QStringLiteral("C:\\");
    const auto homeTrash = resolver.toDos(kx::platform::userDataFolder() + QStringLiteral("/../Trash"));
    m_homeTrash = homeTrash.value_or(QString());
    // A trailing backslash is added to match tree paths. The trash path stays empty when it cannot
    // be expressed as a DOS path.
    if (!m_homeTrash.isEmpty() && !m_homeTrash.endsWith(u'\\'))
        m_homeTrash += u'\\';
    // Each letter starts at its root, "A:\" through "Z:\".
    for (int n = 0; n < 26; ++n)
        m_lastFolderByDrive[n] = QString(QChar(u'A' + n)) + QStringLiteral(":\\");
    const auto current = resolver.toDos(QDir::currentPath());
    if (current && letterIndex(current->at(0)) >= 0) {
        QString folder = *current;
        if (!folder.endsWith(u'\\'))
            folder += u'\\';
        // Only the current directory's drive gets a deeper folder, e.g. "D:\Work\" at index 3.
        m_lastFolderByDrive[letterIndex(folder[0])] = folder;
    }
}

void TDirTree::setDrives(const kx::platform::DriveTable &drives)
{
    m_drives = drives;
    m_drivesGiven = true;
    // The start folders depend on the drive table, so they are read again; the nodes stay until
    // the next LoadDrives.
    readStartFolders();
}

// ---------------------------------------------------------------------------------
// Properties that rebuild the tree

void TDirTree::setDirType(TDirType dirType)
{
    m_dirType = dirType;
    // ReloadTree does nothing before the first load, so setting this before the tree is shown only
    // stores the value.
    ReloadTree();
}

void TDirTree::setAllowNetwork(bool allow)
{
    m_allowNetwork = allow;
    ReloadTree();
}

void TDirTree::setGoBelowRecycleBin(bool goBelow)
{
    m_goBelowRecycleBin = goBelow;
    ReloadTree();
}

void TDirTree::showEvent(QShowEvent *event)
{
    // Only on the first show, and only if nothing (such as an early SetDirectory) has loaded the
    // tree yet.
    if (!m_everShown && !m_treeLoaded && m_readOnStart)
        LoadDrives();
    m_everShown = true;
    QTreeWidget::showEvent(event);
}

// ---------------------------------------------------------------------------------
// Rules

bool TDirTree::AcceptFolder(const QString &path) const
{
    // The recycle-bin rule runs first, so OnAddDir never sees a folder it rejects.
    if (!m_goBelowRecycleBin && kx::dialogs::liesBelowRecycleBin(path, m_homeTrash))
        return false;
    bool doAdd = true;
    if (m_onAddDir)
        m_onAddDir(path, doAdd);
    return doAdd;
}

bool TDirTree::AttributeFilter(quint32 attributes) const
{
    return kx::dialogs::attributeFilter(m_dirType, attributes);
}

bool TDirTree::shows(const QString &childPath, quint32 attributes) const
{
    // The && order means OnAddDir is called even for folders the attribute filter then hides.
    return AcceptFolder(childPath) && AttributeFilter(attributes);
}

// ---------------------------------------------------------------------------------
// Enumeration

void TDirTree::enumerate(const QString &folder, const std::function<bool(const Candidate &)> &wanted) const
{
    if (!m_onFindDir) {
        enumerateFileSystem(folder, wanted);
        return;
    }
    TDirRec rec;
    int result = 0;
    for (bool first = true;; first = false) {
        // Reset before every call so no field of the previous entry leaks into the next. The loop
        // ends only when the handler sets result non-zero or wanted returns false.
        rec = TDirRec();
        m_onFindDir(folder, rec, result, first);
        if (result != 0)
            return;
        const bool isFolder = rec.attributes & kx::platform::FileAttribute::Directory;
        // Entries that are not folders, and "." and "..", are skipped without asking wanted.
        if (isFolder && rec.name != u"." && rec.name != u".." && !wanted({rec.name, rec.attributes}))
            return;
    }
}

// Only real folders on the drive's own file system; a folder that cannot be read
// yields nothing.
void TDirTree::enumerateFileSystem(const QString &folder, const std::function<bool(const Candidate &)> &wanted) const
{
    const kx::platform::DosPathResolver resolver(m_drives);
    const auto host = resolver.toHostFolder(folder);
    // A folder that does not resolve to a host folder, or cannot be opened, yields no entries.
    if (!host)
        return;
    const auto handle = kx::platform::FolderHandle::openRoot(*host);
    if (!handle.isOpen())
        return;
    kx::platform::FolderReader reader;
    kx::platform::FolderListing listing;
    reader.read(handle, kx::platform::NameMatcher(), listing);
    // Only the listing's sub-folders are offered, their names converted to DOS form.
    for (const auto &entry : listing.subFolders) {
        if (!wanted({kx::platform::dosNameFromHost(entry.name()), entry.attributes}))
            return;
    }
}

// ---------------------------------------------------------------------------------
// Nodes

QString TDirTree::pathOf(const QTreeWidgetItem *node)
{
    // Placeholders have no PathRole data, so they give an empty path, which the loading methods
    // use to skip them.
    return node ? node->data(0, PathRole).toString() : QString();
}

bool TDirTree::isLoaded(const QTreeWidgetItem *node)
{
    return node && node->data(0, LoadedRole).toBool();
}

QTreeWidgetItem *TDirTree::addNode(QTreeWidgetItem *parent, const QString &path, const QString &caption,
                                   const QIcon &icon)
{
    auto *node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    node->setText(0, caption);
    node->setData(0, PathRole, path);
    // Starts unread, so the first LoadChildren on this node reads it.
    node->setData(0, LoadedRole, false);
    node->setIcon(0, icon);
    // Emitted after the default icon is set, so a handler's icon replaces it.
    emit OnGetIcon(node);
    return node;
}

void TDirTree::addPlaceholder(QTreeWidgetItem *node, const QString &text)
{
    (new QTreeWidgetItem(node))->setText(0, text);
}

void TDirTree::removeChildren(QTreeWidgetItem *node)
{
    // Removes from the last child, depth first, so OnDeleteItem fires for every descendant,
    // placeholders included, before its parent.
    while (node->childCount() > 0) {
        QTreeWidgetItem *child = node->child(node->childCount() - 1);
        removeChildren(child);
        emit OnDeleteItem(child);
        delete child;
    }
}

void TDirTree::removeAllNodes()
{
    while (topLevelItemCount() > 0) {
        QTreeWidgetItem *root = topLevelItem(topLevelItemCount() - 1);
        removeChildren(root);
        emit OnDeleteItem(root);
        delete root;
    }
}

// The exact spelling of the last level wins: with "Dup" and "dup" side by side, "dup"
// finds "dup", whatever the spelling of the levels above it.
QTreeWidgetItem *TDirTree::childWithPath(QTreeWidgetItem *parent, const QString &path) const
{
    const int count = parent ? parent->childCount() : topLevelItemCount();
    // The parent's path length marks where the new last level begins; for roots the whole path is
    // compared.
    const qsizetype levelStart = parent ? pathOf(parent).size() : 0;
    QTreeWidgetItem *otherCase = nullptr;
    for (int n = 0; n < count; ++n) {
        QTreeWidgetItem *node = parent ? parent->child(n) : topLevelItem(n);
        const QString nodePath = pathOf(node);
        const bool sameLevelSpelling = nodePath.size() == path.size()
                                       && QStringView(nodePath).sliced(levelStart) == QStringView(path).sliced(levelStart);
        if (sameLevelSpelling)
            return node;
        if (!otherCase && nodePath.compare(path, Qt::CaseInsensitive) == 0)
            otherCase = node;
    }
    // The first match ignoring case, or null when no child matches at all.
    return otherCase;
}

// ---------------------------------------------------------------------------------
// Reading

void TDirTree::LoadDrives()
{
    m_treeLoaded = false;
    {
        BusyTree busy(this);
        removeAllNodes();
        // Lets pending events other than user input run while updates are off and the tree is
        // empty.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        for (const auto &drive : m_drives.listedDrives()) {
            if (!m_allowNetwork && drive.type == DriveType::Remote)
                continue;
            const QString root = drive.rootDosPath();
            // Roots pass the recycle-bin rule and OnAddDir, but not the attribute filter.
            if (!AcceptFolder(root))
                continue;
            QTreeWidgetItem *node = addNode(nullptr, root, drive.displayName(kx::settings::uiText(kx::settings::UiTextKey::lng_drv_localdisk)),
                                            kx::dialogs::driveIcon(drive.type, drive.floppy));
            const bool mayBeSlow = drive.type == DriveType::Removable || drive.type == DriveType::CdRom
                || drive.type == DriveType::Unknown;
            // Removable, CD and unknown drives get an empty placeholder without touching the
            // medium, and FastLoad does the same for every drive. A probed root with no shown
            // sub-folder gets no child and no expand button.
            if (m_fastLoad || mayBeSlow)
                addPlaceholder(node, QString());
            else
                ProbeChildren(node);
        }
        m_treeLoaded = true;
    }
    if (currentItem())
        scrollToItem(currentItem(), QAbstractItemView::PositionAtTop);
}

void TDirTree::ProbeChildren(QTreeWidgetItem *node)
{
    // Skips placeholders and loaded nodes. Probing does not mark a node loaded, so its "**" child
    // is replaced on the first LoadChildren.
    if (!node || isLoaded(node) || pathOf(node).isEmpty())
        return;
    const QString folder = pathOf(node);
    enumerate(folder, [&](const Candidate &candidate) {
        if (!shows(folder + candidate.name + u'\\', candidate.attributes))
            return true;
        addPlaceholder(node, ProbePlaceholder);
        // Returning false stops the enumeration at the first shown sub-folder.
        return false;
    });
}

void TDirTree::LoadChildren(QTreeWidgetItem *node)
{
    if (!node || isLoaded(node) || pathOf(node).isEmpty())
        return;
    // Drops the placeholder and emits OnDeleteItem for it.
    removeChildren(node);
    // Marked loaded before reading, so a folder that cannot be read stays loaded and childless and
    // is not read again.
    node->setData(0, LoadedRole, true);
    const QString folder = pathOf(node);
    QStringList names;
    enumerate(folder, [&](const Candidate &candidate) {
        if (shows(folder + candidate.name + u'\\', candidate.attributes))
            names.append(candidate.name);
        return true;
    });
    // Sorted ignoring case, so "apps" comes before "Bin".
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString &name : std::as_const(names))
        addNode(node, folder + name + u'\\', name, kx::dialogs::folderIcon());
}

void TDirTree::CanExpand(QTreeWidgetItem *node)
{
    if (pathOf(node).isEmpty())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    LoadChildren(node);
    // Each new child gets an expand button only when it has a sub-folder that would be shown.
    for (int n = 0; n < node->childCount(); ++n)
        ProbeChildren(node->child(n));
    QGuiApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------------------------
// Directory

const kx::platform::Drive *TDirTree::driveOf(const QString &path) const
{
    return path.isEmpty() ? nullptr : m_drives.drive(path[0]);
}

bool TDirTree::folderExists(const QString &path) const
{
    if (!isAbsoluteDosPath(path))
        return false;
    return kx::platform::DosPathResolver(m_drives).toHostFolder(path).has_value();
}

QString TDirTree::currentDriveRoot() const
{
    const auto current = kx::platform::DosPathResolver(m_drives).toDos(QDir::currentPath());
    // Falls back to drive C when the current directory has no DOS form.
    const QChar letter = current && !current->isEmpty() ? current->at(0) : QChar(u'C');
    return QString(letter) + QStringLiteral(":\\");
}

QString TDirTree::GetDirectory() const
{
    const QTreeWidgetItem *node = currentItem();
    // The current item must also be selected, and a placeholder never counts.
    if (!node || !node->isSelected() || pathOf(node).isEmpty())
        return NothingSelected;
    return pathOf(node);
}

void TDirTree::SetDirectory(QString path)
{
    if (path == NothingSelected)
        return;
    // Loads on demand so a path given before the first show can still be walked.
    if (!m_treeLoaded && m_readOnStart)
        LoadDrives();
    if (path.isEmpty()) {
        setCurrentItem(nullptr);
        return;
    }
    // "C:\Temp" becomes "C:\Temp\", matching node paths.
    if (!path.endsWith(u'\\'))
        path += u'\\';
    if (!folderExists(path))
        path = currentDriveRoot();
    if (!m_allowNetwork) {
        const auto *drive = driveOf(path);
        if (drive && drive->type == DriveType::Remote)
            path = m_windowsFolder;
    }

    QTreeWidgetItem *found = nullptr;
    {
        BusyTree busy(this);
        // For "C:\Temp\Sub\" the prefixes are "C:\", "C:\Temp\" and "C:\Temp\Sub\". Each level is
        // loaded so the next one's node exists.
        for (qsizetype end = path.indexOf(u'\\'); end >= 0; end = path.indexOf(u'\\', end + 1)) {
            QTreeWidgetItem *level = childWithPath(found, path.left(end + 1));
            if (!level)
                return;
            found = level;
            // The final node is loaded too, so its sub-folders are read before it is selected.
            LoadChildren(found);
        }
        if (!found)
            return;
        for (QTreeWidgetItem *ancestor = found->parent(); ancestor; ancestor = ancestor->parent())
            ancestor->setExpanded(true);
        setCurrentItem(found);
    }
    // Scrolls after BusyTree has turned drawing back on.
    scrollToItem(found, QAbstractItemView::PositionAtTop);
}

void TDirTree::Change(QTreeWidgetItem *node)
{
    if (!m_treeLoaded || !node)
        return;
    const QString path = pathOf(node);
    const int index = path.isEmpty() ? -1 : letterIndex(path[0]);
    // Remembers the folder per drive letter for ReloadTree; placeholder paths are empty and
    // ignored.
    if (index >= 0)
        m_lastFolderByDrive[index] = path;
}

void TDirTree::ReloadTree()
{
    if (!m_treeLoaded)
        return;
    const QString selected = GetDirectory();
    LoadDrives();
    SetDirectory(selected);
    // If the old folder is no longer shown, its drive root is tried next, e.g. "C:\" from
    // "C:\Temp\".
    if (topLevelItemCount() > 0 && GetDirectory() == NothingSelected && selected != NothingSelected)
        SetDirectory(selected.left(3));
    if (topLevelItemCount() == 0 || GetDirectory() != NothingSelected)
        return;
    int rootIndex = 0;
    auto unread = [this](int index) {
        QTreeWidgetItem *firstChild = topLevelItem(index)->child(0);
        return firstChild && !isLoaded(firstChild);
    };
    // Skips roots whose first child exists but is unread, stopping at the last root.
    while (unread(rootIndex) && rootIndex + 1 < topLevelItemCount())
        ++rootIndex;
    QTreeWidgetItem *root = topLevelItem(rootIndex);
    // A root whose path does not start with a letter uses slot 0, drive A.
    const QString last = m_lastFolderByDrive[std::max(0, letterIndex(pathOf(root)[0]))];
    SetDirectory(last);
    // When the walk does not reach the remembered folder (compared ignoring case), the root itself
    // is selected and recorded through Change.
    if (GetDirectory().compare(last, Qt::CaseInsensitive) != 0) {
        setCurrentItem(root);
        Change(root);
    }
}
