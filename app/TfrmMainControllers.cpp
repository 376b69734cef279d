// The main window's controllers: each is handed the controls of its mode, and the
// window's handlers forward to them. Their status texts, animations and sounds come
// back as signals.

#include "TfrmMain.h"

#include "CommandStateView.h"
#include "CounterLabels.h"
#include "DupController.h"
#include "FileCommandsController.h"
#include "MainCommands.h"
#include "RegController.h"
#include "SettingsStore.h"
#include "TDiskListView.h"
#include "TmpController.h"

#include <QLineEdit>
#include <QToolButton>

void TfrmMain::createControllers()
{
    createCommandState();
    m_counters = std::make_unique<kx::app::CounterLabels>(
        kx::app::CounterLabels::Labels{s_lbl_size, s_lbl_found, s_lbl_scdirs});
    createTmpController();
    createDupController();
    createRegController();
    createFileCommands();
    connect(m_tmp, &kx::app::TmpController::scanStarting, m_fileCommands,
            &kx::app::FileCommandsController::showCommandButtons);
    connect(m_fileCommands, &kx::app::FileCommandsController::duplicatesRemoved, m_dup,
            &kx::app::DupController::countListedDuplicates);
}

void TfrmMain::createCommandState()
{
    m_commands = new kx::app::MainCommands(this);
    kx::app::CommandStateView::Controls controls;
    controls.btnFind = btnFind;
    controls.btnSearch = btnSearch;
    controls.btnSelectAll = btnSelectAll;
    controls.mnu_SelectAll = mnu_SelectAll;
    controls.btnDelete = btnDelete;
    controls.mnu_Delete = mnu_Delete;
    controls.mnu_Prop = mnu_Prop;
    controls.Printfoundfiles1 = Printfoundfiles1;
    controls.Options1 = Options1;
    controls.Options2 = Options2;
    controls.modeButtons = {RxSpeedButton2, RxSpeedButton3, RxSpeedButton4};
    controls.DiskListView1 = DiskListView1;
    controls.Diskinformation1 = DiskListView1->diskInformationAction();
    controls.RxSpeedButton5 = RxSpeedButton5;
    controls.RxSpeedButton6 = RxSpeedButton6;
    controls.RxSpeedButton7 = RxSpeedButton7;
    controls.mnu_RegRestore = mnu_RegRestore;
    m_commandView = std::make_unique<kx::app::CommandStateView>(controls);
    connect(m_commands, &kx::app::MainCommands::changed, this, &TfrmMain::applyCommandState);
}

template <typename Controller>
void TfrmMain::connectWindowSignals(Controller *controller)
{
    connect(controller, &Controller::statusTextChanged, this, &TfrmMain::setStatusText);
    connect(controller, &Controller::animationChanged, this, &TfrmMain::SetAVI);
    if constexpr (requires { &Controller::soundRequested; }) {
        connect(controller, &Controller::trayAnimationChanged, this, &TfrmMain::setTrayAnimated);
        connect(controller, &Controller::soundRequested, this, &TfrmMain::sndPlay);
    }
}

void TfrmMain::createTmpController()
{
    kx::app::TmpController::Widgets widgets;
    widgets.btnFind = btnFind;
    widgets.Scan1 = Scan1;
    widgets.edtDirectory = edtDirectory;
    widgets.Memo1 = Memo1;
    widgets.DiskListView1 = DiskListView1;
    widgets.FileListView1 = FileListView1;
    widgets.counters = m_counters.get();
    m_tmp = new kx::app::TmpController(widgets, m_state, m_settings.options(), *m_filters, *m_commands, this);
    connectWindowSignals(m_tmp);
}

void TfrmMain::createDupController()
{
    kx::app::DupController::Widgets widgets;
    widgets.dup_panel = dup_panel;
    widgets.btnSearch = btnSearch;
    widgets.edtFileMask = edtFileMask;
    widgets.edtRootDir = edtRootDir;
    widgets.edtSkipFolder = edtSkipFolder;
    widgets.Progress_bar = Progress_bar;
    widgets.Timer2 = Timer2;
    widgets.DiskListView1 = DiskListView1;
    widgets.FileListView1 = FileListView1;
    widgets.counters = m_counters.get();
    m_dup = new kx::app::DupController(widgets, m_settings.options(), *m_commands, this);
    connectWindowSignals(m_dup);
}

void TfrmMain::createRegController()
{
    kx::app::RegController::Widgets widgets;
    widgets.RegPanel = RegPanel;
    widgets.edKey = edKey;
    widgets.edTime = edTime;
    widgets.edValueName = edValueName;
    widgets.edValue = edValue;
    widgets.RegList = RegList;
    widgets.RxSpeedButton5 = RxSpeedButton5;
    widgets.RxSpeedButton6 = RxSpeedButton6;
    widgets.RxSpeedButton7 = RxSpeedButton7;
    widgets.SelReg = SelReg;
    widgets.window = this;
    m_reg = new kx::app::RegController(widgets, m_state, m_settings.options(), *m_commands, this);
    connectWindowSignals(m_reg);
}

void TfrmMain::createFileCommands()
{
    kx::app::FileCommandsController::Widgets widgets;
    widgets.FileListView1 = FileListView1;
    widgets.btnSelectAll = btnSelectAll;
    widgets.btnDelete = btnDelete;
    widgets.del_combo = del_combo;
    widgets.sel_files = sel_files;
    widgets.counters = m_counters.get();
    widgets.dialogParent = this;
    m_fileCommands = new kx::app::FileCommandsController(widgets, m_state, m_settings.options(), *m_deleteMethod,
                                                         *m_commands, this);
    connectWindowSignals(m_fileCommands);
}

// A creation step: the duplicate finder and its work lists.
void TfrmMain::createDuplicateWorkLists()
{
    m_dup->createSearch();
    connect(btnSearch, &QToolButton::clicked, this, &TfrmMain::btnSearchClick);
    connect(edtRootDir, &QLineEdit::textChanged, this, &TfrmMain::edtRootDirChange);
}

kx::platform::Registry *TfrmMain::registryAccess() const
{
    return m_reg->registryAccess();
}

QString TfrmMain::savedListFile() const
{
    return m_dup->savedListFile();
}

QString TfrmMain::skipListFile() const
{
    return m_dup->skipListFile();
}

QString TfrmMain::newListFile() const
{
    return m_dup->newListFile();
}

kx::duplicates::DuplicateSearch *TfrmMain::duplicateSearch() const
{
    return m_dup->duplicateSearch();
}

// ---------------------------------------------------------------------------------
// Handlers of the Tmp mode

// The tray menu's Scan stays reachable in every mode; while the registry cleaner works,
// a junk scan would take over the command state it holds.
void TfrmMain::btnFind2Click()
{
    scanOrStopJunkSearch();
}

void TfrmMain::scanOrStopJunkSearch()
{
    if (m_reg->busy())
        return;
    m_tmp->scanOrStop();
}

void TfrmMain::edtDirectoryChange(const QString &text)
{
    m_tmp->folderMaskChanged(text);
}

// ---------------------------------------------------------------------------------
// Handlers of the Dup mode

void TfrmMain::btnSearchClick()
{
    m_dup->searchOrStop();
}

void TfrmMain::edtRootDirChange(const QString &text)
{
    m_dup->rootDirChanged(text);
}

void TfrmMain::Timer2Timer()
{
    m_dup->offerSavedLists();
}

// ---------------------------------------------------------------------------------
// Handlers of the Reg mode

void TfrmMain::RxSpeedButton5Click()
{
    m_reg->start();
}

void TfrmMain::RxSpeedButton6Click()
{
    m_reg->stop();
}

void TfrmMain::RxSpeedButton7Click()
{
    m_reg->clean();
}

void TfrmMain::mnu_RegRestoreClick()
{
    m_reg->restore();
}

// ---------------------------------------------------------------------------------
// Handlers of the commands on the found-files list

void TfrmMain::btnSelectAll2Click()
{
    m_fileCommands->selectAll();
}

void TfrmMain::btnDelete2Click()
{
    m_fileCommands->deleteSelected();
}

void TfrmMain::del_comboChange(int index)
{
    m_fileCommands->chooseDeleteMethod(index);
}

void TfrmMain::FileListView1Click()
{
    m_fileCommands->followSelection();
}

// In the Reg mode the found-files list is covered: its selection summary of files
// would stand in the registry cleaner's status.
void TfrmMain::FileListView1SelectItem()
{
    if (m_state.ScanMode == kx::app::ScanMode::Reg)
        return;
    m_fileCommands->selectionChanged();
}
