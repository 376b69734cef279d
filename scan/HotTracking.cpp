/*
 * A hot-tracking delegate. install makes it both the view's delegate and the viewport's event
 * filter. setEnabled switches mouse tracking and hover on the viewport; initStyleOption underlines
 * the hovered item, and eventFilter sets the hand cursor over items.
 */
#include "HotTracking.h"

#include <QAbstractItemView>
#include <QMouseEvent>

namespace kx::scan {

// The view becomes the delegate's QObject parent, so the delegate is deleted along with the view.
HotTracking::HotTracking(QAbstractItemView *view) : QStyledItemDelegate(view), m_view(view) {}

HotTracking *HotTracking::install(QAbstractItemView *view)
{
    auto *tracking = new HotTracking(view);
    view->setItemDelegate(tracking);
    // Mouse moves are delivered to the viewport, not to the view itself.
    view->viewport()->installEventFilter(tracking);
    return tracking;
}

void HotTracking::setEnabled(bool enabled)
{
    m_enabled = enabled;
    // Without mouse tracking, moves arrive only while a button is held; without WA_Hover, no item
    // gets State_MouseOver.
    m_view->setMouseTracking(enabled);
    m_view->viewport()->setAttribute(Qt::WA_Hover, enabled);
    if (!enabled)
        m_view->viewport()->unsetCursor();
    // Repaints so that an underline drawn while enabled goes away.
    m_view->viewport()->update();
}

void HotTracking::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (m_enabled && (option->state & QStyle::State_MouseOver))
        option->font.setUnderline(true);
}

bool HotTracking::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_enabled || watched != m_view->viewport())
        return false;
    if (event->type() == QEvent::MouseMove) {
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (m_view->indexAt(at).isValid())
            m_view->viewport()->setCursor(Qt::PointingHandCursor);
        else
            m_view->viewport()->unsetCursor();
    } else if (event->type() == QEvent::Leave) {
        m_view->viewport()->unsetCursor();
    }
    // Never consumes the event, so the view still handles it as usual.
    return false;
}

} // namespace kx::scan
