#pragma once
// Answers message boxes and modal dialogs from a script instead of windows, and
// records every one it was shown: for tests and for runs without a user. It installs
// itself while it lives and puts the previous presenter back when it goes.
//
// Boxes and dialogs take the queued answers in order; when the queue is empty a box
// gets its default button and a dialog counts as cancelled.

#include "DialogPresenter.h"

#include <QList>
#include <QQueue>

#include <functional>

namespace kx::platform {

class ScriptedAnswerer : public DialogPresenter
{
public:
    using DialogScript = std::function<DialogAnswer(const DialogRequest &)>;

    ScriptedAnswerer();
    ~ScriptedAnswerer() override;

    ScriptedAnswerer(const ScriptedAnswerer &) = delete;
    ScriptedAnswerer &operator=(const ScriptedAnswerer &) = delete;

    // The button "pressed" on the next message box.
    void queueButton(DialogButton button);
    // The answer of the next dialog.
    void queueDialog(const DialogAnswer &answer);
    // A script that handles the next dialog (it may fill in request.dialog).
    void queueDialog(const DialogScript &script);

    // Every message box shown so far, in order.
    const QList<MessageRequest> &messages() const { return m_messages; }
    // Every dialog run so far, in order (their dialog pointers are not kept).
    const QList<DialogRequest> &dialogs() const { return m_dialogs; }
    qsizetype unusedAnswers() const { return m_buttons.size() + m_dialogScripts.size(); }
    void clear();

    DialogButton showMessage(const MessageRequest &request) override;
    DialogAnswer runDialog(const DialogRequest &request,
                           const std::function<DialogAnswer()> &showDialog) override;

private:
    DialogPresenter *m_previous = nullptr;
    QQueue<DialogButton> m_buttons;
    QQueue<DialogScript> m_dialogScripts;
    QList<MessageRequest> m_messages;
    QList<DialogRequest> m_dialogs;
};

} // namespace kx::platform
