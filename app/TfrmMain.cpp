// The main window's behaviour: creation steps, post-start steps, command line, modes,
// command state, status bar and quit flow.

#include "TfrmMain.h"

#include "AppFolders.h"
#include "ApplyLanguage.h"
#include "ButtonGlyphs.h"
#include "FilePatternExpansion.h"
#include "FilterState.h"
#include "LanguageFiles.h"
#include "MainWindowSettings.h"
#include "Registry.h"
#include "SettingsError.h"
#include "SettingsStore.h"
#include "TDiskListView.h"
#include "TFileListView.h"
#include "UiTextTable.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QStatusTipEvent>
#include <QSystemTrayIcon>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>

#include <algorithm>

using kx::app::ScanMode;
using kx::app::TmpCommandState;
using kx::app::TmpPhase;
using kx::settings::UiTextKey;
using kx::settings::uiText;

namespace {

const QString ProgramTitle = QStringLiteral("Kestrix 99");
// The hint colour $FFDCB9 (blue, green, red): a pale blue.
const QColor HintColour(0xB9, 0xDC, 0xFF);

} // namespace

TfrmMain::TfrmMain(kx::settings::SettingsStore &settings, const kx::app::CommandLine &commandLine,
                   QWidget *splash, QWidget *parent)
    : QMainWindow(parent),
      m_settings(settings),
      m_commandLine(commandLine),
      m_splash(splash),
      m_helpFile(QStringLiteral("help\\Kestrix99.hlp"))
{
    setObjectName(QStringLiteral("frmMain"));
    m_filters = std::make_unique<kx::settings::FilterState>(m_settings.options(),
                                                            [this] { return m_state.JunkScanRunning; });
    buildWindow();
    connectFilterCommands();
    m_settingsWindow = std::make_unique<kx::app::MainWindowSettings>(
        *this, kx::app::MainWindowSettings::Fields{edtFileMask, edtRootDir, edtSkipFolder, edtDirectory},
        [this] { CheckToolbar(); });
    FormCreate();
    Timer1->start();
}

TfrmMain::~TfrmMain()
{
    if (m_state.ScanMode == ScanMode::Dup && foundFileCount() > 0)
        saveDuplicateLists();
}

// ---------------------------------------------------------------------------------
// Creation steps

void TfrmMain::FormCreate()
{
    keepStartupDefaults();
    showVersionText();
    resetScanFlags();
    disableFileCommands();
    if (!loadSettings())
        return;
    createDuplicateWorkLists();
    // Linux is this program's platform: there is no check of the operating system.
    ReadCommandLine();
    completeStartup();
    showUserFilterNames();
    LoadLanguage(m_settings.options().DefLanguage);
    SetAVI(1);
    applyListLooks();
    if (m_settings.options().PlaySounds)
        sndPlay(QStringLiteral("Reminder.wav"));
    setDuplicateListFiles();
    setMinimumHeight(minimumTrackHeight());
    releaseSplash();
}

void TfrmMain::keepStartupDefaults()
{
    m_state.StartupComplete = false;
    m_state.RegistryModeActive = false;
    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, HintColour);
    QToolTip::setPalette(hints);
    installErrorHandler();
    back_pic->setPixmap(Image2->pixmap());
}

void TfrmMain::showVersionText()
{
    setStatusText(2, Label_stat_ver->text());
}

void TfrmMain::resetScanFlags()
{
    m_state.JunkScanRunning = false;
    m_state.StopRequested = false;
    m_state.AutoDelete = false;
    selectNormalFilter();
}

void TfrmMain::disableFileCommands()
{
    btnDelete->setEnabled(false);
    btnSelectAll->setEnabled(false);
    for (QAction *entry : {mnu_SelectAll, Printfoundfiles1, mnu_Delete, mnu_Prop})
        entry->setEnabled(false);
}

bool TfrmMain::loadSettings()
{
    try {
        m_settings.load(*m_settingsWindow);
        return true;
    } catch (const kx::settings::SettingsError &error) {
        AppException(QString::fromUtf8(error.what()));
        return false;
    }
}

void TfrmMain::ReadCommandLine()
{
    using Kind = kx::app::CommandLineOption::Kind;
    if (const auto folderMask = m_commandLine.folderMask())
        edtDirectory->setText(*folderMask);
    for (const kx::app::CommandLineOption &option : m_commandLine.options()) {
        switch (option.kind) {
        case Kind::AutoDelete:
            m_state.AutoDelete = true;
            break;
        case Kind::Ignore:
            ExpandFileSpecs(m_state.IgnoreFileList, option.fileSpecs);
            break;
        case Kind::Delete:
            ExpandFileSpecs(m_state.DeleteFileList, option.fileSpecs);
            break;
        case Kind::AutoScan:
            // The drive list is still empty here: this scan lists the "-delete=" files only.
            restoreApplication();
            btnFind2Click();
            bringApplicationToFront();
            break;
        }
    }
}

void TfrmMain::ExpandFileSpecs(kx::SortedStringList &target, const QString &text)
{
    kx::app::expandFileSpecs(target, text);
}

void TfrmMain::completeStartup()
{
    m_state.MinTrackSize = size();
    m_state.StartupComplete = true;
}

void TfrmMain::showUserFilterNames()
{
    const auto &names = m_settings.options().UserFilterName;
    for (std::size_t n = 0; n < mnuFilter.size(); ++n)
        mnuFilter[n]->setText(names[n]);
}

void TfrmMain::setDuplicateListFiles()
{
    const QString folder = kx::platform::userDataFolder() + QStringLiteral("/sys/");
    m_savedListFile = folder + QStringLiteral("Saved.kdl");
    m_skipListFile = folder + QStringLiteral("Skip.kdl");
    m_newListFile = folder + QStringLiteral("New.kdl");
}

// The window cannot be made lower than its height at the end of start-up, nor than 480.
int TfrmMain::minimumTrackHeight() const
{
    return std::max(DesignMinimumHeight, m_state.MinTrackSize.height());
}

void TfrmMain::releaseSplash()
{
    if (!m_splash)
        return;
    m_splash->hide();
    m_splash->deleteLater();
    m_splash = nullptr;
}

// ---------------------------------------------------------------------------------
// Post-start steps and activation

void TfrmMain::Timer1Timer()
{
    Timer1->stop();
    m_helpFile = m_settings.options().InstPath + QStringLiteral("\\help\\Kestrix99.hlp");
    fillDriveList();
    showSelectedDrives(selectedDriveLetters());
    if (!m_commandLine.hasArguments())
        return;
    btnFind2Click();
    if (m_state.AutoDelete) {
        btnSelectAll2Click();
        btnDelete2Click();
        close();
    }
}

void TfrmMain::showSelectedDrives(const QString &driveLetters)
{
    QString caption = ProgramTitle + QStringLiteral(" - ");
    for (const QChar letter : driveLetters)
        caption += letter + QStringLiteral(": ");
    setWindowTitle(caption);
    if (Main_tray)
        Main_tray->setToolTip(caption);
    for (const char *name : {"main_caption", "lbl_caption"})
        findChild<QLabel *>(QLatin1String(name))->setText(caption);
}

void TfrmMain::FormActivate()
{
    if (!m_state.StartupComplete)
        close();
}

bool TfrmMain::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::StatusTip:
        setStatusText(0, static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    case QEvent::Show:
    case QEvent::WindowActivate:
        if (!m_activatedOnce && !m_state.StartupComplete) {
            m_activatedOnce = true;
            QTimer::singleShot(0, this, &TfrmMain::FormActivate);
        }
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void TfrmMain::restoreApplication()
{
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
}

void TfrmMain::bringApplicationToFront()
{
    if (!isVisible())
        return;
    raise();
    activateWindow();
}

// ---------------------------------------------------------------------------------
// Commands

void TfrmMain::edtDirectoryChange(const QString &text)
{
    if (text.isEmpty())
        edtDirectory->setText(QStringLiteral("\\"));
}

// ---------------------------------------------------------------------------------
// Modes

void TfrmMain::RxSpeedButton2Click()
{
    m_state.ScanMode = ScanMode::Tmp;
    RxSpeedButton2->setChecked(true);
    RegPanel->hide();
    RegList->hide();
    leaveRegistryMode();
    resetCounters();
    clearFoundFiles();
    btnSelectAll->setEnabled(true);
    btnFind->setEnabled(true);
    dup_panel->hide();
    btnSearch->setEnabled(false);
    showModeButtons(ScanMode::Tmp);
}

void TfrmMain::RxSpeedButton3Click()
{
    m_state.ScanMode = ScanMode::Dup;
    RxSpeedButton3->setChecked(true);
    RegPanel->hide();
    RegList->hide();
    leaveRegistryMode();
    resetCounters();
    clearFoundFiles();
    btnSelectAll->setEnabled(false);
    btnFind->setEnabled(false);
    dup_panel->show();
    btnSearch->setEnabled(true);
    showModeButtons(ScanMode::Dup);
    Timer2->start();
}

// RegPanel and RegList share the layout cells of Panel4 and FileListView1, so they
// always have exactly their bounds.
void TfrmMain::RxSpeedButton4Click()
{
    m_state.ScanMode = ScanMode::Reg;
    RxSpeedButton4->setChecked(true);
    m_registry = std::make_unique<kx::platform::Registry>(kx::platform::RegistryLocation::cleanerTarget());
    m_state.RegistryModeActive = true;
    RegPanel->show();
    RegPanel->raise();
    RegList->show();
    RegList->raise();
    showModeButtons(ScanMode::Reg);
}

void TfrmMain::leaveRegistryMode()
{
    if (!m_state.RegistryModeActive)
        return;
    m_state.RegistryModeActive = false;
    m_registry.reset();
}

// Only the command buttons of the current mode are visible; in the Dup mode the
// Select All and Delete buttons stay beside the Dup panel's Scan.
void TfrmMain::showModeButtons(ScanMode mode)
{
    const bool tmp = mode == ScanMode::Tmp;
    const bool dup = mode == ScanMode::Dup;
    const bool reg = mode == ScanMode::Reg;
    btnFind->setVisible(tmp);
    btnSearch->setVisible(dup);
    btnSelectAll->setVisible(!reg);
    btnDelete->setVisible(!reg);
    for (QToolButton *button : {RxSpeedButton5, RxSpeedButton6, RxSpeedButton7})
        button->setVisible(reg);
}

void TfrmMain::resetCounters()
{
    for (QLabel *counter : {s_lbl_size, s_lbl_found, s_lbl_scdirs})
        counter->setText(QStringLiteral("0"));
}

void TfrmMain::clearFoundFiles()
{
    FileListView1->clear();
}

int TfrmMain::foundFileCount() const
{
    return FileListView1->count();
}

// ---------------------------------------------------------------------------------
// Command state of the Tmp mode

void TfrmMain::enterScanningState()
{
    applyTmpPhase(TmpPhase::Scanning);
}

void TfrmMain::leaveScanningState(bool filesListed)
{
    applyTmpPhase(filesListed ? TmpPhase::EndedWithFiles : TmpPhase::EndedWithoutFiles);
}

void TfrmMain::applyTmpPhase(TmpPhase phase)
{
    const TmpCommandState state = TmpCommandState::forPhase(phase);
    const QString caption = uiText(state.scanButtonStops ? UiTextKey::lng_btn_stop : UiTextKey::lng_btn_scan);
    btnFind->setIcon(state.scanButtonStops ? kx::app::glyphs::stop() : kx::app::glyphs::search());
    btnFind->setText(caption);
    setHint(btnFind, uiText(state.scanButtonStops ? UiTextKey::lng_btn_stop_hint : UiTextKey::lng_btn_scan_hint));
    Scan1->setText(caption);
    btnSelectAll->setEnabled(state.selectAllEnabled);
    mnu_SelectAll->setEnabled(state.selectAllEnabled);
    btnDelete->setEnabled(state.deleteEnabled);
    mnu_Delete->setEnabled(state.deleteEnabled);
    mnu_Prop->setEnabled(state.propertiesEnabled);
    Printfoundfiles1->setEnabled(state.printEnabled);
    DiskListView1->setEnabled(state.driveListEnabled);
    for (QToolButton *modeButton : {RxSpeedButton2, RxSpeedButton3, RxSpeedButton4})
        modeButton->setEnabled(state.modeButtonsEnabled);
    SetAVI(state.animationKind);
    setTrayAnimated(state.trayAnimated);
    if (phase == TmpPhase::Scanning) {
        setStatusText(0, uiText(UiTextKey::lng_lbl_scan));
        return;
    }
    setStatusText(0, QString());
    setStatusText(1, state.showsNoFilesNote ? uiText(UiTextKey::lng_lbl_nofiles) : QString());
}

// ---------------------------------------------------------------------------------
// Status bar

QString TfrmMain::statusText(int panel) const
{
    if (panel < 0 || panel >= StatusPanelCount)
        return {};
    return m_statusPanels[panel]->text();
}

void TfrmMain::setStatusText(int panel, const QString &text)
{
    if (panel < 0 || panel >= StatusPanelCount)
        return;
    m_statusPanels[panel]->setText(text);
}

// ---------------------------------------------------------------------------------
// Quit flow

void TfrmMain::sys_closeClick()
{
    m_state.StopRequested = true;
    close();
}

// Every close request stops a running junk-file scan at its next check; the settings
// are written back, unless an error ends the program, and closing is always allowed.
void TfrmMain::closeEvent(QCloseEvent *event)
{
    m_state.StopRequested = true;
    if (!m_endingWithoutSaving)
        m_settings.save(*m_settingsWindow);
    event->accept();
}

// ---------------------------------------------------------------------------------
// Header picture

void TfrmMain::CheckToolbar()
{
    auto &options = m_settings.options();
    if (options.ToolIntUse)
        return;
    QPixmap picture;
    if (!options.ToolExtPic.isEmpty() && picture.load(options.ToolExtPic))
        Image2->setPixmap(picture);
    else
        options.ToolIntUse = true;
}

// ---------------------------------------------------------------------------------
// Language

// CurrentLanguageFile keeps the stored name; without one the bundled English file is read.
void TfrmMain::LoadLanguage(const QString &fileName)
{
    auto &table = kx::settings::UiTextTable::global();
    table.setCurrentLanguageFile(fileName);
    kx::settings::LoadLanguage(kx::settings::startupLanguageFile(fileName), table);
    kx::settings::ApplyLanguage(this, table, m_settings.options());
}

// ---------------------------------------------------------------------------------
// Entry points of other components

void TfrmMain::installErrorHandler()
{
    // The application-wide error handler installs itself here.
}

void TfrmMain::AppException(const QString &message)
{
    // Until the error handler with its report window is in place, the error is
    // written out and the program ends without writing its settings back: what was
    // loaded may be incomplete, and saving it would overwrite the stored values.
    m_endingWithoutSaving = true;
    QTextStream(stderr) << ProgramTitle << ": " << message << '\n';
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(1); },
                              Qt::QueuedConnection);
}

void TfrmMain::SetAVI(int)
{
    // The header animation switches the scan indicator's animation kind here.
}

void TfrmMain::setTrayAnimated(bool)
{
    // The tray icon starts or stops its animation here.
}

void TfrmMain::sndPlay(const QString &)
{
    // The sounds play the named wave file here, without waiting for it.
}

