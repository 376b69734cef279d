#pragma once
// The one way the program shows message boxes and runs modal dialogs. Calls go to
// the installed DialogPresenter: real windows in the program, a scripted answerer in
// tests. With none installed, a message box is written to the log and answered with
// its default button, and a dialog counts as cancelled, so nothing ever blocks unseen.

#include "DialogPresenter.h"

namespace kx::platform {

class MessageBoxes
{
public:
    MessageBoxes() = delete;

    static DialogButton show(const MessageRequest &request);
    static DialogButton information(const QString &title, const QString &text,
                                    DialogButtons buttons = DialogButton::Ok,
                                    DialogButton defaultButton = DialogButton::None);
    static DialogButton warning(const QString &title, const QString &text,
                                DialogButtons buttons = DialogButton::Ok,
                                DialogButton defaultButton = DialogButton::None);
    static DialogButton error(const QString &title, const QString &text,
                              DialogButtons buttons = DialogButton::Ok,
                              DialogButton defaultButton = DialogButton::None);
    static DialogButton question(const QString &title, const QString &text,
                                 DialogButtons buttons = DialogButton::Yes | DialogButton::No,
                                 DialogButton defaultButton = DialogButton::None);
    // A box without an icon.
    static DialogButton plain(const QString &title, const QString &text,
                              DialogButtons buttons = DialogButton::Ok,
                              DialogButton defaultButton = DialogButton::None);

    // Runs a modal dialog: showDialog opens the real one and returns its answer.
    static DialogAnswer runDialog(const DialogRequest &request,
                                  const std::function<DialogAnswer()> &showDialog);

    // Makes presenter (not owned; null for none) answer from now on and returns the
    // one it replaces.
    static DialogPresenter *install(DialogPresenter *presenter);
    static DialogPresenter *installed();

    // Where the captions of message-box buttons come from (the program's text table);
    // null keeps the window library's own captions.
    using ButtonCaptions = QString (*)(DialogButton button);
    static void setButtonCaptions(ButtonCaptions captions);
    // The caption of button; empty when no source is set or it has no text for it.
    static QString buttonCaption(DialogButton button);
};

} // namespace kx::platform
