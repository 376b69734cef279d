#pragma once
// The dialogs the main window opens and the menus that lead to them: the Options
// dialog and the tools menu (Options, Print "Found-files", Restore), the filter
// settings dialog, the properties of a found file, the drive and the system
// information, the about box, printing, the help menu (help pages, the two web sites)
// and the maintenance-tools menu. The dialogs are created after the main window and
// attached here; until then their commands do nothing.

#include <QObject>
#include <QStringList>

#include <memory>

class QAction;
class QMenu;
class QPixmap;
class QPlainTextEdit;
class QToolButton;
class QWidget;
class TDiskListView;
class TFileListView;
class TfrmAbout;
class TfrmControlPanel;
class TfrmDriveInfo;
class TfrmFileProperties;
class TfrmPrintStatus;
class TfrmSysInfo;
class Tfilter_settings;

namespace kx::dialogs {
class PrintCommand;
}
namespace kx::scan {
struct DriveInfoFields;
}
namespace kx::settings {
class FilterState;
struct Options;
}

namespace kx::app {

class MainCommands;

class MainDialogs : public QObject
{
    Q_OBJECT
public:
    struct Widgets
    {
        QToolButton *btn_About = nullptr;      // opens the help menu
        QToolButton *Label12 = nullptr;        // opens the tools menu
        QToolButton *RxSpeedButton1 = nullptr; // opens the maintenance-tools menu
        QToolButton *ToolbarButton975 = nullptr; // system information
        QPlainTextEdit *Memo1 = nullptr;       // the last junk scan's report header
        TFileListView *FileListView1 = nullptr; // its Properties entry, its double-click
        TDiskListView *DiskListView1 = nullptr; // its Disk information entry
        QAction *Options2 = nullptr;            // the tray menu's
        QAction *SystemInformation1 = nullptr;  // the tray menu's
        QAction *About1 = nullptr;              // the tray menu's
        QWidget *window = nullptr; // the menus' parent
    };
    // The help menu's entries that carry texts of the language in use.
    struct HelpEntries
    {
        QAction *IntroUsage1 = nullptr;
        QAction *Howtousehelp1 = nullptr;
        QAction *mnu_Kestrixhome = nullptr;
        QAction *About2 = nullptr;
    };
    // The tools menu's entries.
    struct ToolsEntries
    {
        QAction *Options1 = nullptr;
        QAction *Printfoundfiles1 = nullptr;
        QAction *mnu_RegRestore = nullptr; // Reg mode only
    };

    MainDialogs(const Widgets &widgets, const settings::Options &options, settings::FilterState &filters,
                MainCommands &commands, QObject *parent = nullptr);
    ~MainDialogs() override;

    const ToolsEntries &toolsEntries() const { return m_tools; }
    // The help and tools menus' entries in the language in use.
    void applyLanguage();

    void attachControlPanel(TfrmControlPanel &controlPanel);
    void attachFilterSettings(Tfilter_settings &filterSettings) { m_filterSettings = &filterSettings; }
    void attachDriveInfo(TfrmDriveInfo &driveInfo) { m_driveInfo = &driveInfo; }
    void attachFileProperties(TfrmFileProperties &fileProperties) { m_fileProperties = &fileProperties; }
    void attachSysInfo(TfrmSysInfo &sysInfo) { m_sysInfo = &sysInfo; }
    void attachPrintStatus(TfrmPrintStatus &printStatus);
    void attachAbout(TfrmAbout &about) { m_about = &about; }

    // The report that Print writes: the last junk-file search's header lines, then the
    // found files from the last entry to the first.
    QStringList foundFilesReport() const;

    // Scan stays disabled while the Options dialog is open.
    void openOptions();
    void editFilterSettings();
    // The first selected entry's file; an entry whose file is gone leaves the list.
    void showFileProperties();
    void showSystemInformation();
    void showDriveInformation();
    // The drive information follows the selected drive, whether it is open or not.
    void showDriveDetails(const scan::DriveInfoFields &fields);
    // Prepared anew each time; an error while it is shown leaves the window as it was.
    void showAbout();
    void printFoundFiles();

signals:
    // From the Options dialog: the lists' looks, the language, the header picture (a
    // null picture brings back the standard one).
    void listLooksChanged();
    void languageChanged();
    void headerPictureChanged(const QPixmap &picture);

private:
    void buildHelpMenu();
    void buildToolsMenu();
    void buildMaintenanceMenu();
    void connectOtherEntries();
    void openWebPage(const QString &address);

    Widgets m_widgets;
    const settings::Options &m_options;
    settings::FilterState &m_filters;
    MainCommands &m_commands;
    HelpEntries m_help;
    ToolsEntries m_tools;
    QMenu *m_maintenance = nullptr;
    TfrmControlPanel *m_controlPanel = nullptr;
    Tfilter_settings *m_filterSettings = nullptr;
    TfrmDriveInfo *m_driveInfo = nullptr;
    TfrmFileProperties *m_fileProperties = nullptr;
    TfrmSysInfo *m_sysInfo = nullptr;
    TfrmAbout *m_about = nullptr;
    std::unique_ptr<dialogs::PrintCommand> m_printCommand;
};

} // namespace kx::app
