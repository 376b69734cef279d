/*
 * Opens the file with openat below a SafeParent folder descriptor. It checks with fstat that the
 * file is regular, then wraps the descriptor in a stdio stream that the caller must close.
 */
#include "ZipSourceFile.h"

#include "HostNames.h"
#include "SafeParent.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::deletion {

FILE *openRegularFileForReading(const QString &hostPath)
{
    const auto parent = kx::platform::SafeParent::open(kx::platform::encodeHostName(hostPath));
    if (!parent.isOpen())
        return nullptr;
    // Non-blocking, so that opening a pipe cannot hang; regular files ignore the flag.
    const int fd = openat(parent.fd(), parent.name().constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    // The type is read from the open descriptor, so it describes the very file that will be read.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return nullptr;
    }
    // Blocking reads are restored before the stream is made.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE *file = fdopen(fd, "rb");
    if (!file)
        close(fd);
    return file;
}

} // namespace kx::deletion
