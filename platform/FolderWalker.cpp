/*
 * Walks a folder tree depth first without recursion. A stack of levels each holds an open folder,
 * its listing, the length of its path and the index of the next sub-folder to enter. One path
 * buffer is cut back to a level's length and extended with each child's raw name. A level's handle
 * is closed when its sub-folders run out.
 */
#include "FolderWalker.h"

#include "HostNames.h"

#include <vector>

namespace kx::platform {

namespace {

struct Level
{
    FolderHandle folder;
    FolderListing listing;
    qsizetype pathLength = 0;
    std::size_t nextSubFolder = 0;
};

void appendName(QByteArray &path, const QByteArray &name)
{
    if (!path.endsWith('/'))
        path += '/';
    path += name;
}

} // namespace

bool FolderWalker::walk(const QString &rootHostPath, const NameMatcher &matcher, const Visitor &visitor)
{
    QByteArray path = encodeHostName(rootHostPath);
    // Trailing slashes are chopped but "/" is kept: "/home//" becomes "/home", and "/" stays "/".
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    if (m_reader.trashFolders().holds(path))
        return false;
    FolderHandle root = FolderHandle::openRootBytes(path);
    if (!root.isOpen())
        return false;

    // Levels are kept when the walk climbs back, so their listings keep their capacity.
    std::vector<Level> levels(1);
    std::size_t depth = 0;
    levels[0].folder = std::move(root);
    levels[0].pathLength = path.size();
    // The read result is not checked: the visitor gets whatever the listing holds, even after a
    // failed read.
    m_reader.read(levels[0].folder, matcher, levels[0].listing);
    if (!visitor(path, levels[0].listing))
        return false;

    for (;;) {
        Level &level = levels[depth];
        if (level.nextSubFolder >= level.listing.subFolders.size()) {
            level.folder = FolderHandle();
            if (depth == 0)
                return true;
            --depth;
            continue;
        }
        const FolderEntry &subFolder = level.listing.subFolders[level.nextSubFolder++];
        FolderHandle child = level.folder.openChild(subFolder);
        // A sub-folder that fails to open is passed over; nextSubFolder has already moved past it.
        if (!child.isOpen())
            continue;
        path.truncate(level.pathLength);
        appendName(path, subFolder.rawName);
        if (levels.size() == depth + 1)
            levels.emplace_back();
        Level &next = levels[++depth];
        next.folder = std::move(child);
        next.pathLength = path.size();
        next.nextSubFolder = 0;
        m_reader.read(next.folder, matcher, next.listing);
        if (!visitor(path, next.listing))
            return false;
    }
}

} // namespace kx::platform
