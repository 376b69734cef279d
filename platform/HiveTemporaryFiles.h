#pragma once
// The temporary files of an atomic replace (AtomicFileWriter): ".NAME.tmp-PID-N" beside the
// file NAME, made by process PID. A save that was cut short (the process killed, the
// machine off) leaves its temporary behind; the next save of the same file removes the
// ones whose process no longer runs, so they do not pile up beside the settings.

#include <QByteArray>

#include <optional>
#include <sys/types.h>

namespace kx::platform {

class HiveTemporaryFiles
{
public:
    // The temporary file name (host bytes, same folder) for target, process pid, attempt n.
    static QByteArray name(const QByteArray &target, pid_t pid, unsigned n);

    // The process that made entryName, when it is one of targetName's temporaries
    // (both plain file names, without folder); nothing for any other name.
    static std::optional<pid_t> ownerOf(const QByteArray &targetName, const QByteArray &entryName);

    // Removes the temporaries of target (host bytes) whose process no longer exists.
    // Only regular files of exactly that pattern go; the folder is read through its own
    // handle and nothing is followed through a symlink. Returns how many were removed.
    static int removeStale(const QByteArray &target);
};

} // namespace kx::platform
