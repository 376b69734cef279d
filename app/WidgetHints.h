#pragma once
// A hint shows as a tool tip and, as the long hint, in status panel 0.

#include <QColor>
#include <QPalette>
#include <QString>
#include <QToolTip>
#include <QWidget>

namespace kx::app {

inline void setHint(QWidget *widget, const QString &hint)
{
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

// Hints show on the program's hint colour $FFDCB9 (blue, green, red): a pale blue.
inline void useHintColour()
{
    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, QColor(0xB9, 0xDC, 0xFF));
    QToolTip::setPalette(hints);
}

} // namespace kx::app
