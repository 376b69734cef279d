#pragma once
// What the main window asks of each mode's controller when it switches modes (the old
// mode is left, then the new one entered), and what every mode tells the window.

#include <QObject>
#include <QString>

namespace kx::app {

class ModeController : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void enter() = 0;
    virtual void leave() {}

signals:
    void statusTextChanged(int panel, const QString &text);
    void animationChanged(int kind); // scan indicator: 1 idle, 2 searching
    void trayAnimationChanged(bool animated);
    void soundRequested(const QString &name);
};

} // namespace kx::app
