#pragma once
// The window of one message box as the program shows it: icon, title, plain text,
// the buttons asked for with the captions of the program's language, and the default
// button.

#include "MessageRequest.h"

#include <QMessageBox>

namespace kx::platform {

class MessageBoxWindow : public QMessageBox
{
public:
    MessageBoxWindow(const MessageRequest &request, QWidget *parent = nullptr);

    // The button pressed; None when the box was closed without one.
    DialogButton answer() const;
};

} // namespace kx::platform
