/*
 * Shows the found-files list as a flat table on a QTreeView: no tree decoration, uniform rows,
 * whole-row extended selection and no editing. Grid lines are painted over each row after the base
 * drawing, and released() fires once the base class has handled a mouse release.
 */
#include "FileReportView.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>

namespace kx::scan {

FileReportView::FileReportView(QWidget *parent) : QTreeView(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view never sorts by itself; header clicks still emit sectionClicked for whatever code is
    // connected to it.
    setSortingEnabled(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

void FileReportView::setGridLines(bool on)
{
    m_gridLines = on;
    viewport()->update();
}

void FileReportView::selectAll()
{
    if (!model() || !selectionModel())
        return;
    const int rows = model()->rowCount(rootIndex());
    const int columns = model()->columnCount(rootIndex());
    if (rows == 0 || columns == 0)
        return;
    // One range from the first to the last cell, instead of one range per row.
    selectionModel()->select(QItemSelection(model()->index(0, 0, rootIndex()),
                                            model()->index(rows - 1, columns - 1, rootIndex())),
                             QItemSelectionModel::ClearAndSelect);
}

void FileReportView::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QTreeView::drawRow(painter, option, index);
    if (!m_gridLines)
        return;
    painter->save();
    painter->setPen(palette().color(QPalette::Midlight).darker(110));
    const QRect row = option.rect;
    painter->drawLine(row.left(), row.bottom(), row.right(), row.bottom());
    for (int section = 0; section < header()->count(); ++section) {
        if (header()->isSectionHidden(section))
            continue;
        // This is the viewport position of the section's last pixel, so the lines move with the
        // columns under horizontal scrolling.
        const int right = header()->sectionViewportPosition(section) + header()->sectionSize(section) - 1;
        painter->drawLine(right, row.top(), right, row.bottom());
    }
    painter->restore();
}

void FileReportView::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class runs first, so the selection is already updated when released() fires.
    QTreeView::mouseReleaseEvent(event);
    emit released();
}

} // namespace kx::scan
