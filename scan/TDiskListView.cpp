/*
 * Implements the drive list on a QTreeWidget. A refresh rebuilds the rows from a DriveTable with
 * the selection model's signals blocked, then calls selectionFollowed once itself, so listeners
 * see one update for the new rows. Every other selection change, from mouse, keyboard or code,
 * also runs selectionFollowed, which reports the selected letters and, for a single selected row,
 * fetches that drive's fields. driveInfo maps a row back to its drive through the caption's letter
 * and the table kept from the last refresh.
 */
#include "TDiskListView.h"

#include "DriveIcons.h"
#include "DriveLetters.h"
#include "DriveRow.h"
#include "DriveSpace.h"
#include "FlatScrollBars.h"
#include "HotTracking.h"

#include <QAction>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalBlocker>

using namespace kx::scan;
using kx::platform::DriveTable;

TDiskListView::TDiskListView(QWidget *parent)
    : QTreeWidget(parent), m_diskInformation(new QAction(QStringLiteral("Disk information.."), this))
{
    setColumnCount(1);
    setHeaderLabels({QStringLiteral("Select drives")});
    setColumnWidth(0, 150);
    header()->setSectionsClickable(false);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setIconSize(QSize(16, 16));
    // The returned tracker is kept so setHotTracking can switch it later.
    m_hotTracking = HotTracking::install(this);

    m_diskInformation->setObjectName(QStringLiteral("Diskinformation1"));
    // Only mouseReleaseEvent enables it, so it stays disabled until the first left click.
    m_diskInformation->setEnabled(false);

    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &TDiskListView::selectionFollowed);
}

void TDiskListView::RefreshDrives()
{
    RefreshDrives(DriveTable::fromEnvironment());
}

void TDiskListView::RefreshDrives(const DriveTable &drives)
{
    // Stored before the rows are built, because driveInfo, reached through selectionFollowed at
    // the end, looks drives up in this table.
    m_drives = drives;
    setUpdatesEnabled(false);
    {
        // Without the blocker, clear() and each preselected row would emit selectionChanged
        // separately; the block lasts until the closing brace.
        const QSignalBlocker quiet(selectionModel());
        clear();
        for (const DriveRow &row : DriveRow::rowsOf(drives, m_selectLocalDrives)) {
            auto *item = new QTreeWidgetItem(this, QStringList{row.caption});
            item->setIcon(0, DriveIcons::icon(row.type, row.floppy));
            item->setSelected(row.preselected);
        }
    }
    setUpdatesEnabled(true);
    viewport()->update();
    // Run by hand because the blocked signals never reached it; this reports the preselected
    // drives and, when exactly one is preselected, its details.
    selectionFollowed();
}

QString TDiskListView::GetSelectedDrives() const
{
    QString letters;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = topLevelItem(row);
        if (item->isSelected())
            letters += DriveLetterFromCaption(item->text(0));
    }
    return letters;
}

QString TDiskListView::DriveLetterFromCaption(const QString &caption)
{
    return driveLetterFromCaption(caption);
}

int TDiskListView::DriveLetterToNumber(QChar letter)
{
    return driveLetterToNumber(letter);
}

int TDiskListView::selectedRowCount() const
{
    int count = 0;
    for (int row = 0; row < topLevelItemCount(); ++row)
        count += topLevelItem(row)->isSelected() ? 1 : 0;
    return count;
}

DriveInfoFields TDiskListView::driveInfo(int row) const
{
    const QString caption = topLevelItem(row)->text(0);
    const QString letter = DriveLetterFromCaption(caption);
    // A caption without a letter, or a letter the table does not know, gives no drive and so a
    // default DriveSpace.
    const kx::platform::Drive *drive = letter.isEmpty() ? nullptr : m_drives.drive(letter.front());
    const kx::platform::DriveSpace space = drive ? kx::platform::DriveSpace::of(drive->rootPath)
                                                 : kx::platform::DriveSpace();
    return DriveInfoFields::compute(caption, space);
}

void TDiskListView::setColumnCaption(const QString &caption)
{
    setHeaderLabels({caption});
}

void TDiskListView::setFlatScrollBars(bool on)
{
    FlatScrollBars::apply(this, on);
}

void TDiskListView::setHotTracking(bool on)
{
    m_hotTracking->setEnabled(on);
}

// The details belong to the one row left selected, whichever row's change led there.
void TDiskListView::selectionFollowed()
{
    emit selectedDrivesChanged(GetSelectedDrives());
    // With no row or several rows selected, only the letters go out; the hint and the details keep
    // their last values.
    if (selectedRowCount() != 1)
        return;
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (!topLevelItem(row)->isSelected())
            continue;
        const DriveInfoFields fields = driveInfo(row);
        // No letter in the caption: the hint stays as it was and no details are emitted.
        if (fields.letter.isNull())
            return;
        setToolTip(fields.hint);
        emit driveDetailsChanged(fields);
        return;
    }
}

void TDiskListView::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class runs first, so selectedRowCount already reflects this click.
    QTreeWidget::mouseReleaseEvent(event);
    // Only a left-button release updates the popup entry and emits listClicked.
    if (event->button() != Qt::LeftButton)
        return;
    m_diskInformation->setEnabled(selectedRowCount() == 1);
    emit listClicked();
}
