// The main window's bindings of the drive list and the found-files list: the drive
// selection in the caption, the drive information, the list commands' connections, and
// the lists' looks.

#include "TfrmMain.h"

#include "DriveInfoFields.h"
#include "FileReportView.h"
#include "FlatScrollBars.h"
#include "MessageBoxes.h"
#include "SettingsStore.h"
#include "Shells/TfrmDriveInfo.h"
#include "TDiskListView.h"
#include "TFileListView.h"

#include <QAction>

void TfrmMain::connectListCommands()
{
    connect(DiskListView1, &TDiskListView::driveDetailsChanged, this, &TfrmMain::DiskListView1SelectItem);
    connect(DiskListView1->diskInformationAction(), &QAction::triggered, this, &TfrmMain::Diskinformation1Click);
    connect(FileListView1, &TFileListView::clicked, this, &TfrmMain::FileListView1Click);
    connect(FileListView1, &TFileListView::selectionChanged, this, &TfrmMain::FileListView1SelectItem);
}

// The drive information dialog, created with the other windows after the main window.
void TfrmMain::attachDriveInfo(TfrmDriveInfo &driveInfo)
{
    m_driveInfo = &driveInfo;
}

// ---------------------------------------------------------------------------------
// Drive list

// From the first fill on (post-start step 3), the caption follows every change of the
// drive selection.
void TfrmMain::fillDriveList()
{
    DiskListView1->RefreshDrives();
    connect(DiskListView1, &TDiskListView::selectedDrivesChanged, this, &TfrmMain::DiskListView1Change,
            Qt::UniqueConnection);
}

QString TfrmMain::selectedDriveLetters() const
{
    return DiskListView1->GetSelectedDrives();
}

void TfrmMain::DiskListView1Change(const QString &driveLetters)
{
    showSelectedDrives(driveLetters);
}

// The dialog is filled whether or not it is open; its failures never reach the window.
void TfrmMain::DiskListView1SelectItem(const kx::scan::DriveInfoFields &fields)
{
    try {
        if (m_driveInfo)
            m_driveInfo->setFields(fields);
    } catch (...) {
    }
}

void TfrmMain::Diskinformation1Click()
{
    try {
        TfrmDriveInfo *dialog = m_driveInfo;
        if (!dialog)
            return;
        kx::platform::MessageBoxes::runDialog(
            {dialog->objectName(), dialog->windowTitle(), dialog},
            [dialog] { return kx::platform::DialogAnswer{dialog->exec() == QDialog::Accepted, {}}; });
    } catch (...) {
    }
}

void TfrmMain::applyListLooks()
{
    const kx::settings::Options &options = m_settings.options();
    FileListView1->setGridLines(options.GridLines);
    FileListView1->setFlatScrollBars(options.FlatScroll);
    RegList->setGridLines(options.GridLines);
    kx::scan::FlatScrollBars::apply(RegList, options.FlatScroll);
    DiskListView1->setFlatScrollBars(options.FlatScroll);
}
