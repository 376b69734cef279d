#pragma once
// A plain depth-first walk built on FolderReader: each folder is read once and handed
// to a visitor before its sub-folders are entered, in the order the visitor leaves
// them in the listing (it may drop or reorder sub-folders). The walk stays on the
// starting folder's file system, never passes through a symlinked folder and never
// enters a trash folder (those of the reader's TrashFolders). Scans that need another
// order build their own on FolderHandle and FolderReader.

#include "FolderReader.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace kx::platform {

class FolderWalker
{
public:
    // hostFolder: the folder's host path in bytes, without a trailing "/" (except for
    // "/" itself). Returns false to end the whole walk.
    using Visitor = std::function<bool(const QByteArray &hostFolder, FolderListing &listing)>;

    explicit FolderWalker(FolderReader &reader) : m_reader(reader) {}

    // True when the walk ran to its end; false when the starting folder could not be
    // opened (or lies in a trash folder) or the visitor ended it. Folders that cannot be read are passed over.
    bool walk(const QString &rootHostPath, const NameMatcher &matcher, const Visitor &visitor);

private:
    FolderReader &m_reader;
};

} // namespace kx::platform
