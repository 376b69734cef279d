/*
 * Opens a trash folder with its files/ and info/ subfolders as descriptors and moves files into it
 * with *at() calls. openHome() and openAtTop() return a TrashFolder that is either open or holds
 * an errno and message set by fail() or failToUse(); openParts() is the last step of both and
 * clears any error left by an earlier attempt. moveIn() reserves a name by creating the .trashinfo
 * file exclusively, writes the original path and date, then renames the file into files/ without
 * replacing anything, trying numbered names while one is taken.
 */
#include "TrashFolder.h"

#include "PlatformTexts.h"
#include "HostNames.h"
#include "SafeParent.h"
#include "TrashInfo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::platform {

namespace {

constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// Numbered names run from "name.2" to "name.10000"; the widest suffix, ".10000", is the six bytes
// kept free in kMaxBaseLength.
constexpr int kMaxNameAttempts = 10000;
// A trash name plus ".NNNNN" and ".trashinfo" must still fit in one file name.
constexpr qsizetype kMaxBaseLength = 255 - 6 - 10;

// Opens (creating it 0700 when missing) the folder `name` in parentFd, never
// through a symlink. requireOwner: a folder that belongs to somebody else is refused.
OwnedDescriptor openOwnFolder(int parentFd, const char *name, bool requireOwner, uid_t uid, int &error)
{
    // EEXIST is accepted so an existing folder is reused; its owner is then checked on the opened
    // descriptor, not by path.
    if (::mkdirat(parentFd, name, 0700) != 0 && errno != EEXIST) {
        error = errno;
        return OwnedDescriptor();
    }
    OwnedDescriptor folder(::openat(parentFd, name, kFolderFlags));
    if (!folder.isValid()) {
        error = errno;
        return folder;
    }
    struct stat info;
    if (::fstat(folder.get(), &info) != 0) {
        error = errno;
        return OwnedDescriptor();
    }
    if (requireOwner && info.st_uid != uid) {
        error = EPERM;
        return OwnedDescriptor();
    }
    return folder;
}

// Creates every missing folder of path (0700), following symlinks.
void makeFolders(const QByteArray &path)
{
    // Each prefix up to a slash is created in turn, e.g. "/a/b/c" tries "/a", "/a/b", then
    // "/a/b/c"; mkdir results are ignored, and the open that follows reports a folder that is
    // still missing.
    for (qsizetype slash = path.indexOf('/', 1); slash > 0; slash = path.indexOf('/', slash + 1))
        ::mkdir(path.left(slash).constData(), 0700);
    ::mkdir(path.constData(), 0700);
}

QByteArray childPath(const QByteArray &folder, const QByteArray &name)
{
    return folder == "/" ? '/' + name : folder + '/' + name;
}

// The file's name shortened, at a character boundary, so its trash names fit.
QByteArray trashBaseName(const QByteArray &name)
{
    if (name.size() <= kMaxBaseLength)
        return name;
    qsizetype cut = kMaxBaseLength;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) so no character is split: for a 300-byte
    // name whose byte 239 continues a character, the cut moves back to that character's first
    // byte, which is left out.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.left(cut);
}

// True when all of data was written.
bool writeAll(int fd, const QByteArray &data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(fd, data.constData() + done, data.size() - done);
        // An interrupted write is retried; a write of zero bytes counts as failure so the loop
        // cannot spin.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// rename() that never replaces an existing entry; falls back to a plain rename on
// file systems without RENAME_NOREPLACE (the caller has checked the target is free).
int renameNoReplace(int fromFd, const char *from, int toFd, const char *to)
{
    const int result = ::renameat2(fromFd, from, toFd, to, RENAME_NOREPLACE);
    // EINVAL or ENOSYS means the flag or the call is not supported, so the plain rename runs
    // instead.
    if (result != 0 && (errno == EINVAL || errno == ENOSYS))
        return ::renameat(fromFd, from, toFd, to);
    return result;
}

} // namespace

TrashFolder TrashFolder::openHome(const QByteArray &trashPath)
{
    TrashFolder trash;
    trash.m_path = trashPath;
    if (!trashPath.startsWith('/')) {
        trash.fail(EINVAL, platformText(PlatformText::TrashNotAbsolute));
        return trash;
    }
    // Missing folders are made first so the open below can find them.
    makeFolders(trashPath);
    OwnedDescriptor folder(::open(trashPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isValid()) {
        trash.failToUse(errno);
        return trash;
    }
    trash.openParts(folder.get(), false, 0);
    return trash;
}

TrashFolder TrashFolder::openAtTop(const QByteArray &topFolderPath, uid_t uid, const MountIdentity &expected)
{
    TrashFolder trash;
    const SafeParent top = SafeParent::openFolder(topFolderPath);
    if (!top.isOpen()) {
        trash.fail(top.errorCode(), top.errorText());
        return trash;
    }
    // The folder reached by path must still be on the file system given by expected, else the
    // trash fails with EXDEV.
    if (expected.valid && !MountIdentity::ofDescriptor(top.fd()).sameAs(expected)) {
        trash.fail(EXDEV, platformText(PlatformText::TopFolderElsewhere));
        return trash;
    }
    trash.m_topFolder = top.folderPath();
    const QByteArray uidName = QByteArray::number(uid);
    int error = 0;

    OwnedDescriptor shared(::openat(top.fd(), ".Trash", kFolderFlags));
    struct stat sharedInfo;
    // The shared .Trash is used only when it is a real folder with the sticky bit; any failure
    // here falls through to .Trash-$uid.
    if (shared.isValid() && ::fstat(shared.get(), &sharedInfo) == 0 && (sharedInfo.st_mode & S_ISVTX)) {
        // m_path is set before each attempt so failToUse() names the folder that was tried.
        trash.m_path = childPath(trash.m_topFolder, ".Trash/" + uidName);
        OwnedDescriptor own = openOwnFolder(shared.get(), uidName.constData(), true, uid, error);
        if (own.isValid() && trash.openParts(own.get(), true, uid))
            return trash;
    }

    const QByteArray name = ".Trash-" + uidName;
    trash.m_path = childPath(trash.m_topFolder, name);
    OwnedDescriptor own = openOwnFolder(top.fd(), name.constData(), true, uid, error);
    if (!own.isValid()) {
        trash.failToUse(error);
        return trash;
    }
    trash.openParts(own.get(), true, uid);
    return trash;
}

bool TrashFolder::openParts(int trashFd, bool requireOwner, uid_t uid)
{
    int error = 0;
    m_files = openOwnFolder(trashFd, "files", requireOwner, uid, error);
    // info/ is opened only after files/ succeeds, so error holds the errno of the first folder
    // that failed.
    if (m_files.isValid())
        m_info = openOwnFolder(trashFd, "info", requireOwner, uid, error);
    if (!isOpen()) {
        failToUse(error);
        return false;
    }
    // Clears an error left by a failed shared .Trash attempt when the .Trash-$uid fallback
    // succeeds.
    m_errorCode = 0;
    m_errorText.clear();
    return true;
}

void TrashFolder::fail(int errorCode, const QString &text)
{
    m_files.reset();
    m_info.reset();
    m_errorCode = errorCode;
    m_errorText = text.isEmpty() ? QString::fromLocal8Bit(std::strerror(errorCode)) : text;
}

void TrashFolder::failToUse(int errorCode)
{
    fail(errorCode, platformText(PlatformText::CannotUseTrash)
                        .arg(decodeHostName(m_path), QString::fromLocal8Bit(std::strerror(errorCode))));
}

QByteArray TrashFolder::originalPathOf(const SafeParent &parent) const
{
    const QByteArray entry = parent.entryPath();
    if (m_topFolder.isEmpty())
        return entry;
    const QByteArray prefix = m_topFolder == "/" ? QByteArray("/") : m_topFolder + '/';
    // Top trashes store the path relative to the top folder: with top "/mnt/usb",
    // "/mnt/usb/docs/a.txt" becomes "docs/a.txt"; with top "/", "/etc/x" becomes "etc/x".
    return entry.startsWith(prefix) ? entry.mid(prefix.size()) : entry;
}

FileOperationResult TrashFolder::moveIn(const SafeParent &parent, const QString &hostPath,
                                        const QDateTime &deletionDate, QByteArray *trashName) const
{
    if (!isOpen())
        return FileOperationResult::failure(hostPath, m_errorCode, m_errorText);
    const char *name = parent.name().constData();
    struct stat info;
    // AT_SYMLINK_NOFOLLOW makes a symbolic link be trashed as the link itself, not its target.
    if (::fstatat(parent.fd(), name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return FileOperationResult::failure(hostPath, errno);
    if (S_ISDIR(info.st_mode))
        return FileOperationResult::failure(hostPath, EISDIR, platformText(PlatformText::IsAFolder));

    const QByteArray contents = TrashInfo(originalPathOf(parent), deletionDate).contents();
    const QByteArray base = trashBaseName(parent.name());
    for (int attempt = 1; attempt <= kMaxNameAttempts; ++attempt) {
        // Attempt 1 uses the base name, later ones append the number: "a.txt", then "a.txt.2",
        // "a.txt.3".
        const QByteArray candidate = attempt == 1 ? base : base + '.' + QByteArray::number(attempt);
        const QByteArray infoName = candidate + ".trashinfo";
        // O_EXCL makes creating the .trashinfo file the step that reserves the name, so two runs
        // cannot both take it.
        OwnedDescriptor infoFile(::openat(m_info.get(), infoName.constData(),
                                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!infoFile.isValid()) {
            if (errno == EEXIST)
                continue;
            return FileOperationResult::failure(hostPath, errno);
        }
        const auto dropInfo = [&] { ::unlinkat(m_info.get(), infoName.constData(), 0); };

        struct stat taken;
        if (::fstatat(m_files.get(), candidate.constData(), &taken, AT_SYMLINK_NOFOLLOW) == 0) {
            dropInfo(); // a trashed file without its info already has this name
            continue;
        }
        if (!writeAll(infoFile.get(), contents)) {
            // EIO is reported when errno is 0.
            const int error = errno ? errno : EIO;
            dropInfo();
            return FileOperationResult::failure(hostPath, error);
        }
        infoFile.reset();

        if (renameNoReplace(parent.fd(), name, m_files.get(), candidate.constData()) != 0) {
            const int error = errno;
            dropInfo();
            // The name was taken between the check and the rename: the info file is already
            // removed and the next number is tried.
            if (error == EEXIST)
                continue;
            return FileOperationResult::failure(hostPath, error);
        }
        // A folder may have taken the file's place since the check: put it back.
        if (::fstatat(m_files.get(), candidate.constData(), &taken, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISDIR(taken.st_mode)) {
            // The info file is removed only if the folder went back; if it stayed in files/, its
            // .trashinfo stays beside it.
            if (renameNoReplace(m_files.get(), candidate.constData(), parent.fd(), name) == 0)
                dropInfo();
            return FileOperationResult::failure(hostPath, EISDIR, platformText(PlatformText::IsAFolder));
        }
        if (trashName)
            *trashName = candidate;
        return FileOperationResult::success(hostPath);
    }
    // Reached once all 10000 names were taken, by info files or by files without info.
    return FileOperationResult::failure(hostPath, EEXIST, platformText(PlatformText::NoFreeTrashName));
}

} // namespace kx::platform
