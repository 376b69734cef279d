/*
 * Describes one host path as an entry of its folder. The path is encoded to host bytes and
 * stripped of trailing slashes, its folder is opened, and statEntryAt fills the entry for the last
 * name relative to that folder descriptor.
 */
#include "HostFileInfo.h"

#include "EntryStat.h"
#include "HostNames.h"
#include "OwnedDescriptor.h"

#include <fcntl.h>

namespace kx::platform {

std::optional<FolderEntry> describeHostFile(const QString &hostPath, const EntryDetails &details,
                                            const AttributeRules &rules)
{
    QByteArray path = encodeHostName(hostPath);
    // A NUL byte would cut the path short in the C calls, so such a path gives nothing.
    if (path.contains('\0'))
        return std::nullopt;
    // "/a/b/" becomes "/a/b". A lone "/" stays and then has no name, so it gives nothing.
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray name = path.mid(slash + 1);
    if (name.isEmpty() || name == "." || name == "..")
        return std::nullopt;
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    const OwnedDescriptor folderFd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folderFd.isValid())
        return std::nullopt;
    FolderEntry entry;
    if (!statEntryAt(folderFd.get(), name.constData(), rules, details, entry))
        return std::nullopt;
    entry.rawName = name;
    return entry;
}

} // namespace kx::platform
