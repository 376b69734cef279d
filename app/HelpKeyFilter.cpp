/*
 * Installed on the application, this filter catches an unmodified F1 at the ShortcutOverride stage
 * and opens the help section for the focused widget's context. When nothing has focus, it falls
 * back to the active window.
 */
#include "HelpKeyFilter.h"

#include "HelpPages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kx::app {

int HelpKeyFilter::currentContext()
{
    QWidget *focus = QApplication::focusWidget();
    return HelpPages::contextOf(focus ? focus : QApplication::activeWindow());
}

bool HelpKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    // The shortcut override comes first and once per press, wherever the focus is.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1
        && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
        const int context = currentContext();
        // Zero means no context, so the event goes on unchanged and any other F1 shortcut still
        // receives it.
        if (context > 0) {
            HelpPages::open(HelpPages::installed().context(context));
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kx::app
