#pragma once
// The shell's "default action" on a file: web addresses (http and https only) and
// documents open with the desktop's default application, programs start detached
// with their parameters split as a command line is, but never handed to a shell. A
// bare program name is looked up in the working folder, else in the absolute folders
// of PATH, never in the current folder. The Windows maintenance programs start the
// counterparts MaintenancePrograms names when one is installed and do nothing
// otherwise, without a message.

#include "LaunchPlan.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace kx::platform {

// How a started program's window should appear (the Windows show commands); the
// desktop decides on Linux, so this is a wish at most.
enum class ShowCommand { Hide = 0, Normal = 1, Minimized = 2, Maximized = 3 };

// Decides what launchFile() would do, without starting anything.
LaunchPlan planLaunch(const QString &file, const QString &parameters, const QString &workingFolder);

// True when something was started or handed to the desktop.
bool launchFile(const QString &file, const QString &parameters, const QString &workingFolder,
                ShowCommand showCommand = ShowCommand::Normal);

// The http or https address that `address` is; nothing for any other text.
std::optional<QUrl> webAddress(const QString &address);

// True when `address` is an http or https address and was handed to the browser.
bool openWebAddress(const QString &address);

} // namespace kx::platform
