#pragma once
// F1 anywhere in the program: opens the help page section of the focused control's
// help context (or its nearest parent's); where none has one, F1 does nothing.

#include <QObject>

namespace kx::app {

class HelpKeyFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The help context F1 would open now; 0 for none.
    static int currentContext();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace kx::app
