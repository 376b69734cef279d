#pragma once
// The main window: header strip with the mode and command buttons, the input and status
// strip, the found-files list with the side bar, and the status bar. It builds these
// regions and hands each mode's controls to that mode's controller (TmpController,
// DupController, RegController, and FileCommandsController for the commands on the
// found-files list); it runs the creation steps and the post-start steps, reads the
// command line, switches the modes, applies the command state, and saves the settings
// when it closes.
//
// The window's own files:
//   TfrmMain.cpp            creation and post-start steps, command line, modes, command
//                           state, status bar, quit flow, header picture and language
//   TfrmMainLayout.cpp      the regions and their controls
//   TfrmMainMenus.cpp       the menus and the wiring of the commands
//   TfrmMainControllers.cpp the controllers and the handlers that forward to them
//   TfrmMainFilters.cpp     filters, the filter settings dialog and the Options dialog
//   TfrmMainLists.cpp       the drive list, drive information, file properties, system
//                           information and the lists' looks
//   TfrmMainTray.cpp        the tray icon, minimising to the tray, the header animation,
//                           the sounds
//   TfrmMainErrors.cpp      the application-wide error handler

#include "CommandLine.h"
#include "MainState.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QStatusBar;
class QTimer;
class QToolButton;
class TDiskListView;
class TFileListView;
class TfrmControlPanel;
class TfrmDriveInfo;
namespace kx::registry {
class CleanLog;
}
class TfrmFileProperties;
class TfrmSysInfo;
class TfrmRuntimeError;
class TfrmPrintStatus;
class TfrmAbout;
class TfrmSplash;
class Tfilter_settings;

namespace kx::platform {
class Registry;
}
namespace kx::scan {
class FileReportView;
}
namespace kx::settings {
class DeleteMethodState;
class SettingsStore;
class FilterState;
enum class Filter;
}
namespace kx::dialogs {
class PrintCommand;
}
namespace kx::app {
class CommandStateView;
class CounterLabels;
class DupController;
class FileCommandsController;
class HeaderAnimation;
class MainCommands;
class MainWindowSettings;
class MinimiseToTray;
class ModeController;
class RegController;
class SoundPlayer;
class TmpController;
class TrayIcon;
}
namespace kx::duplicates {
class DuplicateSearch;
}
namespace kx::scan {
struct DriveInfoFields;
}

class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int FixedWidth = 640;
    static constexpr int DesignMinimumHeight = 480;
    static constexpr int StatusPanelCount = 3;

    // Builds the window and runs its creation steps: loads the settings into the store
    // and the window, reads the command line, hides and releases the splash (when one
    // is given). The store must outlive the window.
    TfrmMain(kx::settings::SettingsStore &settings, const kx::app::CommandLine &commandLine,
             TfrmSplash *splash = nullptr, QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Makes closing this window (Exit, the close box) end the program's message loop,
    // after the settings were written back. No other window ends the program.
    void setEndsProgram(bool ends) { m_endsProgram = ends; }

    kx::app::MainState &state() { return m_state; }
    const kx::app::MainState &state() const { return m_state; }
    kx::settings::SettingsStore &settings() { return m_settings; }

    // The registry access object of the Reg mode; null outside it.
    kx::platform::Registry *registryAccess() const;

    // The application's help file (DOS path).
    QString helpFile() const { return m_helpFile; }
    // The duplicate finder's list files (host paths): Saved.kdl, Skip.kdl, New.kdl.
    QString savedListFile() const;
    QString skipListFile() const;
    QString newListFile() const;
    // The duplicate finder of the Dup mode.
    kx::duplicates::DuplicateSearch *duplicateSearch() const;

    // The figures of the status area's counters, which its labels show.
    kx::app::CounterLabels &counters() { return *m_counters; }

    // Status bar panels 0 (activity), 1 (details), 2 (version).
    QString statusText(int panel) const;
    void setStatusText(int panel, const QString &text);

    // Command state of the Tmp mode, for the junk-file search: entering the scan, and
    // its end with or without listed files.
    void enterScanningState();
    void leaveScanningState(bool filesListed);

    // Puts "Kestrix 99 - " and the selected drives ("C: D: ") into the window caption
    // and the tray icon's hint; driveLetters as "CD".
    void showSelectedDrives(const QString &driveLetters);

    // The found-files list's entries count.
    int foundFileCount() const;

    // Expands a comma text of file specifications into full file names (see
    // kx::app::expandFileSpecs) and adds them to the list.
    void ExpandFileSpecs(kx::SortedStringList &target, const QString &text);

    // Filters: the active filter and its masks, which the junk-file search reads.
    kx::settings::FilterState &filters() { return *m_filters; }
    const kx::SortedStringList &activeMaskList() const;
    // The delete method, which del_combo and the Options dialog show.
    kx::settings::DeleteMethodState &deleteMethod() { return *m_deleteMethod; }
    // The Options dialog, the filter settings dialog and the drive information dialog,
    // once they are created.
    void attachControlPanel(TfrmControlPanel &controlPanel);
    void attachFilterSettings(Tfilter_settings &filterSettings);
    void attachDriveInfo(TfrmDriveInfo &driveInfo);
    void attachFileProperties(TfrmFileProperties &fileProperties);
    void attachSysInfo(TfrmSysInfo &sysInfo);
    void attachRuntimeError(TfrmRuntimeError &runtimeError);
    void attachPrintStatus(TfrmPrintStatus &printStatus);
    void attachAbout(TfrmAbout &about);
    // The report that Print writes: the last junk-file search's header lines, then the
    // found files from the last entry to the first.
    QStringList foundFilesReport() const;
    // What the registry cleaner's Clean did, for the log window.
    kx::registry::CleanLog &registryLog();

public slots:
    // Handlers. Each forwards to the controller or logic object that does the work.

    // btnFind, Find1, Scan1: starts a junk-file scan, or asks the running one to stop.
    void btnFind2Click();
    // btnSelectAll, mnu_SelectAll.
    void btnSelectAll2Click();
    // btnDelete, mnu_Delete.
    void btnDelete2Click();
    // del_combo chose a delete method.
    void del_comboChange(int index);
    // edtDirectory: an emptied folder mask box gets "\" back at once.
    void edtDirectoryChange(const QString &text);

    // btnSearch: Scan or Stop of a duplicate search; edtRootDir: an emptied In box gets
    // "\" back; Timer2: the offer of the saved lists.
    void btnSearchClick();
    void edtRootDirChange(const QString &text);
    void Timer2Timer();

    // RxSpeedButton5, 6, 7: Start, Stop and Clean of the Reg mode.
    void RxSpeedButton5Click();
    void RxSpeedButton6Click();
    void RxSpeedButton7Click();
    // mnu_RegRestore: the registry backup files, to restore values from.
    void mnu_RegRestoreClick();

    // The three mode buttons.
    void RxSpeedButton2Click(); // Tmp
    void RxSpeedButton3Click(); // Dup
    void RxSpeedButton4Click(); // Reg

    // btnExit, sys_close, Exit1 (tray menu), Exit2 (file menu): stop a running scan,
    // then close.
    void sys_closeClick();
    // Timer1: the post-start steps, 100 ms after the message loop starts.
    void Timer1Timer();
    // Closes the window when its creation did not complete.
    void FormActivate();

    // Options1, Options2: the Options dialog, with Scan disabled while it is open.
    void Label10Click();
    // Filters: Normal (ToolbarButton971, the main part of ToolbarButton973,
    // NormalSearch1), Extra (ToolbarButton972, Extrafiles1), the user filters of the
    // filter menu, and the filter settings dialog (Settings1, the Options dialog's Setup).
    void ToolbarButton971Click();
    void ToolbarButton972Click();
    void mnuFilter11Click();
    void mnuFilter21Click();
    void mnuFilter31Click();
    void mnuFilter41Click();
    void mnuFilter51Click();
    void Filtersettings1Click();
    // Enables each user filter's Options button and menu entry when the filter holds masks.
    void UpdateUserFilterStates();

    // DiskListView1: the drive selection (caption), the selected drive (drive
    // information), Diskinformation1 of its menu.
    void DiskListView1Change(const QString &driveLetters);
    void DiskListView1SelectItem(const kx::scan::DriveInfoFields &fields);
    void Diskinformation1Click();
    // FileListView1: a click, a change of the selection.
    void FileListView1Click();
    void FileListView1SelectItem();
    // mnu_Prop and a double click on FileListView1: the first selected entry's file.
    void mnu_PropClick();
    // ToolbarButton975, SystemInformation1 of the tray menu.
    void ToolbarButton975Click();

    // The maintenance-tools menu verktyg: each starts the system's counterpart of a
    // Windows maintenance program, or does nothing where there is none.
    void Scandisk1Click();
    void Scanreg1Click();
    void N3RegEdit1Click();
    void N41Click();
    void N5SystemConfiguration1Click();
    // The help menu: the program's help pages and the two web sites in the browser.
    void IntroUsage1Click();
    void Howtousehelp1Click();
    void NorvaleOnline1Click();
    void mnu_KestrixhomeClick();
    // About2 (help menu), About1 (tray menu): the about box, prepared anew each time.
    void About1Click();
    // Printfoundfiles1: prints the found files or writes them to a file.
    void Printfoundfiles1Click();

    // Main_tray double-clicked, ShowKestrix1 of the tray menu: the window comes back
    // from the tray, to the front.
    void Main_TrayDblClick();
    void ShowKestrix1Click();
    // The window was minimised or restored (by any means): the tray menu and the
    // taskbar entry follow.
    void AppEvents1Minimize();
    void AppEvents1Restore();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Window regions, one builder each (TfrmMainLayout.cpp).
    void buildWindow();
    void buildHeader(QWidget *parent);
    void buildModeButtons(QWidget *header);
    void buildCommandRow(QWidget *header);
    void buildOutsideHeaderControls(QWidget *header);
    void buildInputPanel(QWidget *parent);
    void buildFolderMaskArea(QWidget *panel);
    void buildDupPanel(QWidget *panel);
    void buildStatusArea(QWidget *panel);
    void buildFilterControls(QWidget *panel);
    void buildRegistryPanel(QWidget *parent);
    void buildListArea(QWidget *parent);
    void buildSideBar(QWidget *parent);
    void buildStatusBar();
    void buildHiddenControls(QWidget *parent);
    void buildTimers();

    // Menus, one builder each, and the wiring of the commands (TfrmMainMenus.cpp).
    void buildMenus();
    void buildHelpMenu();
    void buildToolsMenu();
    void buildMaintenanceMenu();
    void buildViewMenu();
    void buildTrayMenu();
    void buildFileMenu();
    void buildFilterMenu();
    void buildDiskMenu();
    void buildListMenu();
    QAction *addMenuEntry(QMenu *menu, const char *name, const QString &caption);
    void connectCommands();

    // The controllers, each handed its mode's controls (TfrmMainControllers.cpp).
    void createControllers();
    void createCommandState();
    void createTmpController();
    void createDupController();
    void createRegController();
    void createFileCommands();
    // Status texts and animations; the scans' tray animation and sounds too.
    template <typename Controller>
    void connectWindowSignals(Controller *controller);
    // Starts a junk-file scan, or asks the running one to stop; nothing while the
    // registry is scanned or cleaned.
    void scanOrStopJunkSearch();

    // Creation steps, in order (TfrmMain.cpp).
    void FormCreate();
    void keepStartupDefaults();
    void showVersionText();
    void resetScanFlags();
    void disableFileCommands();
    // True when the settings and the mask lists were loaded; false when loading the
    // mask lists failed and the error went to the error handler.
    bool loadSettings();
    void createDuplicateWorkLists();
    void ReadCommandLine();
    void completeStartup();
    void showUserFilterNames();
    void applyLanguage();
    void fitFirstStatusPanel();
    void setDuplicateListFiles();
    // Hides the splash (holding it a while where somebody watches) and releases it.
    void releaseSplash();
    // The same at once, without the hold: a message box must never open under it.
    void dismissSplash();

    // Modes: leaving the old one, entering the new one (TfrmMain.cpp).
    void switchMode(kx::app::ScanMode mode);
    void showModeButtons(kx::app::ScanMode mode);
    void applyCommandState();
    void restoreApplication();
    void bringApplicationToFront();
    int minimumTrackHeight() const;

    // The header picture chosen by ToolIntUse and ToolExtPic.
    void CheckToolbar();

    // Loads the language file into the UI text table and puts its texts on the window.
    void LoadLanguage(const QString &fileName);

    // The application-wide error handler (TfrmMainErrors.cpp): the message window,
    // the error report window, then the end without writing the settings back.
    void installErrorHandler();
    void removeErrorHandler();
    void AppException(const QString &message);
    void showErrorMessage(const QString &message);
    // True means nobody can answer a window (an "-autodel" run).
    bool runsUnattended() const;
    void endProgram();

    // Tray icon, header animation and sounds (TfrmMainTray.cpp).
    void createTrayIcon();
    void createHeaderAnimation();
    void showMinimiseState();
    void restoreFromTray();
    // Plays animation kind 1, 2 or 3 of the scan indicator from its first frame; any
    // other kind changes nothing.
    void SetAVI(int kind);
    void setTrayAnimated(bool animated);
    // Plays InstPath\sounds\name without waiting; a missing file is silent.
    void sndPlay(const QString &name);

    // Filters (TfrmMainFilters.cpp).
    void selectNormalFilter();
    void connectFilterCommands();
    void showActiveFilterName(kx::settings::Filter filter);

    // Drive list, the dialogs on its entries and the found files', and the lists' looks
    // (TfrmMainLists.cpp).
    void connectListCommands();
    void fillDriveList();
    QString selectedDriveLetters() const;
    void followDriveSelection(const QString &driveLetters);
    void applyListLooks();
    void showFirstSelectedProperties();
    void showSystemInformation();
    void showAbout();

    kx::settings::SettingsStore &m_settings;
    kx::app::CommandLine m_commandLine;
    TfrmSplash *m_splash;
    kx::app::MainState m_state;
    std::unique_ptr<kx::app::MainWindowSettings> m_settingsWindow;
    std::unique_ptr<kx::settings::FilterState> m_filters;
    std::unique_ptr<kx::settings::DeleteMethodState> m_deleteMethod;
    TfrmControlPanel *m_controlPanel = nullptr;
    Tfilter_settings *m_filterSettings = nullptr;
    TfrmDriveInfo *m_driveInfo = nullptr;
    TfrmFileProperties *m_fileProperties = nullptr;
    TfrmSysInfo *m_sysInfo = nullptr;
    QString m_helpFile;
    bool m_activatedOnce = false;
    bool m_activeFilterNamed = false; // lbl_active_filter names a chosen filter
    TfrmRuntimeError *m_runtimeError = nullptr;
    TfrmAbout *m_about = nullptr;
    std::unique_ptr<kx::dialogs::PrintCommand> m_printCommand;
    // Set by AppException: the program ends without writing its settings back.
    bool m_endingWithoutSaving = false;
    // True while AppException shows its windows.
    bool m_reportingError = false;

    // Command state and controllers.
    kx::app::MainCommands *m_commands = nullptr;
    std::unique_ptr<kx::app::CommandStateView> m_commandView;
    std::unique_ptr<kx::app::CounterLabels> m_counters;
    kx::app::TmpController *m_tmp = nullptr;
    kx::app::DupController *m_dup = nullptr;
    kx::app::RegController *m_reg = nullptr;
    kx::app::FileCommandsController *m_fileCommands = nullptr;

    // Header strip.
    QLabel *Image2 = nullptr;
    QLabel *scan_anim = nullptr;
    QToolButton *btn_About = nullptr;
    QLabel *Label29 = nullptr;
    QButtonGroup *modeButtons = nullptr;
    QToolButton *RxSpeedButton2 = nullptr;
    QToolButton *RxSpeedButton3 = nullptr;
    QToolButton *RxSpeedButton4 = nullptr;
    QLabel *Label18 = nullptr;
    QComboBox *del_combo = nullptr;
    QToolButton *btnFind = nullptr;
    QToolButton *btnSelectAll = nullptr;
    QToolButton *btnDelete = nullptr;
    QToolButton *Label12 = nullptr;
    QToolButton *btnExit = nullptr;
    QToolButton *btnSearch = nullptr;
    QToolButton *RxSpeedButton5 = nullptr;
    QToolButton *RxSpeedButton6 = nullptr;
    QToolButton *RxSpeedButton7 = nullptr;
    QToolButton *sys_close = nullptr;
    QLabel *main_caption = nullptr;
    QLabel *lbl_caption = nullptr;

    // Input and status strip.
    QFrame *Panel4 = nullptr;
    TDiskListView *DiskListView1 = nullptr;
    QLineEdit *edtDirectory = nullptr;
    QFrame *dup_panel = nullptr;
    QLineEdit *edtFileMask = nullptr;
    QLineEdit *edtRootDir = nullptr;
    QLineEdit *edtSkipFolder = nullptr;
    QLabel *s_lbl_size = nullptr;
    QLabel *s_lbl_found = nullptr;
    QLabel *s_lbl_scdirs = nullptr;
    QProgressBar *Progress_bar = nullptr;
    QLabel *lbl_active_filter = nullptr;
    QToolButton *ToolbarButton971 = nullptr;
    QToolButton *ToolbarButton972 = nullptr;
    QToolButton *ToolbarButton973 = nullptr;
    QFrame *RegPanel = nullptr;
    QLineEdit *edKey = nullptr;
    QLineEdit *edTime = nullptr;
    QLineEdit *edValueName = nullptr;
    QLineEdit *edValue = nullptr;

    // List area and side bar.
    TFileListView *FileListView1 = nullptr;
    kx::scan::FileReportView *RegList = nullptr;
    QFrame *Panel6 = nullptr;
    QToolButton *Speedbutton4 = nullptr;
    QToolButton *RxSpeedButton1 = nullptr;
    QToolButton *ToolbarButton975 = nullptr;

    // Status bar.
    QStatusBar *status_label = nullptr;
    std::array<QLabel *, StatusPanelCount> m_statusPanels{};

    // Hidden controls.
    QPlainTextEdit *Memo1 = nullptr;
    QListWidget *sel_files = nullptr;
    QListWidget *SelReg = nullptr;
    QLabel *back_pic = nullptr;
    QLabel *Label_stat_ver = nullptr;

    // Menus and the entries the code touches.
    QMenu *help_popup = nullptr;
    QMenu *tools_popup = nullptr;
    QMenu *verktyg = nullptr;
    QMenu *pop_view = nullptr;
    QMenu *traypop = nullptr;
    QMenu *file_popup = nullptr;
    QMenu *filter_pop = nullptr;
    QMenu *disk_pop = nullptr;
    QMenu *list_pop = nullptr;
    QAction *mnu_SelectAll = nullptr;
    QAction *mnu_Delete = nullptr;
    QAction *mnu_Prop = nullptr;
    QAction *Options1 = nullptr;
    QAction *Printfoundfiles1 = nullptr;
    QAction *mnu_RegRestore = nullptr;
    QAction *Scan1 = nullptr;
    QAction *ShowKestrix1 = nullptr;
    QAction *Options2 = nullptr;
    QAction *SystemInformation1 = nullptr;
    QAction *Exit1 = nullptr;
    QAction *Find1 = nullptr;
    QAction *Exit2 = nullptr;
    QAction *NormalSearch1 = nullptr;
    QAction *Extrafiles1 = nullptr;
    QAction *Settings1 = nullptr;
    std::array<QAction *, 5> mnuFilter{};

    kx::app::TrayIcon *Main_tray = nullptr;
    kx::app::MinimiseToTray *m_minimiseToTray = nullptr;
    // True while the minimised window is hidden, its taskbar entry given up for the tray.
    bool m_hiddenInTray = false;
    bool m_endsProgram = false;
    kx::app::HeaderAnimation *m_headerAnimation = nullptr;
    kx::app::SoundPlayer *m_sounds = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
};
