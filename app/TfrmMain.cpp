// The main window's behaviour: creation steps, post-start steps, command line, modes,
// command state, status bar, quit flow, header picture and language.

#include "TfrmMain.h"

#include "AppFolders.h"
#include "ApplyLanguage.h"
#include "CommandStateView.h"
#include "CounterLabels.h"
#include "DeleteMethodState.h"
#include "DupController.h"
#include "FileCommandsController.h"
#include "FilePatternExpansion.h"
#include "FilterState.h"
#include "HeaderPictureFile.h"
#include "LanguageFiles.h"
#include "MainCommands.h"
#include "MainWindowSettings.h"
#include "PrintCommand.h"
#include "RegController.h"
#include "SettingsError.h"
#include "SettingsStore.h"
#include "TFileListView.h"
#include "TfrmSplash.h"
#include "TmpController.h"
#include "TrayIcon.h"
#include "UiTextTable.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>

using kx::app::ScanMode;

namespace {

const QString ProgramTitle = QStringLiteral("Kestrix 99");
// The hint colour $FFDCB9 (blue, green, red): a pale blue.
const QColor HintColour(0xB9, 0xDC, 0xFF);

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
    m_filters = std::make_unique<kx::settings::FilterState>(m_settings.options(),
                                                            [this] { return m_state.JunkScanRunning; });
    m_deleteMethod = std::make_unique<kx::settings::DeleteMethodState>(m_settings.options());
    buildWindow();
    createControllers();
    connectCommands();
    connectListCommands();
    connectFilterCommands();
    m_settingsWindow = std::make_unique<kx::app::MainWindowSettings>(
        *this, kx::app::MainWindowSettings::Fields{edtFileMask, edtRootDir, edtSkipFolder, edtDirectory},
        [this] { CheckToolbar(); });
    FormCreate();
    Timer1->start();
}

TfrmMain::~TfrmMain()
{
    removeErrorHandler();
    if (m_state.ScanMode == ScanMode::Dup && foundFileCount() > 0)
        m_dup->saveLists();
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

// Nothing is listed yet: the command state disables the commands on the list.
void TfrmMain::disableFileCommands()
{
    applyCommandState();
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
    QStringList ambiguousDeleteSpecs;
    for (const kx::app::CommandLineOption &option : m_commandLine.options()) {
        switch (option.kind) {
        case Kind::AutoDelete:
            m_state.AutoDelete = true;
            break;
        case Kind::Ignore:
            ExpandFileSpecs(m_state.IgnoreFileList, option.fileSpecs);
            break;
        case Kind::Delete:
            ambiguousDeleteSpecs << kx::app::expandDeleteSpecs(m_state.DeleteFileList, option.fileSpecs);
            break;
        case Kind::AutoScan:
            // The drive list is still empty here: this scan lists the "-delete=" files only.
            restoreApplication();
            scanOrStopJunkSearch();
            bringApplicationToFront();
            break;
        }
    }
    kx::app::reportAmbiguousDeleteSpecs(ambiguousDeleteSpecs, m_state.AutoDelete);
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

// The table's texts on the window, with the filter names that come from it.
void TfrmMain::applyLanguage()
{
    kx::settings::ApplyLanguage(this, kx::settings::UiTextTable::global(), m_settings.options());
    m_reg->applyLanguage();
    if (!m_filters)
        return;
    // Until a filter is chosen the label keeps the design's caption.
    if (m_activeFilterNamed)
        showActiveFilterName(m_filters->activeFilter());
    else
        lbl_active_filter->setText(kx::settings::uiText(kx::settings::UiTextKey::lng_mnu_normalsearch));
    showUserFilterNames();
}

void TfrmMain::showUserFilterNames()
{
    const auto &names = m_settings.options().UserFilterName;
    for (std::size_t n = 0; n < mnuFilter.size(); ++n)
        mnuFilter[n]->setText(kx::settings::FilterState::userFilterCaption(names[n]));
}

void TfrmMain::setDuplicateListFiles()
{
    m_dup->setListFolder(kx::platform::userDataFolder() + QStringLiteral("/sys/"));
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

void TfrmMain::dismissSplash()
{
    if (m_splash)
        m_splash->setHoldMs(0);
    releaseSplash();
}

// ---------------------------------------------------------------------------------
// Post-start steps and activation

void TfrmMain::Timer1Timer()
{
    Timer1->stop();
    m_helpFile = m_settings.options().InstPath + QStringLiteral("\\help\\Kestrix99.hlp");
    fillDriveList();
    followDriveSelection(selectedDriveLetters());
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
    if (Main_tray)
        Main_tray->setToolTip(caption);
    for (QLabel *label : {main_caption, lbl_caption})
        label->setText(caption);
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
// Modes: the old mode is left, the new one entered.

void TfrmMain::RxSpeedButton2Click()
{
    switchMode(ScanMode::Tmp);
}

void TfrmMain::RxSpeedButton3Click()
{
    switchMode(ScanMode::Dup);
}

void TfrmMain::RxSpeedButton4Click()
{
    switchMode(ScanMode::Reg);
}

void TfrmMain::switchMode(ScanMode mode)
{
    // Both in the order of ScanMode: Tmp, Dup, Reg.
    const std::array<kx::app::ModeController *, 3> controllers{m_tmp, m_dup, m_reg};
    const std::array<QToolButton *, 3> buttons{RxSpeedButton2, RxSpeedButton3, RxSpeedButton4};
    controllers[std::size_t(m_state.ScanMode)]->leave();
    m_state.ScanMode = mode;
    buttons[std::size_t(mode)]->setChecked(true);
    m_commands->setMode(mode);
    controllers[std::size_t(mode)]->enter();
    showModeButtons(mode);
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
    mnu_RegRestore->setVisible(reg);
}

int TfrmMain::foundFileCount() const
{
    return FileListView1->count();
}

// ---------------------------------------------------------------------------------
// Command state

void TfrmMain::applyCommandState()
{
    m_commandView->apply(m_commands->state());
}

void TfrmMain::enterScanningState()
{
    m_tmp->enterScanningState();
}

void TfrmMain::leaveScanningState(bool filesListed)
{
    m_tmp->leaveScanningState(filesListed);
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
    if (panel == 0)
        fitFirstStatusPanel();
}

// A long hint or activity in panel 0 spreads over panel 1 while it shows, left-aligned,
// rather than being cut at both ends; panel 1 comes back with the next text that fits.
void TfrmMain::fitFirstStatusPanel()
{
    QLabel *first = m_statusPanels[0];
    QLabel *second = m_statusPanels[1];
    const QRect normal(0, first->y(), second->x(), first->height());
    const int room = normal.width() - first->contentsMargins().left() - first->contentsMargins().right()
                     - 2 * first->frameWidth();
    const bool spread = first->fontMetrics().horizontalAdvance(first->text()) > room;
    first->setGeometry(spread ? normal.adjusted(0, 0, second->width(), 0) : normal);
    first->setAlignment(spread ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    second->setVisible(!spread);
    first->raise();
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
    if (!m_endingWithoutSaving)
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
        Image2->setPixmap(QPixmap::fromImage(picture));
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

// ---------------------------------------------------------------------------------
// Entry points of other components

