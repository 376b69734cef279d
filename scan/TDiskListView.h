#pragma once
// The drive list: one row per drive of the machine with its small icon and display name
// ("System (C:)"), several rows selectable at once. The selected rows are the drives a
// scan covers; they come back as a string of upper-case letters in drive order ("CD").
//
// A refresh reads the drives anew and selects the fixed disks (when SelectLocalDrives
// is set). Whenever a change of the selection leaves exactly one row selected, the list
// takes that drive's free and total space as its hint and hands the drive information
// dialog's fields out through driveDetailsChanged.

#include "DriveInfoFields.h"
#include "DriveTable.h"

#include <QTreeWidget>

class QAction;

namespace kx::scan {
class HotTracking;
}

class TDiskListView : public QTreeWidget
{
    Q_OBJECT
    Q_PROPERTY(bool SelectLocalDrives READ SelectLocalDrives WRITE setSelectLocalDrives)
public:
    explicit TDiskListView(QWidget *parent = nullptr);

    // Clears the rows and reads the drives A to Z again: from the environment, or from
    // the table given. Selects the fixed disks when SelectLocalDrives is set.
    void RefreshDrives();
    void RefreshDrives(const kx::platform::DriveTable &drives);
    // The drives read by the last refresh.
    const kx::platform::DriveTable &driveTable() const { return m_drives; }

    bool SelectLocalDrives() const { return m_selectLocalDrives; }
    void setSelectLocalDrives(bool select) { m_selectLocalDrives = select; }

    // One upper-case letter per selected row, in row order ("CD"); empty when none.
    QString GetSelectedDrives() const;
    // The upper-case letter inside a caption ("data (e:)" gives "E"); empty when none.
    static QString DriveLetterFromCaption(const QString &caption);
    // A = 1, B = 2 ... Z = 26; 0 for anything else.
    static int DriveLetterToNumber(QChar letter);

    int selectedRowCount() const;
    // The drive information of a row: its letter, space and dialog fields.
    kx::scan::DriveInfoFields driveInfo(int row) const;

    // The popup entry "Disk information.." ("Diskinformation1"), for the host's popup
    // menu. Disabled at start; a click in the list enables it exactly when one row is
    // selected afterwards.
    QAction *diskInformationAction() const { return m_diskInformation; }

    // The caption of the list's one column ("Select drives" at start).
    void setColumnCaption(const QString &caption);
    void setFlatScrollBars(bool on);
    // Underlined row and hand pointer under the mouse.
    void setHotTracking(bool on);

signals:
    // The selection changed; selectedDrives as GetSelectedDrives() gives it.
    void selectedDrivesChanged(const QString &selectedDrives);
    // A change of the selection left exactly one row selected: its drive's fields. The
    // list's hint already shows fields.hint.
    void driveDetailsChanged(const kx::scan::DriveInfoFields &fields);
    // A click in the list, after the selection and the popup entry followed it.
    void listClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void selectionFollowed();

    kx::platform::DriveTable m_drives;
    bool m_selectLocalDrives = true;
    QAction *m_diskInformation;
    kx::scan::HotTracking *m_hotTracking;
};
