// The main window's bindings of the drive list and the found-files list: the drive
// selection in the caption, the drive information, the selection summary and the
// command state that follows the selection, Select All, and the lists' looks.

#include "TfrmMain.h"

#include "DriveInfoFields.h"
#include "MessageBoxes.h"
#include "SettingsStore.h"
#include "Shells/TfrmDriveInfo.h"
#include "TDiskListView.h"
#include "TFileListView.h"
#include "UiTextTable.h"

#include <QAction>
#include <QApplication>
#include <QToolButton>

using kx::settings::UiTextKey;
using kx::settings::uiText;

namespace {

// The drive information dialog, created with the other windows after the main window.
TfrmDriveInfo *driveInfoDialog()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<TfrmDriveInfo *>(window))
            return dialog;
    }
    return nullptr;
}

} // namespace

void TfrmMain::connectListCommands()
{
    connect(DiskListView1, &TDiskListView::driveDetailsChanged, this, &TfrmMain::DiskListView1SelectItem);
    connect(DiskListView1->diskInformationAction(), &QAction::triggered, this, &TfrmMain::Diskinformation1Click);
    connect(FileListView1, &TFileListView::clicked, this, &TfrmMain::FileListView1Click);
    connect(FileListView1, &TFileListView::selectionChanged, this, &TfrmMain::FileListView1SelectItem);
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
        if (TfrmDriveInfo *dialog = driveInfoDialog())
            dialog->setFields(fields);
    } catch (...) {
    }
}

void TfrmMain::Diskinformation1Click()
{
    try {
        TfrmDriveInfo *dialog = driveInfoDialog();
        if (!dialog)
            return;
        kx::platform::MessageBoxes::runDialog(
            {dialog->objectName(), dialog->windowTitle(), dialog},
            [dialog] { return kx::platform::DialogAnswer{dialog->exec() == QDialog::Accepted, {}}; });
    } catch (...) {
    }
}

// ---------------------------------------------------------------------------------
// Found-files list

void TfrmMain::FileListView1Click()
{
    followFileSelection();
}

// An emptied list (a new scan, a mode switch) has no selection to sum up.
void TfrmMain::FileListView1SelectItem()
{
    if (FileListView1->count() > 0)
        setStatusText(1, FileListView1->selectionSummaryText(uiText(UiTextKey::lng_lbl_selectedfiles)));
    followFileSelection();
}

// Delete and Properties follow the selection, except while a junk-file scan fills the
// list: deleting then would act on a list that is still growing.
void TfrmMain::followFileSelection()
{
    const int selected = m_state.JunkScanRunning ? 0 : FileListView1->selectedCount();
    btnDelete->setEnabled(selected > 0);
    mnu_Delete->setEnabled(selected > 0);
    mnu_Prop->setEnabled(selected == 1);
    FileListView1->setToolTip(FileListView1->firstSelectedCaption());
}

void TfrmMain::btnSelectAll2Click()
{
    FileListView1->selectAll();
    const bool anySelected = FileListView1->selectedCount() > 0;
    btnDelete->setEnabled(anySelected);
    mnu_Delete->setEnabled(anySelected);
}

// The registry list takes its looks with its own control.
void TfrmMain::applyListLooks()
{
    const kx::settings::Options &options = m_settings.options();
    FileListView1->setGridLines(options.GridLines);
    FileListView1->setFlatScrollBars(options.FlatScroll);
    DiskListView1->setFlatScrollBars(options.FlatScroll);
}
