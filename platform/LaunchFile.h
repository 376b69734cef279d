#pragma once
// The shell's "default action" on a file: web addresses (http, https, ftp, mailto)
// and documents open with the desktop's default application, programs start
// detached with their parameters split as a command line is, but never handed to a
// shell. The Windows maintenance programs start their Linux counterparts when one is
// installed ("regedit.exe" → "wine regedit", "msconfig.exe" → "wine winecfg",
// "Scandskw.exe" → "gnome-disks") and do nothing otherwise, without a message.

#include "LaunchPlan.h"

#include <QString>

namespace kx::platform {

// How a started program's window should appear (the Windows show commands); the
// desktop decides on Linux, so this is a wish at most.
enum class ShowCommand { Hide = 0, Normal = 1, Minimized = 2, Maximized = 3 };

// Decides what launchFile() would do, without starting anything.
LaunchPlan planLaunch(const QString &file, const QString &parameters, const QString &workingFolder);

// True when something was started or handed to the desktop.
bool launchFile(const QString &file, const QString &parameters, const QString &workingFolder,
                ShowCommand showCommand = ShowCommand::Normal);

} // namespace kx::platform
