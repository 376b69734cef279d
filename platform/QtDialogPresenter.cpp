/*
 * Shows a message as a modal MessageBoxWindow over the active window and returns its answer.
 * installQtDialogPresenter registers one static presenter that lives until the process ends.
 */
#include "QtDialogPresenter.h"

#include "MessageBoxWindow.h"
#include "MessageBoxes.h"

#include <QApplication>

namespace kx::platform {

DialogButton QtDialogPresenter::showMessage(const MessageRequest &request)
{
    MessageBoxWindow box(request, QApplication::activeWindow());
    box.exec();
    return box.answer();
}

DialogAnswer QtDialogPresenter::runDialog(const DialogRequest &,
                                          const std::function<DialogAnswer()> &showDialog)
{
    // An empty function gives a default-constructed answer.
    return showDialog ? showDialog() : DialogAnswer();
}

void installQtDialogPresenter()
{
    static QtDialogPresenter presenter;
    MessageBoxes::install(&presenter);
}

} // namespace kx::platform
