/*
 * Each showMessage() or runDialog() call records its request, then takes the front of its own
 * queue; buttons and dialog scripts are kept in separate queues, so only the order within each
 * kind matters.
 */
#include "ScriptedAnswerer.h"

#include "MessageBoxes.h"

namespace kx::platform {

ScriptedAnswerer::ScriptedAnswerer() : m_previous(MessageBoxes::install(this)) {}

ScriptedAnswerer::~ScriptedAnswerer()
{
    // Restores the earlier presenter only if nothing else was installed since, so a later
    // presenter is not displaced.
    if (MessageBoxes::installed() == this)
        MessageBoxes::install(m_previous);
}

void ScriptedAnswerer::queueButton(DialogButton button)
{
    m_buttons.enqueue(button);
}

void ScriptedAnswerer::queueDialog(const DialogAnswer &answer)
{
    m_dialogScripts.enqueue([answer](const DialogRequest &) { return answer; });
}

void ScriptedAnswerer::queueDialog(const DialogScript &script)
{
    m_dialogScripts.enqueue(script);
}

void ScriptedAnswerer::clear()
{
    m_buttons.clear();
    m_dialogScripts.clear();
    m_messages.clear();
    m_dialogs.clear();
}

DialogButton ScriptedAnswerer::showMessage(const MessageRequest &request)
{
    m_messages.append(request);
    return m_buttons.isEmpty() ? request.effectiveDefault() : m_buttons.dequeue();
}

DialogAnswer ScriptedAnswerer::runDialog(const DialogRequest &request,
                                         const std::function<DialogAnswer()> &)
{
    DialogRequest recorded = request;
    // The recorded copy keeps no dialog pointer; the script still receives the original request.
    recorded.dialog = nullptr;
    m_dialogs.append(recorded);
    if (m_dialogScripts.isEmpty())
        return DialogAnswer();
    const DialogScript script = m_dialogScripts.dequeue();
    // A queued empty function counts as cancelled, and showDialog is never called, so no window
    // opens.
    return script ? script(request) : DialogAnswer();
}

} // namespace kx::platform
