/*
 * Routes message boxes and modal dialogs to one process-wide DialogPresenter, or answers them
 * itself when none is installed. The five kind-specific functions only fill a MessageRequest and
 * call show. Button captions come from a separately set function pointer that MessageBoxWindow
 * queries per button.
 */
#include "MessageBoxes.h"

#include <QDebug>

#include <utility>

namespace kx::platform {

namespace {

// Not owned; install replaces it and hands back the previous one.
DialogPresenter *g_presenter = nullptr;
MessageBoxes::ButtonCaptions g_buttonCaptions = nullptr;

DialogButton showKind(MessageKind kind, const QString &title, const QString &text,
                      DialogButtons buttons, DialogButton defaultButton)
{
    // Every kind-specific call goes through show, so the presenter check is made in one place.
    return MessageBoxes::show(MessageRequest{kind, title, text, buttons, defaultButton});
}

} // namespace

DialogButton MessageBoxes::show(const MessageRequest &request)
{
    if (g_presenter)
        return g_presenter->showMessage(request);
    qWarning().noquote() << "Message box without a presenter:" << request.title << "-" << request.text;
    // Example: a question with Yes|No and no default answers Yes, the lower bit of the two.
    return request.effectiveDefault();
}

DialogButton MessageBoxes::information(const QString &title, const QString &text,
                                       DialogButtons buttons, DialogButton defaultButton)
{
    return showKind(MessageKind::Information, title, text, buttons, defaultButton);
}

DialogButton MessageBoxes::warning(const QString &title, const QString &text,
                                   DialogButtons buttons, DialogButton defaultButton)
{
    return showKind(MessageKind::Warning, title, text, buttons, defaultButton);
}

DialogButton MessageBoxes::error(const QString &title, const QString &text,
                                 DialogButtons buttons, DialogButton defaultButton)
{
    return showKind(MessageKind::Error, title, text, buttons, defaultButton);
}

DialogButton MessageBoxes::question(const QString &title, const QString &text,
                                    DialogButtons buttons, DialogButton defaultButton)
{
    return showKind(MessageKind::Question, title, text, buttons, defaultButton);
}

DialogButton MessageBoxes::plain(const QString &title, const QString &text,
                                 DialogButtons buttons, DialogButton defaultButton)
{
    return showKind(MessageKind::Plain, title, text, buttons, defaultButton);
}

DialogAnswer MessageBoxes::runDialog(const DialogRequest &request,
                                     const std::function<DialogAnswer()> &showDialog)
{
    if (g_presenter)
        return g_presenter->runDialog(request, showDialog);
    qWarning().noquote() << "Dialog without a presenter, cancelled:" << request.name << request.title;
    // showDialog is never called; the default-constructed answer stands for a cancelled dialog.
    return DialogAnswer();
}

DialogPresenter *MessageBoxes::install(DialogPresenter *presenter)
{
    // Returning the previous presenter lets a caller, such as a test, put it back afterwards.
    return std::exchange(g_presenter, presenter);
}

DialogPresenter *MessageBoxes::installed()
{
    return g_presenter;
}

void MessageBoxes::setButtonCaptions(ButtonCaptions captions)
{
    g_buttonCaptions = captions;
}

QString MessageBoxes::buttonCaption(DialogButton button)
{
    // Null captions source gives an empty caption, which keeps Qt's own text.
    return g_buttonCaptions ? g_buttonCaptions(button) : QString();
}

} // namespace kx::platform
