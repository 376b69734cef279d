#pragma once
// The directory tree's folder rules, without widgets: which folders the attribute
// choice (DirType) shows, and which lie below a recycle folder or a trash folder.

#include <QFlags>
#include <QString>

namespace kx::dialogs {

// The folder attributes a tree shows. dtAll shows every folder; dtReadOnly is
// accepted but decides nothing (a folder's read-only bit says little on Linux).
enum TDirAttr {
    dtReadOnly = 0x01,
    dtHidden = 0x02,
    dtSystem = 0x04,
    dtArchive = 0x08,
    dtNormal = 0x10,
    dtAll = 0x20,
};
Q_DECLARE_FLAGS(TDirType, TDirAttr)
Q_DECLARE_OPERATORS_FOR_FLAGS(TDirType)

// True when a folder with these attribute bits is shown under dirType.
bool attributeFilter(TDirType dirType, quint32 attributes);

// True when dosPath ("C:\RECYCLED\X\", trailing "\") lies strictly below a recycle
// folder ("recycled"), a trash folder (".Trash", ".Trash-1000") or the home trash
// (homeTrash, a DOS folder with trailing "\", may be empty). The folder itself is not
// below it.
bool liesBelowRecycleBin(const QString &dosPath, const QString &homeTrash);

} // namespace kx::dialogs
