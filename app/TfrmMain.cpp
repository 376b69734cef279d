// The main window's behaviour: creation steps, post-start steps, command line, modes,
// status bar, quit flow, header picture, language, and the handlers.

#include "TfrmMain.h"

#include "AppErrorHandler.h"
#include "AppFolders.h"
#include "CommandStateView.h"
#include "CounterLabels.h"
#include "DeleteMethodState.h"
#include "DupController.h"
#include "FileCommandsController.h"
#include "FilePatternExpansion.h"
#include "FilterController.h"
#include "FilterState.h"
#include "FlatScrollBars.h"
#include "FileReportView.h"
#include "HeaderAnimation.h"
#include "HeaderPictureFile.h"
#include "IndicatorAnimation.h"
#include "LanguageFiles.h"
#include "MainCommands.h"
#include "MainDialogs.h"
#include "MainStatusBar.h"
#include "MainWindowTexts.h"
#include "MainWindowSettings.h"
#include "QtTranslation.h"
#include "RegController.h"
#include "SettingsError.h"
#include "SettingsStore.h"
#include "SoundPlayer.h"
#include "TDiskListView.h"
#include "TFileListView.h"
#include "TfrmSplash.h"
#include "TmpController.h"
#include "TrayController.h"
#include "UiTextTable.h"
#include "WidgetHints.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

using kx::app::ScanMode;

namespace {

const QString ProgramTitle = QStringLiteral("Kestrix 99");

} // namespace

TfrmMain::TfrmMain(kx::settings::SettingsStore &settings, const kx::app::CommandLine &commandLine,
                   TfrmSplash *splash, QWidget *parent)
    : QMainWindow(parent),
      m_settings(settings),
      m_commandLine(commandLine),
      m_splash(splash),
      m_helpFile(QStringLiteral("help\\Kestrix99.hlp"))
{
    setObjectName(QStringLiteral("frmMain"));
    m_errors = std::make_unique<kx::app::AppErrorHandler>(
        kx::app::AppErrorHandler::Hooks{[this] { dismissSplash(); }, [this] {
            return m_state.AutoDelete || m_commandLine.asksForAutoDelete();
        }});
    m_filters = std::make_unique<kx::settings::FilterState>(m_settings.options(),
                                                            [this] { return m_commands->junkScanRunning(); });
    m_deleteMethod = std::make_unique<kx::settings::DeleteMethodState>(m_settings.options());
    buildWindow();
    createControllers();
    connectCommands();
    connectLists();
    m_settingsWindow = std::make_unique<kx::app::MainWindowSettings>(
        *this, kx::app::MainWindowSettings::Fields{m_ui.edtFileMask, m_ui.edtRootDir, m_ui.edtSkipFolder, m_ui.edtDirectory},
        [this] { CheckToolbar(); });
    FormCreate();
    // A start that failed ends the program; its post-start steps (a command line's scan
    // and deletion among them) must not run while that end is on its way.
    if (m_state.StartupComplete)
        m_ui.Timer1->start();
}

TfrmMain::~TfrmMain()
{
    if (m_state.ScanMode == ScanMode::Dup && foundFileCount() > 0)
        m_dup->saveLists();
}

// ---------------------------------------------------------------------------------
// Creation steps

void TfrmMain::FormCreate()
{
    keepStartupDefaults();
    setStatusText(2, m_ui.Label_stat_ver->text());
    m_state.StopRequested = false;
    m_state.AutoDelete = false;
    m_filters->reset();
    // Nothing is listed yet: the command state disables the commands on the list.
    applyCommandState();
    if (!loadSettings())
        return;
    m_dup->createSearch();
    // Linux is this program's platform: there is no check of the operating system.
    ReadCommandLine();
    m_state.MinTrackSize = size();
    m_state.StartupComplete = true;
    LoadLanguage(m_settings.options().DefLanguage);
    SetAVI(kx::app::indicator::Idle);
    applyListLooks();
    if (m_settings.options().PlaySounds)
        sndPlay(QStringLiteral("Reminder.wav"));
    m_dup->setListFolder(kx::platform::userDataFolder() + QStringLiteral("/sys/"));
    // The window cannot be made lower than its height at the end of start-up, nor than 480.
    setMinimumHeight(std::max(DesignMinimumHeight, m_state.MinTrackSize.height()));
    releaseSplash();
}

void TfrmMain::keepStartupDefaults()
{
    m_state.StartupComplete = false;
    m_state.RegistryModeActive = false;
    kx::app::useHintColour();
    m_errors->install();
    m_ui.back_pic->setPixmap(m_ui.Image2->pixmap());
}

bool TfrmMain::loadSettings()
{
    try {
        m_settings.load(*m_settingsWindow);
        return true;
    } catch (const kx::settings::SettingsError &error) {
        m_errors->handle(QString::fromUtf8(error.what()));
        return false;
    }
}

void TfrmMain::ReadCommandLine()
{
    using Kind = kx::app::CommandLineOption::Kind;
    if (const auto folderMask = m_commandLine.folderMask())
        m_ui.edtDirectory->setText(*folderMask);
    QStringList ambiguousDeleteSpecs;
    for (const kx::app::CommandLineOption &option : m_commandLine.options()) {
        switch (option.kind) {
        case Kind::AutoDelete:
            m_state.AutoDelete = true;
            break;
        case Kind::Ignore:
            kx::app::expandFileSpecs(m_state.IgnoreFileList, option.fileSpecs);
            break;
        case Kind::Delete:
            ambiguousDeleteSpecs << kx::app::expandDeleteSpecs(m_state.DeleteFileList, option.fileSpecs);
            break;
        case Kind::AutoScan:
            // The drive list is still empty here: this scan lists the "-delete=" files only.
            if (windowState() & Qt::WindowMinimized)
                setWindowState(windowState() & ~Qt::WindowMinimized);
            scanOrStopJunkSearch();
            if (isVisible()) {
                raise();
                activateWindow();
            }
            break;
        }
    }
    kx::app::reportAmbiguousDeleteSpecs(ambiguousDeleteSpecs, m_state.AutoDelete);
}

void TfrmMain::releaseSplash()
{
    if (!m_splash)
        return;
    m_splash->hide();
    m_splash->deleteLater();
    m_splash = nullptr;
}

void TfrmMain::dismissSplash()
{
    if (m_splash)
        m_splash->setHoldMs(0);
    releaseSplash();
}

// ---------------------------------------------------------------------------------
// Post-start steps and activation

void TfrmMain::runPostStartSteps()
{
    m_ui.Timer1->stop();
    if (!m_state.StartupComplete)
        return;
    m_helpFile = m_settings.options().InstPath + QStringLiteral("\\help\\Kestrix99.hlp");
    m_ui.DiskListView1->RefreshDrives();
    // From the first fill on, the caption follows every change of the drive selection.
    connect(m_ui.DiskListView1, &TDiskListView::selectedDrivesChanged, this, &TfrmMain::DiskListView1Change,
            Qt::UniqueConnection);
    followDriveSelection(m_ui.DiskListView1->GetSelectedDrives());
    if (!m_commandLine.hasArguments())
        return;
    scanOrStopJunkSearch();
    if (m_state.AutoDelete) {
        m_fileCommands->selectAll();
        m_fileCommands->deleteSelected();
        close();
    }
}

void TfrmMain::showSelectedDrives(const QString &driveLetters)
{
    QString caption = ProgramTitle + QStringLiteral(" - ");
    for (const QChar letter : driveLetters)
        caption += letter + QStringLiteral(": ");
    setWindowTitle(caption);
    m_tray->setToolTip(caption);
    for (QLabel *label : {m_ui.main_caption, m_ui.lbl_caption})
        label->setText(caption);
}

// The caption names the selected drives; the drive information needs exactly one.
void TfrmMain::followDriveSelection(const QString &driveLetters)
{
    showSelectedDrives(driveLetters);
    m_commands->setSelectedDrives(int(driveLetters.size()));
}

bool TfrmMain::event(QEvent *event)
{
    const bool activation = event->type() == QEvent::Show || event->type() == QEvent::WindowActivate;
    if (activation && !m_activatedOnce && !m_state.StartupComplete) {
        m_activatedOnce = true;
        QTimer::singleShot(0, this, &TfrmMain::FormActivate);
    }
    return QMainWindow::event(event);
}

// ---------------------------------------------------------------------------------
// Modes: the old mode is left, the new one entered.

void TfrmMain::switchMode(ScanMode mode)
{
    // Both in the order of ScanMode: Tmp, Dup, Reg.
    const std::array<kx::app::ModeController *, 3> controllers{m_tmp, m_dup, m_reg};
    const std::array<QToolButton *, 3> buttons{m_ui.RxSpeedButton2, m_ui.RxSpeedButton3, m_ui.RxSpeedButton4};
    controllers[std::size_t(m_state.ScanMode)]->leave();
    m_state.ScanMode = mode;
    buttons[std::size_t(mode)]->setChecked(true);
    m_commands->setMode(mode);
    controllers[std::size_t(mode)]->enter();
}

bool TfrmMain::junkScanRunning() const
{
    return m_commands->junkScanRunning();
}

int TfrmMain::foundFileCount() const
{
    return m_ui.FileListView1->count();
}

void TfrmMain::applyCommandState()
{
    m_commandView->apply(m_commands->state());
}

// The tray menu's Scan stays reachable in every mode; while the registry cleaner works,
// a junk scan would take over the command state it holds.
void TfrmMain::scanOrStopJunkSearch()
{
    if (!m_reg->busy())
        m_tmp->scanOrStop();
}

// ---------------------------------------------------------------------------------
// Status bar

QString TfrmMain::statusText(int panel) const
{
    return m_statusBar->text(panel);
}

void TfrmMain::setStatusText(int panel, const QString &text)
{
    m_statusBar->setText(panel, text);
}

// ---------------------------------------------------------------------------------
// Quit flow

void TfrmMain::sys_closeClick()
{
    m_state.StopRequested = true;
    close();
}

// Every close request stops a running junk-file scan, duplicate search or registry scan
// at its next check; the settings are written back, unless an error ends the program,
// and closing is always allowed.
void TfrmMain::closeEvent(QCloseEvent *event)
{
    m_state.StopRequested = true;
    m_dup->stopSearch();
    m_reg->stop();
    if (!m_errors->endingWithoutSaving())
        m_settings.save(*m_settingsWindow);
    event->accept();
    if (m_endsProgram)
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------------
// Header picture

void TfrmMain::CheckToolbar()
{
    auto &options = m_settings.options();
    if (options.ToolIntUse)
        return;
    const QImage picture = kx::settings::readHeaderPicture(options.ToolExtPic);
    if (!picture.isNull())
        m_ui.Image2->setPixmap(QPixmap::fromImage(picture));
    else
        options.ToolIntUse = true;
}

// ---------------------------------------------------------------------------------
// Language

// CurrentLanguageFile keeps the stored name; without one, or when it is missing, the
// bundled English file is read, and the status bar says so.
void TfrmMain::LoadLanguage(const QString &fileName)
{
    auto &table = kx::settings::UiTextTable::global();
    table.setCurrentLanguageFile(fileName);
    bool missing = false;
    kx::settings::LoadLanguage(kx::settings::startupLanguageFile(fileName, &missing), table);
    applyLanguage();
    if (missing)
        setStatusText(1, table.text(kx::settings::UiTextKey::lng_lang_missing).arg(fileName));
}

// The table's texts on the window and in the controllers' menus and lists.
void TfrmMain::applyLanguage()
{
    kx::app::applyMainWindowTexts(m_ui, kx::settings::UiTextTable::global(), m_settings.options());
    kx::app::useQtTranslation(kx::settings::uiText(kx::settings::UiTextKey::lng_qt_locale));
    m_tray->applyLanguage();
    m_dialogs->applyLanguage();
    m_reg->applyLanguage();
    m_filterMenu->applyLanguage();
}

// ---------------------------------------------------------------------------------
// The lists' looks, the header animation, the sounds

void TfrmMain::applyListLooks()
{
    const kx::settings::Options &options = m_settings.options();
    m_ui.FileListView1->setGridLines(options.GridLines);
    m_ui.FileListView1->setFlatScrollBars(options.FlatScroll);
    m_ui.RegList->setGridLines(options.GridLines);
    kx::scan::FlatScrollBars::apply(m_ui.RegList, options.FlatScroll);
    m_ui.DiskListView1->setFlatScrollBars(options.FlatScroll);
}

void TfrmMain::SetAVI(int kind)
{
    m_headerAnimation->play(kind);
}

void TfrmMain::sndPlay(const QString &name)
{
    if (!m_sounds)
        m_sounds = new kx::app::SoundPlayer(this);
    m_sounds->play(m_settings.options().InstPath, name);
}

// ---------------------------------------------------------------------------------
// Handlers

void TfrmMain::btnFind2Click() { scanOrStopJunkSearch(); }
void TfrmMain::btnSelectAll2Click() { m_fileCommands->selectAll(); }
void TfrmMain::btnDelete2Click() { m_fileCommands->deleteSelected(); }
void TfrmMain::del_comboChange(int index) { m_fileCommands->chooseDeleteMethod(index); }
void TfrmMain::edtDirectoryChange(const QString &text) { m_tmp->folderMaskChanged(text); }
void TfrmMain::btnSearchClick() { m_dup->searchOrStop(); }
void TfrmMain::edtRootDirChange(const QString &text) { m_dup->rootDirChanged(text); }
void TfrmMain::RxSpeedButton5Click() { m_reg->start(); }
void TfrmMain::RxSpeedButton6Click() { m_reg->stop(); }
void TfrmMain::RxSpeedButton7Click() { m_reg->clean(); }
void TfrmMain::mnu_RegRestoreClick() { m_reg->restore(); }
void TfrmMain::RxSpeedButton2Click() { switchMode(ScanMode::Tmp); }
void TfrmMain::RxSpeedButton3Click() { switchMode(ScanMode::Dup); }
void TfrmMain::RxSpeedButton4Click() { switchMode(ScanMode::Reg); }
void TfrmMain::Timer1Timer() { runPostStartSteps(); }
void TfrmMain::FormActivate() { if (!m_state.StartupComplete) close(); }
void TfrmMain::DiskListView1Change(const QString &driveLetters) { followDriveSelection(driveLetters); }
void TfrmMain::DiskListView1SelectItem(const kx::scan::DriveInfoFields &fields) { m_dialogs->showDriveDetails(fields); }
void TfrmMain::FileListView1Click() { m_fileCommands->followSelection(); }

// In the Reg mode the found-files list is covered: its selection summary of files
// would stand in the registry cleaner's status.
void TfrmMain::FileListView1SelectItem()
{
    if (m_state.ScanMode != ScanMode::Reg)
        m_fileCommands->selectionChanged();
}
