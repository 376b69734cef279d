/*
 * A list view that shows the found files' names and icons in three looks. The constructor sets a
 * static, uniformly sized, batched layout once. setLook then changes flow, icon size and cell size
 * for each look, and initViewItemOption puts icons above wrapped names in the icon look only.
 */
#include "FileIconView.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace kx::scan {

namespace {

constexpr QSize kLargeCell(80, 64);
constexpr int kSmallCellWidth = 160;

} // namespace

FileIconView::FileIconView(QWidget *parent) : QListView(parent)
{
    setViewMode(QListView::ListMode);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setLayoutMode(QListView::Batched);
    // A batched layout places 2000 items per step, so the view can paint before a long list is
    // fully laid out.
    setBatchSize(2000);
    setWrapping(true);
    setLook(ViewStyle::List);
}

void FileIconView::setLook(ViewStyle style)
{
    // Report leaves m_look and every setting untouched.
    if (style == ViewStyle::Report)
        return;
    m_look = style;
    switch (style) {
    case ViewStyle::Icon:
        setFlow(QListView::LeftToRight);
        setIconSize(QSize(32, 32));
        setGridSize(kLargeCell);
        setWordWrap(true);
        setTextElideMode(Qt::ElideRight);
        break;
    case ViewStyle::SmallIcon:
        setFlow(QListView::LeftToRight);
        setIconSize(QSize(16, 16));
        setGridSize(smallCell());
        setWordWrap(false);
        break;
    // The list look flows top to bottom and, with wrapping, fills column after column.
    default:
        setFlow(QListView::TopToBottom);
        setIconSize(QSize(16, 16));
        setGridSize(smallCell());
        setWordWrap(false);
        break;
    }
    setWrapping(true);
}

// One width for every name: measuring a million names would take too long.
QSize FileIconView::smallCell() const
{
    // The height is the font's line height, but at least 16 for the small icon, plus 4; a 13-pixel
    // font gives 160 x 20.
    return QSize(kSmallCellWidth, std::max(16, fontMetrics().height()) + 4);
}

void FileIconView::initViewItemOption(QStyleOptionViewItem *option) const
{
    QListView::initViewItemOption(option);
    if (m_look == ViewStyle::Icon) {
        option->decorationPosition = QStyleOptionViewItem::Top;
        option->displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
        option->decorationAlignment = Qt::AlignHCenter;
        option->features |= QStyleOptionViewItem::WrapText;
    }
}

void FileIconView::mouseReleaseEvent(QMouseEvent *event)
{
    QListView::mouseReleaseEvent(event);
    // Emitted after the base class has handled the release, so a receiver that reads the selection
    // sees the one this release left.
    emit released();
}

} // namespace kx::scan
