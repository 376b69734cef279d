#pragma once
// A hint shows as a tool tip and, as the long hint, in status panel 0.

#include <QString>
#include <QWidget>

namespace kx::app {

inline void setHint(QWidget *widget, const QString &hint)
{
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

} // namespace kx::app
