#pragma once
// A message box the program wants to show: its kind (icon), title, text, buttons and
// default button. The buttons are the program's own, so no window library shows
// through to the code that asks.

#include <QFlags>
#include <QString>

namespace kx::platform {

enum class MessageKind { Plain, Information, Warning, Error, Question };

enum class DialogButton : unsigned {
    None = 0,
    Ok = 1u << 0,
    Cancel = 1u << 1,
    Yes = 1u << 2,
    No = 1u << 3,
    Ignore = 1u << 4,
    Abort = 1u << 5,
    Retry = 1u << 6,
    Close = 1u << 7,
};
Q_DECLARE_FLAGS(DialogButtons, DialogButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(DialogButtons)

struct MessageRequest
{
    MessageKind kind = MessageKind::Plain;
    QString title;
    QString text;
    DialogButtons buttons = DialogButton::Ok;
    DialogButton defaultButton = DialogButton::None;

    // The default button when one is set and offered, else the first offered
    // button in the order of DialogButton; None when no button is offered.
    DialogButton effectiveDefault() const;
};

} // namespace kx::platform
