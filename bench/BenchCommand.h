#pragma once
// One sub-command of kestrix-bench: takes its own arguments (after the command name),
// prints to stdout, returns the process exit code.

#include <QStringList>

namespace kx::bench {

using BenchCommand = int (*)(const QStringList &arguments);

int walkCommand(const QStringList &arguments);   // walk FOLDER [--masks normal|LIST]
int hiveCommand(const QStringList &arguments);   // hive IN OUT
int screenshotCommand(const QStringList &arguments); // screenshot FILE [tmp|dup|reg]
int fileListCommand(const QStringList &arguments); // filelist N
int junkCommand(const QStringList &arguments);     // junk [--drives L] [--mask M] [--filter F] [--print FILE]
int dupCommand(const QStringList &arguments);      // dup [--drives L] [--find M] [--in R] [--skip S]
int regCommand(const QStringList &arguments);      // reg [--deep] [--clean-all]
int regRestoreCommand(const QStringList &arguments); // reg-restore FILE [--overwrite]
int propertiesCommand(const QStringList &arguments); // properties PATH
int sysinfoCommand(const QStringList &arguments);    // sysinfo
int dialogShotCommand(const QStringList &arguments);  // dialogshot FILE about|credits|info|...
int errorReportCommand(const QStringList &arguments); // error-report --error T --email A --comment C

} // namespace kx::bench
