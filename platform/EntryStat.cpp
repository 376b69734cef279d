/*
 * Fills a FolderEntry from one statx call made relative to a folder descriptor, without following
 * a final symlink. It then adds the optional details: the stored DOS attributes from an extended
 * attribute and the file system's compression flag. statEntryAt does the stat and then calls
 * addEntryDetails, which relies on entry.mode already being set.
 */
#include "EntryStat.h"

#include "OwnedDescriptor.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>

namespace kx::platform {

namespace {

FileTime fileTime(const struct statx_timestamp &t)
{
    return FileTime{std::int64_t(t.tv_sec), std::int32_t(t.tv_nsec)};
}

// Reads user.DOSATTRIB of `name` in dirFd. The kernel offers no getxattr relative to a
// folder descriptor (before 6.13), and opening the file could block or act on a device;
// the descriptor's /proc link names the open folder itself, so no symlinked folder is
// followed on the way.
std::optional<quint32> readStoredAttributes(int dirFd, const char *name)
{
    char path[64 + 256];
    // A path that does not fit is rejected rather than truncated, since a truncated path would
    // name another file.
    if (std::snprintf(path, sizeof path, "/proc/self/fd/%d/%s", dirFd, name) >= int(sizeof path))
        return std::nullopt;
    char value[128];
    // lgetxattr does not follow a symlink at the final name.
    const ssize_t length = ::lgetxattr(path, kDosAttribName, value, sizeof value);
    // An empty value counts as no stored attributes.
    if (length <= 0) {
        // A value longer than our buffer is Samba's binary record: read it whole.
        if (length < 0 && errno == ERANGE) {
            // A value longer than 4096 bytes still gives nothing.
            QByteArray big(4096, Qt::Uninitialized);
            const ssize_t n = ::lgetxattr(path, kDosAttribName, big.data(), big.size());
            if (n > 0)
                return parseDosAttrib(big.constData(), n);
        }
        return std::nullopt;
    }
    return parseDosAttrib(value, length);
}

bool isCompressed(int dirFd, const char *name)
{
    // O_NOFOLLOW refuses a symlink, O_NONBLOCK keeps a FIFO from waiting for a writer, and
    // O_NOCTTY stops a terminal from becoming the controlling one.
    const OwnedDescriptor fd(::openat(dirFd, name,
                                      O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.isValid())
        return false;
    int flags = 0;
    // Any failure, such as a file system without these flags, reads as not compressed.
    return ::ioctl(fd.get(), FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_COMPR_FL);
}

} // namespace

bool statEntryAt(int dirFd, const char *name, const AttributeRules &rules,
                 const EntryDetails &details, FolderEntry &entry, EntryMount *mount)
{
    struct statx info;
    // The mount id is requested only when the caller asks for it.
    const unsigned mask = STATX_BASIC_STATS | STATX_BTIME | (mount ? STATX_MNT_ID : 0);
    // AT_NO_AUTOMOUNT keeps an automount point from being mounted just by looking at it;
    // AT_SYMLINK_NOFOLLOW reports a symlink itself.
    if (::statx(dirFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | AT_STATX_SYNC_AS_STAT,
                mask, &info) != 0)
        return false;
    entry.mode = info.stx_mode;
    entry.owner = info.stx_uid;
    entry.linkCount = info.stx_nlink;
    entry.size = std::int64_t(info.stx_size);
    entry.device = makedev(info.stx_dev_major, info.stx_dev_minor);
    entry.inode = info.stx_ino;
    entry.modified = fileTime(info.stx_mtime);
    entry.accessed = fileTime(info.stx_atime);
    // Birth time is missing on some file systems; the modification time stands in for it.
    entry.created = (info.stx_mask & STATX_BTIME) ? fileTime(info.stx_btime) : entry.modified;
    // A leading dot is passed to the rules as the hidden hint.
    entry.attributes = rules.attributes(info.stx_mode, info.stx_uid, name[0] == '.');
    if (mount) {
        // The mount id is used only when statx actually filled it; otherwise it is 0 and
        // hasMountId is false.
        mount->hasMountId = (info.stx_mask & STATX_MNT_ID) != 0;
        mount->mountId = mount->hasMountId ? info.stx_mnt_id : 0;
    }
    addEntryDetails(dirFd, name, details, entry);
    return true;
}

void addEntryDetails(int dirFd, const char *name, const EntryDetails &details, FolderEntry &entry)
{
    // Symlinks, devices, FIFOs and sockets are skipped, so no extended attribute is read and
    // nothing is opened for them.
    const bool fileOrFolder = S_ISREG(entry.mode) || S_ISDIR(entry.mode);
    if (!fileOrFolder)
        return;
    if (details.storedAttributes) {
        // The stored value is merged with the computed attributes; an unreadable value leaves the
        // computed attributes unchanged.
        if (const auto stored = readStoredAttributes(dirFd, name))
            entry.attributes = withStoredAttributes(entry.attributes, *stored);
    }
    // Compression only ever adds its flag and never clears one.
    if (details.compressed && isCompressed(dirFd, name))
        entry.attributes |= FileAttribute::Compressed;
}

} // namespace kx::platform
