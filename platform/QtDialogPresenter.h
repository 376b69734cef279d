#pragma once
// Shows the program's message boxes as real QMessageBox windows and runs its modal
// dialogs as they are. The program installs it at start (installQtDialogPresenter).

#include "DialogPresenter.h"

namespace kx::platform {

class QtDialogPresenter : public DialogPresenter
{
public:
    DialogButton showMessage(const MessageRequest &request) override;
    DialogAnswer runDialog(const DialogRequest &request,
                           const std::function<DialogAnswer()> &showDialog) override;
};

// Installs one process-wide QtDialogPresenter in the message-box facade.
void installQtDialogPresenter();

} // namespace kx::platform
