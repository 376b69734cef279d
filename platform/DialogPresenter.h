#pragma once
// Shows message boxes and runs modal dialogs for the message-box facade. The program
// installs one that opens real windows; tests install a scripted answerer.

#include "DialogRequest.h"
#include "MessageRequest.h"

#include <functional>

namespace kx::platform {

class DialogPresenter
{
public:
    virtual ~DialogPresenter() = default;

    // Returns the button pressed (None when the box was closed without one).
    virtual DialogButton showMessage(const MessageRequest &request) = 0;
    // showDialog runs the real dialog modally and returns its answer; a presenter
    // may call it or answer by itself.
    virtual DialogAnswer runDialog(const DialogRequest &request,
                                   const std::function<DialogAnswer()> &showDialog) = 0;
};

} // namespace kx::platform
