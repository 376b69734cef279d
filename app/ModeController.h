#pragma once
// What the main window asks of each mode's controller when it switches modes: the old
// mode is left, then the new one entered.

#include <QObject>

namespace kx::app {

class ModeController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void enter() = 0;
    virtual void leave() {}
};

} // namespace kx::app
