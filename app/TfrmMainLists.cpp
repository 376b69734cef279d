// The main window's bindings of the drive list and the found-files list: the drive
// selection in the caption, the drive information, the list commands' connections, and
// the lists' looks.

#include "TfrmMain.h"

#include "DriveInfoFields.h"
#include "FileReportView.h"
#include "FlatScrollBars.h"
#include "MainCommands.h"
#include "MessageBoxes.h"
#include "SettingsStore.h"
#include "FileListModel.h"
#include "RegController.h"
#include "TfrmDriveInfo.h"
#include "TfrmFileProperties.h"
#include "TfrmSysInfo.h"
#include "TDiskListView.h"
#include "TFileListView.h"

#include <QAction>
#include <QToolButton>

namespace {

// Through the dialog facade, so that tests can answer in place of a user.
void runModal(QDialog *dialog)
{
    kx::platform::MessageBoxes::runDialog(
        {dialog->objectName(), dialog->windowTitle(), dialog},
        [dialog] { return kx::platform::DialogAnswer{dialog->exec() == QDialog::Accepted, {}}; });
}

} // namespace

void TfrmMain::connectListCommands()
{
    connect(DiskListView1, &TDiskListView::driveDetailsChanged, this, &TfrmMain::DiskListView1SelectItem);
    connect(DiskListView1->diskInformationAction(), &QAction::triggered, this, &TfrmMain::Diskinformation1Click);
    connect(FileListView1, &TFileListView::clicked, this, &TfrmMain::FileListView1Click);
    connect(mnu_Prop, &QAction::triggered, this, &TfrmMain::mnu_PropClick);
    connect(FileListView1, &TFileListView::doubleClicked, this, &TfrmMain::mnu_PropClick);
    connect(ToolbarButton975, &QToolButton::clicked, this, &TfrmMain::ToolbarButton975Click);
    connect(SystemInformation1, &QAction::triggered, this, &TfrmMain::ToolbarButton975Click);
    connect(FileListView1, &TFileListView::selectionChanged, this, &TfrmMain::FileListView1SelectItem);
}

// The drive information dialog, created with the other windows after the main window.
void TfrmMain::attachDriveInfo(TfrmDriveInfo &driveInfo)
{
    m_driveInfo = &driveInfo;
}

void TfrmMain::attachFileProperties(TfrmFileProperties &fileProperties)
{
    m_fileProperties = &fileProperties;
}

void TfrmMain::attachSysInfo(TfrmSysInfo &sysInfo)
{
    m_sysInfo = &sysInfo;
}

kx::registry::CleanLog &TfrmMain::registryLog()
{
    return m_reg->cleanLog();
}

void TfrmMain::mnu_PropClick()
{
    showFirstSelectedProperties();
}

void TfrmMain::ToolbarButton975Click()
{
    showSystemInformation();
}

// The dialog reaches the entry's exact file, never a case twin of it; the entry of a file that is gone leaves the list without a message.
void TfrmMain::showFirstSelectedProperties()
{
    const int row = FileListView1->firstSelectedRow();
    if (row < 0 || !m_fileProperties)
        return;
    kx::scan::FileListModel &list = *FileListView1->model();
    const QString hostPath = list.hostPath(row);
    if (hostPath.isEmpty())
        return;
    if (!TfrmFileProperties::fileExists(hostPath)) {
        list.removeEntries({row});
        return;
    }
    TfrmFileProperties *dialog = m_fileProperties;
    dialog->setFileName(hostPath);
    runModal(dialog);
}

void TfrmMain::showSystemInformation()
{
    if (!m_sysInfo)
        return;
    TfrmSysInfo *dialog = m_sysInfo;
    runModal(dialog);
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
    followDriveSelection(driveLetters);
}

// The caption names the selected drives; the drive information needs exactly one.
void TfrmMain::followDriveSelection(const QString &driveLetters)
{
    showSelectedDrives(driveLetters);
    m_commands->setSelectedDrives(int(driveLetters.size()));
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
        runModal(dialog);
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
