#pragma once
// The main window: header strip with the mode and command buttons, the input and status
// strip, the found-files list with the side bar, and the status bar. It owns the state
// of the three modes (Tmp, Dup, Reg), runs the creation steps and the post-start steps,
// reads the command line, and saves the settings when it closes.
//
// The private functions listed under "entry points" are where the components that are
// not part of the window itself (drive list, found-files list, junk-file search,
// duplicate finder, filters, sounds, animation, tray icon, error handler) hook in; each
// names its component in a comment.

#include "CommandLine.h"
#include "MainState.h"
#include "TmpCommandState.h"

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
class QSystemTrayIcon;
class QTimer;
class QToolButton;
class QTreeWidget;
class TDiskListView;
class TFileListView;
class TfrmControlPanel;
class Tfilter_settings;

namespace kx::platform {
class Registry;
}
namespace kx::settings {
class SettingsStore;
class FilterState;
enum class Filter;
}
namespace kx::app {
class MainWindowSettings;
class DuplicateWindowHost;
}
namespace kx::duplicates {
class DuplicateSearch;
}
namespace kx::scan {
struct DriveInfoFields;
struct JunkSearchRules;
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
             QWidget *splash = nullptr, QWidget *parent = nullptr);
    ~TfrmMain() override;

    kx::app::MainState &state() { return m_state; }
    const kx::app::MainState &state() const { return m_state; }
    kx::settings::SettingsStore &settings() { return m_settings; }

    // The registry access object of the Reg mode; null outside it.
    kx::platform::Registry *registryAccess() const { return m_registry.get(); }

    // The application's help file (DOS path).
    QString helpFile() const { return m_helpFile; }
    // The duplicate finder's list files (host paths): Saved.kdl, Skip.kdl, New.kdl.
    QString savedListFile() const { return m_savedListFile; }
    QString skipListFile() const { return m_skipListFile; }
    QString newListFile() const { return m_newListFile; }
    // The duplicate finder of the Dup mode.
    kx::duplicates::DuplicateSearch *duplicateSearch() const { return m_duplicates; }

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

    // The found-files list: emptied by the mode switches; its entries count.
    void clearFoundFiles();
    int foundFileCount() const;

    // Expands a comma text of file specifications into full file names (see
    // kx::app::expandFileSpecs) and adds them to the list.
    void ExpandFileSpecs(kx::SortedStringList &target, const QString &text);

    // Filters: the active filter and its masks, which the junk-file search reads.
    kx::settings::FilterState &filters() { return *m_filters; }
    const kx::SortedStringList &activeMaskList() const;
    // The Options dialog and the filter settings dialog, once they are created.
    void attachControlPanel(TfrmControlPanel &controlPanel);
    void attachFilterSettings(Tfilter_settings &filterSettings);

public slots:
    // Scan: starts a junk-file scan, or asks the running one to stop.
    void btnFind2Click();
    // Select All and Delete: filled by the found-files list and the delete engine.
    void btnSelectAll2Click();
    void btnDelete2Click();
    // del_combo chose a delete method: the Options dialog's button of that method is
    // checked and its handler run (TfrmMainDelete.cpp).
    void del_comboChange(int index);

    // The Dup panel: Scan or Stop of a duplicate search; an emptied In box gets "\" back.
    void btnSearchClick();
    void edtRootDirChange(const QString &text);

    // The three mode buttons.
    void RxSpeedButton2Click(); // Tmp
    void RxSpeedButton3Click(); // Dup
    void RxSpeedButton4Click(); // Reg

    // btnExit and the tray menu's Exit: stop a running scan, then close.
    void sys_closeClick();
    // An emptied folder mask box gets "\" back at once.
    void edtDirectoryChange(const QString &text);
    // The post-start steps, 100 ms after the message loop starts.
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

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Window regions, one builder each.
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
    void connectCommands();

    // Menus, one builder each.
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
    static void setHint(QWidget *widget, const QString &hint);

    // Creation steps, in order.
    void FormCreate();
    void keepStartupDefaults();
    void showVersionText();
    void resetScanFlags();
    void disableFileCommands();
    // True when the settings and the mask lists were loaded; false when loading the
    // mask lists failed and the error went to the error handler.
    bool loadSettings();
    void createFileLists();
    void ReadCommandLine();
    void completeStartup();
    void showUserFilterNames();
    void setDuplicateListFiles();
    void releaseSplash();

    // Modes.
    void leaveRegistryMode();
    void showModeButtons(kx::app::ScanMode mode);
    void resetCounters();
    void applyTmpPhase(kx::app::TmpPhase phase);
    void restoreApplication();
    void bringApplicationToFront();
    int minimumTrackHeight() const;

    // The header picture chosen by ToolIntUse and ToolExtPic.
    void CheckToolbar();

    // Loads the language file into the UI text table and puts its texts on the window.
    void LoadLanguage(const QString &fileName);

    // Entry points of other components; they do nothing in the window itself.
    void installErrorHandler();                    // application-wide error handler
    void AppException(const QString &message);     // application-wide error handler
    void selectNormalFilter();                     // filters
    void connectFilterCommands();                  // filters
    void showActiveFilterName(kx::settings::Filter filter); // filters
    void createDuplicateWorkLists();               // duplicate candidate collection
    void SetAVI(int kind);                         // header animation
    void setTrayAnimated(bool animated);           // tray icon
    void applyListLooks();                         // found-files list, registry list, drive list
    void sndPlay(const QString &name);             // sounds
    void fillDriveList();                          // drive list
    QString selectedDriveLetters() const;          // drive list
    void runJunkSearch();                          // junk-file search
    void Timer2Timer();                            // saved duplicate lists

    // Drive list and found-files list (TfrmMainLists.cpp).
    void DiskListView1Change(const QString &driveLetters);
    void DiskListView1SelectItem(const kx::scan::DriveInfoFields &fields);
    void Diskinformation1Click();
    void FileListView1Click();
    void FileListView1SelectItem();
    void followFileSelection();
    void connectListCommands();

    // Delete engine (TfrmMainDelete.cpp).
    void connectDeleteOptions();
    void showCountersAfterDeletion(qint64 removedKB);

    // Junk-file search (TfrmMainJunkSearch.cpp).
    void writeReportHeader();
    kx::scan::JunkSearchRules junkSearchRules() const;
    void saveDuplicateLists();                     // saved duplicate lists

    kx::settings::SettingsStore &m_settings;
    kx::app::CommandLine m_commandLine;
    QWidget *m_splash;
    kx::app::MainState m_state;
    std::unique_ptr<kx::platform::Registry> m_registry;
    std::unique_ptr<kx::app::MainWindowSettings> m_settingsWindow;
    std::unique_ptr<kx::settings::FilterState> m_filters;
    TfrmControlPanel *m_controlPanel = nullptr;
    Tfilter_settings *m_filterSettings = nullptr;
    QString m_helpFile;
    QString m_savedListFile;
    QString m_skipListFile;
    QString m_newListFile;
    std::shared_ptr<kx::app::DuplicateWindowHost> m_duplicateHost;
    kx::duplicates::DuplicateSearch *m_duplicates = nullptr; // a child of the window
    bool m_activatedOnce = false;
    // Set by AppException: the program ends without writing its settings back.
    bool m_endingWithoutSaving = false;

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
    QFrame *RegPanel = nullptr;

    // List area and side bar.
    TFileListView *FileListView1 = nullptr;
    QTreeWidget *RegList = nullptr;
    QFrame *Panel6 = nullptr;

    // Status bar.
    QStatusBar *status_label = nullptr;
    std::array<QLabel *, StatusPanelCount> m_statusPanels{};

    // Hidden controls.
    QPlainTextEdit *Memo1 = nullptr;
    QListWidget *sel_files = nullptr;
    QListWidget *SelReg = nullptr;
    QLabel *back_pic = nullptr;
    QLabel *Label_stat_ver = nullptr;

    // Menus and entries that the command state changes.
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
    QAction *Printfoundfiles1 = nullptr;
    QAction *Scan1 = nullptr;
    QAction *Exit1 = nullptr;
    QAction *Find1 = nullptr;
    QAction *Exit2 = nullptr;
    std::array<QAction *, 5> mnuFilter{};

    QSystemTrayIcon *Main_tray = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
};
