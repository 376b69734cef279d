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
    createCommandState();
    m_counters = std::make_unique<kx::app::CounterLabels>(
        kx::app::CounterLabels::Labels{s_lbl_size, s_lbl_found, s_lbl_scdirs});
    m_headerAnimation = new kx::app::HeaderAnimation(this);
    connect(m_headerAnimation, &kx::app::HeaderAnimation::frameChanged, scan_anim, &QLabel::setPixmap);
    m_tray = new kx::app::TrayController(*this);
    createDialogs();
    createFilterController();
    buildWindowMenus();
    m_commandView = std::make_unique<kx::app::CommandStateView>(kx::app::CommandStateView::Controls{
        btnFind, btnSearch, btnSelectAll, FileListView1->selectAllAction(), btnDelete, FileListView1->deleteAction(),
        FileListView1->propertiesAction(), m_dialogs->toolsEntries().Printfoundfiles1,
        m_dialogs->toolsEntries().Options1, m_tray->entries().Options2,
        {RxSpeedButton2, RxSpeedButton3, RxSpeedButton4}, DiskListView1, DiskListView1->diskInformationAction(),
        RxSpeedButton5, RxSpeedButton6, RxSpeedButton7, m_dialogs->toolsEntries().mnu_RegRestore});
    createTmpController();
    createDupController();
    createRegController();
    createFileCommands();
    connect(m_fileCommands, &kx::app::FileCommandsController::duplicatesRemoved, m_dup,
            &kx::app::DupController::countListedDuplicates);
}

void TfrmMain::createCommandState()
{
    m_commands = new kx::app::MainCommands(this);
    connect(m_commands, &kx::app::MainCommands::changed, this, &TfrmMain::applyCommandState);
}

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
    m_tmp = new kx::app::TmpController({btnFind, m_tray->entries().Scan1, edtDirectory, Memo1, DiskListView1,
                                        FileListView1, m_counters.get()},
                                       m_state, m_settings.options(), *m_filters, *m_commands, this);
    connectWindowSignals(m_tmp);
}

void TfrmMain::createDupController()
{
    m_dup = new kx::app::DupController({dup_panel, btnSearch, edtFileMask, edtRootDir, edtSkipFolder, Progress_bar,
                                        Timer2, DiskListView1, FileListView1, m_counters.get()},
                                       m_settings.options(), *m_commands, this);
    connectWindowSignals(m_dup);
}

void TfrmMain::createRegController()
{
    m_reg = new kx::app::RegController({RegPanel, edKey, edTime, edValueName, edValue, RegList, SelReg, this},
                                       m_state, m_settings.options(), *m_commands, this);
    connectWindowSignals(m_reg);
}

void TfrmMain::createFileCommands()
{
    m_fileCommands = new kx::app::FileCommandsController(
        {FileListView1, del_combo, sel_files, m_counters.get(), this}, m_state,
        m_settings.options(), *m_deleteMethod, *m_commands, this);
    connectWindowSignals(m_fileCommands);
}

void TfrmMain::createFilterController()
{
    m_filterMenu = new kx::app::FilterController(
        {lbl_active_filter, ToolbarButton971, ToolbarButton972, ToolbarButton973, this}, *m_filters,
        m_settings.options(), this);
    connect(m_filterMenu, &kx::app::FilterController::settingsRequested, m_dialogs,
            &kx::app::MainDialogs::editFilterSettings);
}

void TfrmMain::createDialogs()
{
    m_dialogs = new kx::app::MainDialogs({btn_About, Label12, RxSpeedButton1, Memo1, FileListView1, this},
                                         m_settings.options(), *m_filters, *m_commands, this);
    connect(m_dialogs, &kx::app::MainDialogs::listLooksChanged, this, &TfrmMain::applyListLooks);
    connect(m_dialogs, &kx::app::MainDialogs::languageChanged, this, &TfrmMain::applyLanguage);
    // A null picture brings back the standard one kept in back_pic.
    connect(m_dialogs, &kx::app::MainDialogs::headerPictureChanged, this, [this](const QPixmap &picture) {
        Image2->setPixmap(picture.isNull() ? back_pic->pixmap() : picture);
    });
}

// The file menu (the hidden "&File" link's), the drive list's and the found-files
// list's popup menus, and the view-style menu the list brings.
void TfrmMain::buildWindowMenus()
{
    auto *fileMenu = new QMenu(this);
    fileMenu->setObjectName(QStringLiteral("file_popup"));
    QAction *find = fileMenu->addAction(QStringLiteral("&Scan"));
    find->setObjectName(QStringLiteral("Find1"));
    QAction *exit = fileMenu->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("Exit2"));
    connect(find, &QAction::triggered, this, &TfrmMain::btnFind2Click);
    connect(exit, &QAction::triggered, this, &TfrmMain::sys_closeClick);

    auto *diskMenu = new QMenu(this);
    diskMenu->setObjectName(QStringLiteral("disk_pop"));
    diskMenu->addAction(DiskListView1->diskInformationAction());
    DiskListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DiskListView1, &QWidget::customContextMenuRequested, this,
            [this, diskMenu](const QPoint &at) { diskMenu->popup(DiskListView1->viewport()->mapToGlobal(at)); });

    Speedbutton4->setMenu(FileListView1->viewStyleMenu());
    // Select All goes through the window's own command, which the command state follows.
    disconnect(FileListView1->selectAllAction(), &QAction::triggered, FileListView1, &TFileListView::selectAll);
}

void TfrmMain::connectCommands()
{
    const kx::app::TrayController::Entries &tray = m_tray->entries();
    connect(btnFind, &QToolButton::clicked, this, &TfrmMain::btnFind2Click);
    connect(tray.Scan1, &QAction::triggered, this, &TfrmMain::btnFind2Click);
    connect(btnSelectAll, &QToolButton::clicked, this, &TfrmMain::btnSelectAll2Click);
    connect(FileListView1->selectAllAction(), &QAction::triggered, this, &TfrmMain::btnSelectAll2Click);
    connect(btnDelete, &QToolButton::clicked, this, &TfrmMain::btnDelete2Click);
    connect(FileListView1->deleteAction(), &QAction::triggered, this, &TfrmMain::btnDelete2Click);
    connect(del_combo, &QComboBox::activated, this, &TfrmMain::del_comboChange);
    connect(RxSpeedButton2, &QToolButton::clicked, this, &TfrmMain::RxSpeedButton2Click);
    connect(RxSpeedButton3, &QToolButton::clicked, this, &TfrmMain::RxSpeedButton3Click);
    connect(RxSpeedButton4, &QToolButton::clicked, this, &TfrmMain::RxSpeedButton4Click);
    connect(RxSpeedButton5, &QToolButton::clicked, this, &TfrmMain::RxSpeedButton5Click);
    connect(RxSpeedButton6, &QToolButton::clicked, this, &TfrmMain::RxSpeedButton6Click);
    connect(RxSpeedButton7, &QToolButton::clicked, this, &TfrmMain::RxSpeedButton7Click);
    connect(m_dialogs->toolsEntries().mnu_RegRestore, &QAction::triggered, this, &TfrmMain::mnu_RegRestoreClick);
    connect(btnSearch, &QToolButton::clicked, this, &TfrmMain::btnSearchClick);
    connect(edtRootDir, &QLineEdit::textChanged, this, &TfrmMain::edtRootDirChange);
    connect(edtDirectory, &QLineEdit::textChanged, this, &TfrmMain::edtDirectoryChange);
    for (QToolButton *button : {btnExit, sys_close})
        connect(button, &QToolButton::clicked, this, &TfrmMain::sys_closeClick);
    connect(tray.Exit1, &QAction::triggered, this, &TfrmMain::sys_closeClick);
    connect(tray.Options2, &QAction::triggered, m_dialogs, &kx::app::MainDialogs::openOptions);
    connect(tray.SystemInformation1, &QAction::triggered, m_dialogs, &kx::app::MainDialogs::showSystemInformation);
    connect(tray.About1, &QAction::triggered, m_dialogs, &kx::app::MainDialogs::showAbout);
    connect(Timer1, &QTimer::timeout, this, &TfrmMain::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TfrmMain::Timer2Timer);
}

void TfrmMain::connectLists()
{
    connect(DiskListView1, &TDiskListView::driveDetailsChanged, this, &TfrmMain::DiskListView1SelectItem);
    connect(DiskListView1->diskInformationAction(), &QAction::triggered, m_dialogs,
            &kx::app::MainDialogs::showDriveInformation);
    connect(FileListView1, &TFileListView::clicked, this, &TfrmMain::FileListView1Click);
    connect(FileListView1, &TFileListView::selectionChanged, this, &TfrmMain::FileListView1SelectItem);
    connect(FileListView1->propertiesAction(), &QAction::triggered, m_dialogs, &kx::app::MainDialogs::showFileProperties);
    connect(FileListView1, &TFileListView::doubleClicked, m_dialogs, &kx::app::MainDialogs::showFileProperties);
    connect(ToolbarButton975, &QToolButton::clicked, m_dialogs, &kx::app::MainDialogs::showSystemInformation);
}
