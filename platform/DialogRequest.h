#pragma once
// A modal dialog the program wants to run (a save-file dialog, a window of its own),
// and what the dialog answered. Going through the message-box facade lets tests
// answer it without a real window.

#include <QString>

class QObject;

namespace kx::platform {

struct DialogRequest
{
    // The dialog's objectName ("SaveZIP", ...), so a scripted answer can tell
    // dialogs apart.
    QString name;
    QString title;
    // The dialog object itself (may be null): a test may look at or fill it in.
    QObject *dialog = nullptr;
};

struct DialogAnswer
{
    bool accepted = false;
    // The dialog's main result when it has one (the chosen file name, ...).
    QString value;
};

} // namespace kx::platform
