/*
 * Deletes one file through a SafeParent, which opens the parent folder and keeps the final name.
 * Every later step uses that folder descriptor and name instead of resolving the whole path again.
 * The entry is examined with fstatat without following a link, refused when it is a folder or
 * read-only by the program's rule, and then unlinked.
 */
#include "PlainDelete.h"

#include "PlatformTexts.h"
#include "HostNames.h"
#include "ReadOnlyRule.h"
#include "SafeParent.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::platform {

FileOperationResult deleteFilePlain(const QString &hostPath)
{
    const SafeParent parent = SafeParent::open(encodeHostName(hostPath));
    if (!parent.isOpen())
        return FileOperationResult::failure(hostPath, parent.errorCode(), parent.errorText());

    struct stat info;
    if (::fstatat(parent.fd(), parent.name().constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return FileOperationResult::failure(hostPath, errno);
    if (S_ISDIR(info.st_mode))
        return FileOperationResult::failure(hostPath, EISDIR, platformText(PlatformText::IsAFolder));
    if (isReadOnlyByRule(parent.fd(), parent.name(), info))
        return FileOperationResult::failure(hostPath, EACCES, platformText(PlatformText::ReadOnlyFile));

    // Without AT_REMOVEDIR, unlinkat cannot remove a folder even if one took the
    // file's place since the check above.
    if (::unlinkat(parent.fd(), parent.name().constData(), 0) != 0)
        return FileOperationResult::failure(hostPath, errno);
    return FileOperationResult::success(hostPath);
}

} // namespace kx::platform
