/*
 * A QMessageBox built from a MessageRequest. The kButtons table pairs each of the program's
 * buttons with a Qt standard button; the constructor walks it to add only the requested buttons,
 * set their captions and mark the default, and answer walks it backwards to turn the clicked Qt
 * button into a DialogButton.
 */
#include "MessageBoxWindow.h"

#include "MessageBoxes.h"

#include <QPushButton>

#include <utility>

namespace kx::platform {

namespace {

// The order here is the order in which buttons are added to the box.
constexpr std::pair<DialogButton, QMessageBox::StandardButton> kButtons[] = {
    {DialogButton::Ok, QMessageBox::Ok},         {DialogButton::Cancel, QMessageBox::Cancel},
    {DialogButton::Yes, QMessageBox::Yes},       {DialogButton::No, QMessageBox::No},
    {DialogButton::Ignore, QMessageBox::Ignore}, {DialogButton::Abort, QMessageBox::Abort},
    {DialogButton::Retry, QMessageBox::Retry},   {DialogButton::Close, QMessageBox::Close},
};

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

// NoButton at construction, so only the buttons added below appear.
MessageBoxWindow::MessageBoxWindow(const MessageRequest &request, QWidget *parent)
    : QMessageBox(iconOf(request.kind), request.title, request.text, QMessageBox::NoButton, parent)
{
    // File names may hold "<" and "&": the text is never markup.
    setTextFormat(Qt::PlainText);
    const DialogButton defaultChoice = request.effectiveDefault();
    for (const auto &[ours, qt] : kButtons) {
        if (!request.buttons.testFlag(ours))
            continue;
        QPushButton *shown = addButton(qt);
        // An empty caption keeps the text Qt gives the standard button.
        const QString caption = MessageBoxes::buttonCaption(ours);
        if (!caption.isEmpty())
            shown->setText(caption);
        // Only offered buttons reach this point, so the default is always one the box shows.
        if (ours == defaultChoice)
            setDefaultButton(qt);
    }
}

DialogButton MessageBoxWindow::answer() const
{
    // A clicked button without an entry here, such as NoButton, falls through to None.
    const StandardButton pressed = standardButton(clickedButton());
    for (const auto &[ours, qt] : kButtons) {
        if (qt == pressed)
            return ours;
    }
    return DialogButton::None;
}

} // namespace kx::platform
