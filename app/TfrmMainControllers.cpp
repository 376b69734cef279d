// The main window's controllers, each handed its controls, the window's own menus, and
// the connections of the controls to the handlers and the controllers.

#include "TfrmMain.h"

#include "CommandStateView.h"
#include "CounterLabels.h"
#include "DupController.h"
#include "FileCommandsController.h"
#include "FilterController.h"
#include "HeaderAnimation.h"
#include "MainCommands.h"
#include "MainDialogs.h"
#include "PlacedControls.h"
#include "RegController.h"
#include "SettingsStore.h"
#include "TDiskListView.h"
#include "TFileListView.h"
#include "TmpController.h"
#include "TrayController.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

void TfrmMain::createControllers()
{
    // The mode controllers, the file commands and the dialogs are all handed *m_commands, so the
    // command state has to exist before any of them is made.
    createCommandState();
    // The counters wrap the size, found and scanned-folders labels; the Tmp, Dup and file-command
    // controllers get this pointer, so it is made before them.
    m_counters = std::make_unique<kx::app::CounterLabels>(
        kx::app::CounterLabels::Labels{m_ui.s_lbl_size, m_ui.s_lbl_found, m_ui.s_lbl_scdirs});
    m_headerAnimation = new kx::app::HeaderAnimation(this);
    // Each frame the header animation produces goes straight onto the scan_anim label.
    connect(m_headerAnimation, &kx::app::HeaderAnimation::frameChanged, m_ui.scan_anim, &QLabel::setPixmap);
    // The tray comes before the dialogs and the command view, because both read entries from
    // m_tray->entries().
    m_tray = new kx::app::TrayController(*this);
    createDialogs();
    // The filter controller connects its settings request to m_dialogs, so it must follow
    // createDialogs.
    createFilterController();
    buildWindowMenus();
    // The command view gathers every button, menu entry and tray entry that the command state
    // turns on and off; it reads the dialogs' tools entries and the tray's Options2, so it comes
    // after both.
    m_commandView = std::make_unique<kx::app::CommandStateView>(kx::app::CommandStateView::Controls{
        m_ui.btnFind, m_ui.btnSearch, m_ui.btnSelectAll, m_ui.FileListView1->selectAllAction(), m_ui.btnDelete, m_ui.FileListView1->deleteAction(),
        m_ui.FileListView1->propertiesAction(), m_dialogs->toolsEntries().Printfoundfiles1,
        m_dialogs->toolsEntries().Options1, m_tray->entries().Options2,
        {m_ui.RxSpeedButton2, m_ui.RxSpeedButton3, m_ui.RxSpeedButton4}, m_ui.DiskListView1, m_ui.DiskListView1->diskInformationAction(),
        m_ui.RxSpeedButton5, m_ui.RxSpeedButton6, m_ui.RxSpeedButton7, m_dialogs->toolsEntries().mnu_RegRestore});
    createTmpController();
    createDupController();
    createRegController();
    createFileCommands();
    // When Delete removes files from a duplicate list, the Dup controller recounts the duplicates
    // still listed; both controllers must already exist here.
    connect(m_fileCommands, &kx::app::FileCommandsController::duplicatesRemoved, m_dup,
            &kx::app::DupController::countListedDuplicates);
}

void TfrmMain::createCommandState()
{
    m_commands = new kx::app::MainCommands(this);
    // Each change of the command state is pushed onto the controls through applyCommandState.
    connect(m_commands, &kx::app::MainCommands::changed, this, &TfrmMain::applyCommandState);
}

// Every controller passed in sends its status texts and animation kinds to the window. The tray
// animation and sound connections are compiled only when the controller declares soundRequested;
// the check tests soundRequested alone, so any controller that has it must also have
// trayAnimationChanged.
template <typename Controller>
void TfrmMain::connectWindowSignals(Controller *controller)
{
    connect(controller, &Controller::statusTextChanged, this, &TfrmMain::setStatusText);
    connect(controller, &Controller::animationChanged, this, &TfrmMain::SetAVI);
    if constexpr (requires { &Controller::soundRequested; }) {
        connect(controller, &Controller::trayAnimationChanged, m_tray, &kx::app::TrayController::setAnimated);
        connect(controller, &Controller::soundRequested, this, &TfrmMain::sndPlay);
    }
}

void TfrmMain::createTmpController()
{
    // btnFind and the tray's Scan1 are both handed over, since either one starts the junk scan;
    // the controller shares m_state with the window.
    m_tmp = new kx::app::TmpController({m_ui.btnFind, m_tray->entries().Scan1, m_ui.edtDirectory, m_ui.Memo1, m_ui.DiskListView1,
                                        m_ui.FileListView1, m_counters.get()},
                                       m_state, m_settings.options(), *m_filters, *m_commands, this);
    connectWindowSignals(m_tmp);
}

void TfrmMain::createDupController()
{
    // Unlike the Tmp and Reg controllers, the Dup controller gets no MainState, only the options
    // and the command state.
    m_dup = new kx::app::DupController({m_ui.dup_panel, m_ui.btnSearch, m_ui.edtFileMask, m_ui.edtRootDir, m_ui.edtSkipFolder, m_ui.Progress_bar,
m_ui.DiskListView1, m_ui.FileListView1, m_counters.get()},
                                       m_settings.options(), *m_commands, this);
    connectWindowSignals(m_dup);
}

void TfrmMain::createRegController()
{
    // The window itself is passed among the controls, as it is for the file commands and the
    // filter controller.
    m_reg = new kx::app::RegController({m_ui.RegPanel, m_ui.edKey, m_ui.edTime, m_ui.edValueName, m_ui.edValue, m_ui.RegList, m_ui.SelReg, this},
                                       m_state, m_settings.options(), *m_commands, this);
    connectWindowSignals(m_reg);
}

void TfrmMain::createFileCommands()
{
    // Of all the controllers, only this one gets the delete-method state.
    m_fileCommands = new kx::app::FileCommandsController(
        {m_ui.FileListView1, m_ui.del_combo, m_ui.sel_files, m_counters.get(), this}, m_state,
        m_settings.options(), *m_deleteMethod, *m_commands, this);
    connectWindowSignals(m_fileCommands);
}

void TfrmMain::createFilterController()
{
    m_filterMenu = new kx::app::FilterController(
        {m_ui.lbl_active_filter, m_ui.ToolbarButton971, m_ui.ToolbarButton972, m_ui.ToolbarButton973, this}, *m_filters,
        m_settings.options(), this);
    // Asking for the filter settings opens the dialogs' filter editor.
    connect(m_filterMenu, &kx::app::FilterController::settingsRequested, m_dialogs,
            &kx::app::MainDialogs::editFilterSettings);
}

void TfrmMain::createDialogs()
{
    const kx::app::TrayController::Entries &tray = m_tray->entries();
    // The dialogs take the tray's Options, System Information and About entries together with the
    // window's own buttons, so every path to a dialog is handled in one place.
    m_dialogs = new kx::app::MainDialogs({m_ui.btn_About, m_ui.Label12, m_ui.RxSpeedButton1, m_ui.ToolbarButton975,
                                          m_ui.Memo1, m_ui.FileListView1, m_ui.DiskListView1, tray.Options2,
                                          tray.SystemInformation1, tray.About1, this},
                                         m_settings.options(), *m_filters, *m_commands, this);
    // A change of the list looks or of the language re-applies them to the window.
    connect(m_dialogs, &kx::app::MainDialogs::listLooksChanged, this, &TfrmMain::applyListLooks);
    connect(m_dialogs, &kx::app::MainDialogs::languageChanged, this, &TfrmMain::applyLanguage);
    // A null picture brings back the standard one kept in m_ui.back_pic.
    connect(m_dialogs, &kx::app::MainDialogs::headerPictureChanged, this, [this](const QPixmap &picture) {
        m_ui.Image2->setPixmap(picture.isNull() ? m_ui.back_pic->pixmap() : picture);
    });
}

// The file menu (the hidden "&File" link's), the drive list's and the found-files
// list's popup menus, and the view-style menu the list brings.
void TfrmMain::buildWindowMenus()
{
    // Both entries are kept in m_ui. Find1 reaches btnFind2Click, as btnFind and Scan1 do, and
    // Exit2 reaches sys_closeClick, as the other exit controls do.
    auto *fileMenu = new QMenu(this);
    fileMenu->setObjectName(QStringLiteral("file_popup"));
    m_ui.Find1 = kx::app::addMenuEntry(fileMenu, QStringLiteral("Find1"), QStringLiteral("&Scan"));
    m_ui.Exit2 = kx::app::addMenuEntry(fileMenu, QStringLiteral("Exit2"), QStringLiteral("E&xit"));
    connect(m_ui.Find1, &QAction::triggered, this, &TfrmMain::btnFind2Click);
    connect(m_ui.Exit2, &QAction::triggered, this, &TfrmMain::sys_closeClick);

    auto *diskMenu = new QMenu(this);
    diskMenu->setObjectName(QStringLiteral("disk_pop"));
    diskMenu->addAction(m_ui.DiskListView1->diskInformationAction());
    // The menu is shown by hand: the requested point arrives in viewport coordinates and is mapped
    // to the screen before popup.
    m_ui.DiskListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_ui.DiskListView1, &QWidget::customContextMenuRequested, this,
            [this, diskMenu](const QPoint &at) { diskMenu->popup(m_ui.DiskListView1->viewport()->mapToGlobal(at)); });

    // Speedbutton4 drops down the found-files list's own view-style menu.
    m_ui.Speedbutton4->setMenu(m_ui.FileListView1->viewStyleMenu());
    // Select All goes through the window's own command, which the command state follows.
    disconnect(m_ui.FileListView1->selectAllAction(), &QAction::triggered, m_ui.FileListView1, &TFileListView::selectAll);
}

// Each command reaches one handler, whichever button, menu entry or tray entry triggers it.
void TfrmMain::connectCommands()
{
    const kx::app::TrayController::Entries &tray = m_tray->entries();
    connect(m_ui.btnFind, &QToolButton::clicked, this, &TfrmMain::btnFind2Click);
    connect(tray.Scan1, &QAction::triggered, this, &TfrmMain::btnFind2Click);
    connect(m_ui.btnSelectAll, &QToolButton::clicked, this, &TfrmMain::btnSelectAll2Click);
    connect(m_ui.FileListView1->selectAllAction(), &QAction::triggered, this, &TfrmMain::btnSelectAll2Click);
    connect(m_ui.btnDelete, &QToolButton::clicked, this, &TfrmMain::btnDelete2Click);
    connect(m_ui.FileListView1->deleteAction(), &QAction::triggered, this, &TfrmMain::btnDelete2Click);
    // activated is emitted only on a user's choice, so setting the combo's index from code does
    // not call del_comboChange.
    connect(m_ui.del_combo, &QComboBox::activated, this, &TfrmMain::del_comboChange);
    connect(m_ui.RxSpeedButton2, &QToolButton::clicked, this, &TfrmMain::RxSpeedButton2Click);
    connect(m_ui.RxSpeedButton3, &QToolButton::clicked, this, &TfrmMain::RxSpeedButton3Click);
    connect(m_ui.RxSpeedButton4, &QToolButton::clicked, this, &TfrmMain::RxSpeedButton4Click);
    connect(m_ui.RxSpeedButton5, &QToolButton::clicked, this, &TfrmMain::RxSpeedButton5Click);
    connect(m_ui.RxSpeedButton6, &QToolButton::clicked, this, &TfrmMain::RxSpeedButton6Click);
    connect(m_ui.RxSpeedButton7, &QToolButton::clicked, this, &TfrmMain::RxSpeedButton7Click);
    connect(m_dialogs->toolsEntries().mnu_RegRestore, &QAction::triggered, this, &TfrmMain::mnu_RegRestoreClick);
    connect(m_ui.btnSearch, &QToolButton::clicked, this, &TfrmMain::btnSearchClick);
    // textChanged also fires when code sets the text, so edtRootDirChange and edtDirectoryChange
    // see programmatic changes too.
    connect(m_ui.edtRootDir, &QLineEdit::textChanged, this, &TfrmMain::edtRootDirChange);
    connect(m_ui.edtDirectory, &QLineEdit::textChanged, this, &TfrmMain::edtDirectoryChange);
    for (QToolButton *button : {m_ui.btnExit, m_ui.sys_close})
        connect(button, &QToolButton::clicked, this, &TfrmMain::sys_closeClick);
    connect(tray.Exit1, &QAction::triggered, this, &TfrmMain::sys_closeClick);
    // Each timeout of Timer1 runs Timer1Timer.
    connect(m_ui.Timer1, &QTimer::timeout, this, &TfrmMain::Timer1Timer);
}

void TfrmMain::connectLists()
{
    // A change in the drive details reaches DiskListView1SelectItem; the file list's clicks and
    // selection changes go to their own handlers.
    connect(m_ui.DiskListView1, &TDiskListView::driveDetailsChanged, this, &TfrmMain::DiskListView1SelectItem);
    connect(m_ui.FileListView1, &TFileListView::clicked, this, &TfrmMain::FileListView1Click);
    connect(m_ui.FileListView1, &TFileListView::selectionChanged, this, &TfrmMain::FileListView1SelectItem);
}
