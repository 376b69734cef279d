/*
 * Installs itself as the MessageBoxes presenter for its lifetime, but only when active. While
 * installed, it prints each message to standard error and answers it with the message's default
 * button. Dialogs go on to the presenter it replaced.
 */
#include "UnattendedMessages.h"

#include "MessageBoxes.h"

#include <QTextStream>

#include <cstdio>

namespace kx::deletion {

using kx::platform::DialogAnswer;
using kx::platform::DialogButton;
using kx::platform::DialogRequest;
using kx::platform::MessageBoxes;
using kx::platform::MessageRequest;

UnattendedMessages::UnattendedMessages(bool active) : m_active(active)
{
    if (m_active)
        m_previous = MessageBoxes::install(this);
}

UnattendedMessages::~UnattendedMessages()
{
    // The previous presenter is put back only if this object is still the installed one, so a
    // presenter installed later is not overwritten.
    if (m_active && MessageBoxes::installed() == this)
        MessageBoxes::install(m_previous);
}

DialogButton UnattendedMessages::showMessage(const MessageRequest &request)
{
    QTextStream(stderr) << request.title << ": " << request.text << '\n';
    return request.effectiveDefault();
}

DialogAnswer UnattendedMessages::runDialog(const DialogRequest &request,
                                           const std::function<DialogAnswer()> &showDialog)
{
    // As the facade does with no presenter at all: a dialog nobody can answer is cancelled.
    return m_previous ? m_previous->runDialog(request, showDialog) : DialogAnswer();
}

} // namespace kx::deletion
