/*
 * Reads with pread from offset 0 in 64 KiB chunks until a read returns 0, so the descriptor's
 * position is neither used nor moved.
 */
#include "ReadToEnd.h"

#include <cerrno>
#include <unistd.h>

namespace kx::platform {

std::optional<QByteArray> readToEnd(int fd)
{
    QByteArray bytes;
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t count = ::pread(fd, buffer, sizeof buffer, at);
        // A read interrupted by a signal is retried at the same offset.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            return bytes;
        bytes.append(buffer, count);
        at += count;
    }
}

} // namespace kx::platform
