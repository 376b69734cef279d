/*
 * Forwards double-clicks on one widget as doubleClicked, through an event filter owned by that
 * widget.
 */
#include "DoubleClickSignal.h"

#include <QEvent>
#include <QWidget>

namespace kx::settings {

DoubleClickSignal::DoubleClickSignal(QWidget *widget) : QObject(widget)
{
    widget->installEventFilter(this);
}

bool DoubleClickSignal::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick)
        emit doubleClicked();
    return QObject::eventFilter(watched, event);
}

} // namespace kx::settings
