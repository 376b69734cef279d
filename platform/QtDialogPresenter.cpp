#include "QtDialogPresenter.h"

#include "MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace kx::platform {

namespace {

constexpr std::pair<DialogButton, QMessageBox::StandardButton> kButtons[] = {
    {DialogButton::Ok, QMessageBox::Ok},         {DialogButton::Cancel, QMessageBox::Cancel},
    {DialogButton::Yes, QMessageBox::Yes},       {DialogButton::No, QMessageBox::No},
    {DialogButton::Ignore, QMessageBox::Ignore}, {DialogButton::Abort, QMessageBox::Abort},
    {DialogButton::Retry, QMessageBox::Retry},   {DialogButton::Close, QMessageBox::Close},
};

QMessageBox::StandardButtons toQt(DialogButtons buttons)
{
    QMessageBox::StandardButtons result;
    for (const auto &[ours, qt] : kButtons) {
        if (buttons.testFlag(ours))
            result |= qt;
    }
    return result;
}

QMessageBox::StandardButton toQt(DialogButton button)
{
    for (const auto &[ours, qt] : kButtons) {
        if (ours == button)
            return qt;
    }
    return QMessageBox::NoButton;
}

DialogButton fromQt(QMessageBox::StandardButton button)
{
    for (const auto &[ours, qt] : kButtons) {
        if (qt == button)
            return ours;
    }
    return DialogButton::None;
}

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Question: return QMessageBox::Question;
    case MessageKind::Plain: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

DialogButton QtDialogPresenter::showMessage(const MessageRequest &request)
{
    QMessageBox box(iconOf(request.kind), request.title, request.text, toQt(request.buttons),
                    QApplication::activeWindow());
    const DialogButton defaultButton = request.effectiveDefault();
    if (defaultButton != DialogButton::None)
        box.setDefaultButton(toQt(defaultButton));
    box.exec();
    return fromQt(box.standardButton(box.clickedButton()));
}

DialogAnswer QtDialogPresenter::runDialog(const DialogRequest &,
                                          const std::function<DialogAnswer()> &showDialog)
{
    return showDialog ? showDialog() : DialogAnswer();
}

void installQtDialogPresenter()
{
    static QtDialogPresenter presenter;
    MessageBoxes::install(&presenter);
}

} // namespace kx::platform
