#pragma once
// Answers the program's message boxes while nobody watches (the deletion of "-autodel"):
// each box is written to standard error and answered with its default button, so an
// unattended run never waits for a click. Dialogs still go to the presenter it
// replaced. It installs itself while it lives, and only when `active` holds.

#include "DialogPresenter.h"

namespace kx::deletion {

class UnattendedMessages : public kx::platform::DialogPresenter
{
public:
    explicit UnattendedMessages(bool active);
    ~UnattendedMessages() override;

    UnattendedMessages(const UnattendedMessages &) = delete;
    UnattendedMessages &operator=(const UnattendedMessages &) = delete;

    kx::platform::DialogButton showMessage(const kx::platform::MessageRequest &request) override;
    kx::platform::DialogAnswer runDialog(const kx::platform::DialogRequest &request,
                                         const std::function<kx::platform::DialogAnswer()> &showDialog) override;

private:
    bool m_active = false;
    kx::platform::DialogPresenter *m_previous = nullptr;
};

} // namespace kx::deletion
