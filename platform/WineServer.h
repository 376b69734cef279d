#pragma once
// Tells whether a wineserver runs for a Wine prefix. A running server holds the
// prefix's registry in memory and rewrites the hive files from it, so edits made to
// the files meanwhile would be lost.
//
// The server's folder is named "server-<device hex>-<inode hex>" after the prefix
// folder and lies under /tmp/.wine-<uid>/, /run/user/<uid>/wine/ or
// ${TMPDIR:-/tmp}/<contents of the prefix's "wineserver" file>/. A running server holds
// a POSIX write lock on byte 0 of the "lock" file in it; a leftover "lock" proves
// nothing. Where the file system has no locks, the "socket" file stands for the lock.
// As a last resort, a process named wineserver* whose working folder is that server
// folder counts as running. Nothing is created by the check.

#include <QString>
#include <QStringList>

#include <optional>

namespace kx::platform {

struct WineServerInfo
{
    QString serverFolder; // the server-<dev>-<ino> folder found
    qint64 pid = 0;       // the server's process id when known, else 0
};

class WineServer
{
public:
    // The running server of the prefix, or nullopt when none runs (or the prefix folder
    // does not exist).
    static std::optional<WineServerInfo> find(const QString &prefixFolder);

    // Every folder where a server of the prefix may keep its lock, existing or not.
    static QStringList candidateFolders(const QString &prefixFolder);

    // "server-<dev>-<ino>" for the prefix folder; empty when it cannot be examined.
    static QString serverFolderName(const QString &prefixFolder);

    // The sentence given when a write is refused because of the server.
    static QString refusalText(const QString &prefixFolder, const WineServerInfo &server);
};

} // namespace kx::platform
