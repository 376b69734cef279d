#pragma once
// One line of /proc/self/mountinfo.

#include <QString>

namespace kx::platform {

struct MountEntry
{
    int id = 0;
    int parentId = 0;
    unsigned major = 0;
    unsigned minor = 0;
    QString root;        // the folder of the file system that is mounted ("/" for all of it)
    QString mountPoint;  // where it is mounted
    QString fsType;      // "ext4", "fuse.sshfs", ...
    QString source;      // "/dev/sda1", "server:/export", "tmpfs", ...
};

} // namespace kx::platform
