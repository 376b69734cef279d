#pragma once
// The main window's controls, by region, as its builders make them. The window hands
// them to its controllers and puts the texts of the chosen language on them.

class QAction;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QTimer;
class QToolButton;
class TDiskListView;
class TFileListView;

namespace kx::scan {
class FileReportView;
}

namespace kx::app {

struct MainWindowControls
{
    // Header strip.
    QLabel *Image2 = nullptr;
    QLabel *scan_anim = nullptr;
    QToolButton *btn_About = nullptr;
    QLabel *Label29 = nullptr; // "Mode"
    QButtonGroup *modeButtons = nullptr;
    QToolButton *RxSpeedButton2 = nullptr; // Tmp
    QToolButton *RxSpeedButton3 = nullptr; // Dup
    QToolButton *RxSpeedButton4 = nullptr; // Reg
    QLabel *Label18 = nullptr; // "Delete using:"
    QComboBox *del_combo = nullptr;
    QToolButton *btnFind = nullptr;
    QToolButton *btnSelectAll = nullptr;
    QToolButton *btnDelete = nullptr;
    QToolButton *Label12 = nullptr; // Options, with the tools menu
    QToolButton *btnExit = nullptr;
    QToolButton *btnSearch = nullptr;
    QToolButton *RxSpeedButton5 = nullptr; // Reg mode: Start
    QToolButton *RxSpeedButton6 = nullptr; // Stop
    QToolButton *RxSpeedButton7 = nullptr; // Clean
    // Beyond the window's fixed width, never seen: the file and options links, the
    // close button and the captions.
    QLabel *Label11 = nullptr;
    QLabel *Label10 = nullptr;
    QToolButton *sys_close = nullptr;
    QLabel *main_caption = nullptr;
    QLabel *lbl_caption = nullptr;

    // Input and status strip: drives, folder mask, the duplicate finder's fields,
    // counters, filters.
    TDiskListView *DiskListView1 = nullptr;
    QLabel *Label3 = nullptr; // "Enter Folder mask (optional)"
    QLineEdit *edtDirectory = nullptr;
    QLabel *Label2 = nullptr; // what the folder mask does
    QFrame *dup_panel = nullptr;
    QLabel *Label25 = nullptr; // "What to search for:"
    QLabel *Label26 = nullptr; // "Find: "
    QLineEdit *edtFileMask = nullptr;
    QLabel *Label27 = nullptr; // "In: "
    QLineEdit *edtRootDir = nullptr;
    QLabel *Label28 = nullptr; // "Skip: "
    QLineEdit *edtSkipFolder = nullptr;
    QLabel *Label16 = nullptr; // "Status:"
    QLabel *Label7 = nullptr;
    QLabel *s_lbl_size = nullptr;
    QLabel *Label_6 = nullptr;
    QLabel *s_lbl_found = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *s_lbl_scdirs = nullptr;
    QProgressBar *Progress_bar = nullptr;
    QLabel *Label5 = nullptr; // "Active Filter:"
    QLabel *lbl_active_filter = nullptr;
    QToolButton *ToolbarButton971 = nullptr; // Normal
    QToolButton *ToolbarButton972 = nullptr; // Extra
    QToolButton *ToolbarButton973 = nullptr; // the filter menu

    // The Reg mode's panel, over the input strip.
    QFrame *RegPanel = nullptr;
    QLabel *RegPanelTitle = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *edKey = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *edTime = nullptr;
    QLabel *lblTimeDisabled = nullptr;
    QLabel *Label6 = nullptr;
    QLineEdit *edValueName = nullptr;
    QLabel *Label9 = nullptr;
    QLineEdit *edValue = nullptr;

    // List area and side bar.
    TFileListView *FileListView1 = nullptr;
    kx::scan::FileReportView *RegList = nullptr;
    QFrame *Panel6 = nullptr;
    QToolButton *Speedbutton4 = nullptr;     // view style
    QToolButton *RxSpeedButton1 = nullptr;   // maintenance tools
    QToolButton *ToolbarButton975 = nullptr; // system information

    // The file menu of the hidden "&File" link.
    QAction *Find1 = nullptr;
    QAction *Exit2 = nullptr;

    // Hidden controls and timers.
    QPlainTextEdit *Memo1 = nullptr;
    QListWidget *sel_files = nullptr;
    QListWidget *SelReg = nullptr;
    QLabel *back_pic = nullptr;
    QLabel *Label_stat_ver = nullptr;
    QLabel *lbl_lang = nullptr; // "Language English"
    QTimer *Timer1 = nullptr; // the post-start steps
};

} // namespace kx::app
