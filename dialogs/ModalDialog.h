#pragma once
// Runs one of the program's own windows modally through the dialog facade, so that
// tests and unattended runs answer in place of a user.

#include "MessageBoxes.h"

#include <QDialog>

namespace kx::dialogs {

// True means the dialog was accepted.
inline bool runModal(QDialog &dialog)
{
    return platform::MessageBoxes::runDialog(
               {dialog.objectName(), dialog.windowTitle(), &dialog},
               [&dialog] { return platform::DialogAnswer{dialog.exec() == QDialog::Accepted, {}}; })
        .accepted;
}

} // namespace kx::dialogs
