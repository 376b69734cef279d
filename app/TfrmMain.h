#pragma once
// The main window: header strip with the mode and command buttons, the input and status
// strip, the found-files list with the side bar, and the status bar. It builds these
// regions and hands their controls to the controllers that do the work:
//   TmpController, DupController, RegController  the three modes
//   FileCommandsController                        Select All, Delete, the delete method
//   FilterController                              the filter buttons, menu and label
//   MainDialogs                                   the dialogs and the help, tools and
//                                                 maintenance menus
//   TrayController                                the tray icon and its menu
//   MainStatusBar                                 the three panels and the hints
//   AppErrorHandler                               errors nobody caught
// The controls are kept in MainWindowControls (m_ui); applyMainWindowTexts puts the
// chosen language on them.
// The window itself runs the creation and post-start steps, reads the command line,
// switches the modes, keeps the status bar, and saves the settings when it closes.
//
// Its files:
//   TfrmMain.cpp            creation and post-start steps, command line, modes, status
//                           bar, quit flow, header picture, language, handlers
//   TfrmMainLayout.cpp      the regions and their controls
//   TfrmMainControllers.cpp the controllers, the window's own menus, the connections

#include "CommandLine.h"
#include "MainState.h"
#include "MainWindowControls.h"

#include <QMainWindow>

#include <memory>

class TfrmSplash;

namespace kx::scan {
struct DriveInfoFields;
}
namespace kx::settings {
class DeleteMethodState;
class FilterState;
class SettingsStore;
}
namespace kx::app {
class AppErrorHandler;
class CommandStateView;
class CounterLabels;
class DupController;
class FileCommandsController;
class FilterController;
class HeaderAnimation;
class MainCommands;
class MainDialogs;
class MainStatusBar;
class MainWindowSettings;
class RegController;
class SoundPlayer;
class TmpController;
class TrayController;
}

class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int FixedWidth = 640;
    static constexpr int DesignMinimumHeight = 480;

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
    kx::settings::FilterState &filters() { return *m_filters; }
    kx::settings::DeleteMethodState &deleteMethod() { return *m_deleteMethod; }
    kx::app::CounterLabels &counters() { return *m_counters; }
    // The controllers, for the program's other windows and for tests.
    kx::app::MainDialogs &dialogs() { return *m_dialogs; }
    kx::app::AppErrorHandler &errorHandler() { return *m_errors; }
    kx::app::FileCommandsController &fileCommands() { return *m_fileCommands; }
    kx::app::TmpController &junkFiles() { return *m_tmp; }
    kx::app::DupController &duplicates() { return *m_dup; }
    kx::app::RegController &registry() { return *m_reg; }

    // The application's help file (DOS path).
    QString helpFile() const { return m_helpFile; }

    // Status bar panels 0 (activity), 1 (details), 2 (version).
    QString statusText(int panel) const;
    void setStatusText(int panel, const QString &text);

    // Starts a junk-file scan, or asks the running one to stop; nothing while the
    // registry is scanned or cleaned.
    void scanOrStopJunkSearch();
    bool junkScanRunning() const;
    // Leaves the current mode and enters mode.
    void switchMode(kx::app::ScanMode mode);
    // The post-start steps: the drive list, then the command line's scan and deletion.
    void runPostStartSteps();

    // Puts "Kestrix 99 - " and the selected drives ("C: D: ") into the window caption
    // and the tray icon's hint; driveLetters as "CD".
    void showSelectedDrives(const QString &driveLetters);
    int foundFileCount() const;

public slots:
    // Handlers of the window's controls. Each forwards to the window's or a
    // controller's function that does the work.
    void btnFind2Click();      // btnFind, Find1, Scan1
    void btnSelectAll2Click(); // btnSelectAll, mnu_SelectAll
    void btnDelete2Click();    // btnDelete, mnu_Delete
    void del_comboChange(int index);
    void edtDirectoryChange(const QString &text);
    void btnSearchClick();
    void edtRootDirChange(const QString &text);
    void RxSpeedButton5Click(); // Reg mode: Start
    void RxSpeedButton6Click(); // Stop
    void RxSpeedButton7Click(); // Clean
    void mnu_RegRestoreClick();
    void RxSpeedButton2Click(); // Tmp
    void RxSpeedButton3Click(); // Dup
    void RxSpeedButton4Click(); // Reg
    // btnExit, sys_close, Exit1, Exit2: stop a running scan, then close.
    void sys_closeClick();
    void Timer1Timer();
    // Closes the window when its creation did not complete.
    void FormActivate();
    void DiskListView1Change(const QString &driveLetters);
    void DiskListView1SelectItem(const kx::scan::DriveInfoFields &fields);
    void FileListView1Click();
    void FileListView1SelectItem();

protected:
    void closeEvent(QCloseEvent *event) override;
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
    void buildHiddenControls(QWidget *parent);
    void buildTimers();

    // The controllers, the window's own menus and the connections
    // (TfrmMainControllers.cpp).
    void createControllers();
    void createCommandState();
    void createTmpController();
    void createDupController();
    void createRegController();
    void createFileCommands();
    void createFilterController();
    void createDialogs();
    void buildWindowMenus();
    void connectCommands();
    void connectLists();
    // Status texts and animations; the scans' tray animation and sounds too.
    template <typename Controller>
    void connectWindowSignals(Controller *controller);

    // Creation steps, in order (TfrmMain.cpp).
    void FormCreate();
    void keepStartupDefaults();
    // True when the settings and the mask lists were loaded; false when loading the
    // mask lists failed and the error went to the error handler.
    bool loadSettings();
    void ReadCommandLine();
    void LoadLanguage(const QString &fileName);
    void applyLanguage();
    // Hides the splash (holding it a while where somebody watches) and releases it.
    void releaseSplash();
    // The same at once, without the hold: a message box must never open under it.
    void dismissSplash();

    void applyCommandState();
    void followDriveSelection(const QString &driveLetters);
    void applyListLooks();
    // The header picture chosen by ToolIntUse and ToolExtPic.
    void CheckToolbar();
    // Plays animation kind 1, 2 or 3 of the scan indicator from its first frame.
    void SetAVI(int kind);
    // Plays InstPath\sounds\name without waiting; a missing file is silent.
    void sndPlay(const QString &name);

    kx::settings::SettingsStore &m_settings;
    kx::app::CommandLine m_commandLine;
    TfrmSplash *m_splash;
    kx::app::MainState m_state;
    QString m_helpFile;
    bool m_activatedOnce = false;
    bool m_endsProgram = false;
    std::unique_ptr<kx::app::AppErrorHandler> m_errors;
    std::unique_ptr<kx::app::MainWindowSettings> m_settingsWindow;
    std::unique_ptr<kx::settings::FilterState> m_filters;
    std::unique_ptr<kx::settings::DeleteMethodState> m_deleteMethod;

    // Command state and controllers.
    kx::app::MainCommands *m_commands = nullptr;
    std::unique_ptr<kx::app::CommandStateView> m_commandView;
    std::unique_ptr<kx::app::CounterLabels> m_counters;
    kx::app::TmpController *m_tmp = nullptr;
    kx::app::DupController *m_dup = nullptr;
    kx::app::RegController *m_reg = nullptr;
    kx::app::FileCommandsController *m_fileCommands = nullptr;
    kx::app::FilterController *m_filterMenu = nullptr;
    kx::app::MainDialogs *m_dialogs = nullptr;
    kx::app::TrayController *m_tray = nullptr;
    kx::app::HeaderAnimation *m_headerAnimation = nullptr;
    kx::app::SoundPlayer *m_sounds = nullptr;

    kx::app::MainWindowControls m_ui;
    kx::app::MainStatusBar *m_statusBar = nullptr;
};
