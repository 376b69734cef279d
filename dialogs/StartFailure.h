#pragma once
// Tells the user in a message box that a page or a program could not be started: the
// desktop gives no other sign of it (a missing xdg-open, a browser that cannot run).

#include <QString>

namespace kx::dialogs {

// Says that the page (a help page, a web address) could not be shown, unless opened.
// Returns opened.
bool reportUnopenedPage(bool opened, const QString &page);

// Says that the program could not be started, unless started. Returns started.
bool reportUnstartedProgram(bool started, const QString &program);

} // namespace kx::dialogs
