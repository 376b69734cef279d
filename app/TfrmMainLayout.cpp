// The main window's regions and controls: one builder per region.

#include "ButtonGlyphs.h"
#include "FileReportView.h"
#include "HeaderPicture.h"
#include "MainStatusBar.h"
#include "PlacedControls.h"
#include "TDiskListView.h"
#include "TFileListView.h"
#include "TfrmMain.h"
#include "WidgetHints.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>

using kx::app::makeButton;
using kx::app::makeCounter;
using kx::app::makeEdit;
using kx::app::makeLabel;
using kx::app::makePanel;
using kx::app::setHint;

namespace {

// Fixed heights of grid rows 0 and 1; row 2 takes the rest of the window's height.
constexpr int HeaderHeight = 62;
constexpr int InputPanelHeight = 127;
// Leaves two pixels beside the side bar's 31-pixel-wide buttons, which are placed at x 2.
constexpr int SideBarWidth = 35;
// Wide enough for the longest caption of the bundled languages ("&Alle auswählen").
constexpr QSize CommandButtonSize(132, 28);
constexpr int CommandRowTop = 31;
// Left edge of command column 0, level with the Help button's left.
constexpr int CommandRowLeft = 62;

QToolButton *makeCommandButton(QWidget *parent, const char *name, const QString &text, int column,
                               const QIcon &icon)
{
    // Columns sit 134 pixels apart (132 wide plus a 2-pixel gap): column 3 starts at 62 + 3 × 134
    // = 464 and ends at 596, short of btnExit at 612.
    const QRect bounds(QPoint(CommandRowLeft + column * (CommandButtonSize.width() + 2), CommandRowTop),
                       CommandButtonSize);
    QToolButton *button = makeButton(parent, name, text, bounds);
    button->setIcon(icon);
    return button;
}

} // namespace

void TfrmMain::buildWindow()
{
    setWindowTitle(QStringLiteral("Kestrix 99"));
    // Only the width is fixed; the height starts at the design minimum and can grow.
    setFixedWidth(FixedWidth);
    setMinimumHeight(DesignMinimumHeight);
    resize(FixedWidth, DesignMinimumHeight);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    auto *layout = new QGridLayout(client);
    // With no margins or spacing, the pixel positions given to the regions' children hold exactly.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(client);

    // Each builder places its region in a fixed row of the client's grid; buildRegistryPanel must
    // follow buildInputPanel because both share row 1.
    buildHeader(client);
    buildInputPanel(client);
    buildRegistryPanel(client);
    buildListArea(client);
    m_statusBar = new kx::app::MainStatusBar(this);
    setStatusBar(m_statusBar);
    buildHiddenControls(client);
    buildTimers();
}

void TfrmMain::buildHeader(QWidget *parent)
{
    auto *header = new QWidget(parent);
    header->setObjectName(QStringLiteral("header"));
    header->setFixedHeight(HeaderHeight);
    // The cast relies on the parent being the client, whose layout is the QGridLayout made in
    // buildWindow.
    static_cast<QGridLayout *>(parent->layout())->addWidget(header, 0, 0);

    // Image2 covers the whole header, and the header's other children are created after it so they
    // are drawn above it.
    m_ui.Image2 = makeLabel(header, "Image2", QString(), QRect(0, 0, FixedWidth, HeaderHeight));
    // Scaled contents stretch any later picture, for example one from the control panel, to the
    // label's size.
    m_ui.Image2->setScaledContents(true);
    m_ui.Image2->setPixmap(kx::app::standardHeaderPicture(m_ui.Image2->size()));

    // A 48×48 indicator in the header's left corner, showing its idle frame until a scan changes
    // it.
    m_ui.scan_anim = makeLabel(header, "scan_anim", QString(), QRect(7, 7, 48, 48));
    m_ui.scan_anim->setPixmap(kx::app::idleIndicatorFrame());

    m_ui.btn_About = makeButton(header, "btn_About", QStringLiteral("Help"), QRect(62, 4, 64, 22));
    m_ui.btn_About->setIcon(kx::app::glyphs::help());
    // InstantPopup opens the button's menu on a plain click instead of needing a press on an
    // arrow.
    m_ui.btn_About->setPopupMode(QToolButton::InstantPopup);

    buildModeButtons(header);

    m_ui.Label18 = makeLabel(header, "Label18", QStringLiteral("Delete using:"), QRect(310, 4, 86, 22));
    m_ui.del_combo = new QComboBox(header);
    m_ui.del_combo->setObjectName(QStringLiteral("del_combo"));
    // The item order fixes the combo's indexes: 0 Recycle-Bin, 1 Traditional Delete, 2 ZIP Backup.
    m_ui.del_combo->addItems({QStringLiteral("Recycle-Bin"), QStringLiteral("Traditional Delete"),
                         QStringLiteral("ZIP Backup")});
    m_ui.del_combo->setGeometry(398, 4, 136, 22);
    setHint(m_ui.del_combo, QStringLiteral("Also located at the \"Options\" Panel"));

    m_ui.btnExit = makeButton(header, "btnExit", QString(), QRect(612, 4, 22, 22));
    // A picture button: its caption from the language file is its name, not shown.
    m_ui.btnExit->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_ui.btnExit->setIcon(kx::app::glyphs::close());

    buildCommandRow(header);
    buildOutsideHeaderControls(header);
}

void TfrmMain::buildModeButtons(QWidget *header)
{
    m_ui.Label29 = makeLabel(header, "Label29", QStringLiteral("Mode"), QRect(128, 4, 42, 22));
    setHint(m_ui.Label29, QStringLiteral("Scan Mode: Temp. Files (default) / Duplicates."));

    // The group is a QObject owned by the window; being exclusive, it keeps exactly one of the
    // three mode buttons checked.
    m_ui.modeButtons = new QButtonGroup(this);
    m_ui.modeButtons->setObjectName(QStringLiteral("modeButtons"));
    m_ui.modeButtons->setExclusive(true);
    // The mode buttons are 42 wide at lefts 172, 215 and 258, one pixel apart, all at the header's
    // top row.
    const auto makeModeButton = [&](const char *name, const QString &text, int left, const QString &hint) {
        QToolButton *button = makeButton(header, name, text, QRect(left, 4, 42, 22));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setCheckable(true);
        setHint(button, hint);
        m_ui.modeButtons->addButton(button);
        return button;
    };
    m_ui.RxSpeedButton2 = makeModeButton("RxSpeedButton2", QStringLiteral("Tmp"), 172,
                                    QStringLiteral("Use Normal/Temp scan mode"));
    m_ui.RxSpeedButton3 = makeModeButton("RxSpeedButton3", QStringLiteral("Dup"), 215,
                                    QStringLiteral("Use \"Duplicates\" -Scan Mode"));
    m_ui.RxSpeedButton4 = makeModeButton("RxSpeedButton4", QStringLiteral("Reg"), 258,
                                    QStringLiteral("Analyze / Clean Registry"));
    // The Tmp mode is checked at start.
    m_ui.RxSpeedButton2->setChecked(true);
}

void TfrmMain::buildCommandRow(QWidget *header)
{
    using namespace kx::app;
    // The visible Tmp-mode row uses columns 0 to 3, at lefts 62, 196, 330 and 464.
    m_ui.btnFind = makeCommandButton(header, "btnFind", QStringLiteral("Scan"), 0, glyphs::search());
    m_ui.btnSelectAll = makeCommandButton(header, "btnSelectAll", QStringLiteral("Select All"), 1,
                                     glyphs::selectAll());
    m_ui.btnDelete = makeCommandButton(header, "btnDelete", QStringLiteral("Delete"), 2, glyphs::deleteFiles());
    m_ui.Label12 = makeCommandButton(header, "Label12", QStringLiteral("Options"), 3, glyphs::options());
    m_ui.Label12->setPopupMode(QToolButton::InstantPopup);

    // The Dup and Reg modes' buttons lie exactly on the Tmp mode's.
    m_ui.btnSearch = makeCommandButton(header, "btnSearch", QStringLiteral("Scan"), 0, glyphs::search());
    // Start shares column 0 with Scan; Stop and Clean take columns 1 and 2, over Select All and
    // Delete.
    m_ui.RxSpeedButton5 = makeCommandButton(header, "RxSpeedButton5", QStringLiteral("Start"), 0, glyphs::search());
    m_ui.RxSpeedButton6 = makeCommandButton(header, "RxSpeedButton6", QStringLiteral("Stop"), 1, glyphs::stop());
    m_ui.RxSpeedButton7 = makeCommandButton(header, "RxSpeedButton7", QStringLiteral("Clean"), 2,
                                       glyphs::deleteFiles());
    setHint(m_ui.RxSpeedButton5, QStringLiteral("Start"));
    setHint(m_ui.RxSpeedButton6, QStringLiteral("Stop"));
    setHint(m_ui.RxSpeedButton7, QStringLiteral("Clean"));
    // Stop and Clean start disabled, unlike Start.
    m_ui.RxSpeedButton6->setEnabled(false);
    m_ui.RxSpeedButton7->setEnabled(false);
    for (QToolButton *hidden : {m_ui.btnSearch, m_ui.RxSpeedButton5, m_ui.RxSpeedButton6, m_ui.RxSpeedButton7})
        hidden->hide();
    // btnSearch starts both hidden and disabled.
    m_ui.btnSearch->setEnabled(false);
}

// Header controls that lie beyond the window's fixed width: never seen nor clicked,
// but their texts are set like any other.
void TfrmMain::buildOutsideHeaderControls(QWidget *header)
{
    // Every control here starts 40 pixels past the right edge; sys_close sits a further 104 pixels
    // right, and Label10 a further 124.
    constexpr int Left = FixedWidth + 40;
    m_ui.Label11 = makeLabel(header, "Label11", QStringLiteral("&File"), QRect(Left, 2, 30, 14));
    setHint(m_ui.Label11, QStringLiteral("Filemenu"));
    m_ui.sys_close = makeButton(header, "sys_close", QString(), QRect(Left + 104, 2, 15, 12));
    m_ui.sys_close->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_ui.main_caption = makeLabel(header, "main_caption", QStringLiteral("Kestrix 99"), QRect(Left, 18, 120, 14));
    m_ui.lbl_caption = makeLabel(header, "lbl_caption", QString(), QRect(Left, 34, 120, 14));
    m_ui.Label10 = makeLabel(header, "Label10", QStringLiteral("Options"), QRect(Left + 124, 18, 50, 14));
    setHint(m_ui.Label10, QStringLiteral("Show Options-panel"));
}

void TfrmMain::buildInputPanel(QWidget *parent)
{
    // Panel4 holds the drive list, folder mask, duplicate fields, status counters and filter
    // controls in grid row 1.
    QFrame *panel = makePanel(parent, "Panel4");
    panel->setFixedHeight(InputPanelHeight);
    static_cast<QGridLayout *>(parent->layout())->addWidget(panel, 1, 0);

    m_ui.DiskListView1 = new TDiskListView(panel);
    m_ui.DiskListView1->setObjectName(QStringLiteral("DiskListView1"));
    // Four-pixel insets leave the drive list 119 pixels tall inside the 127-pixel panel.
    m_ui.DiskListView1->setGeometry(4, 4, 172, InputPanelHeight - 8);
    m_ui.DiskListView1->setHotTracking(true);

    buildFolderMaskArea(panel);
    buildDupPanel(panel);
    buildStatusArea(panel);
    buildFilterControls(panel);
}

void TfrmMain::buildFolderMaskArea(QWidget *panel)
{
    m_ui.Label3 = makeLabel(panel, "Label3", QStringLiteral("Enter Folder mask (optional)"), QRect(184, 8, 206, 16));
    m_ui.edtDirectory = makeEdit(panel, "edtDirectory", QStringLiteral("\\"), QRect(184, 26, 206, 22));
    m_ui.Label2 = makeLabel(panel, "Label2",
                             QStringLiteral("This folder and its sub-folders will be searched on "
                                            "each of the drives selected"),
                             QRect(184, 54, 206, 48));
    // The 48-pixel-high label gives the long hint room for several wrapped lines, read from the
    // top.
    m_ui.Label2->setWordWrap(true);
    m_ui.Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TfrmMain::buildDupPanel(QWidget *panel)
{
    m_ui.dup_panel = new QFrame(panel);
    m_ui.dup_panel->setObjectName(QStringLiteral("dup_panel"));
    // The duplicate panel covers the folder-mask controls (x 184 to 390) and, made after them,
    // lies above them; its filled background hides them once it is shown.
    m_ui.dup_panel->setGeometry(180, 2, 214, InputPanelHeight - 4);
    m_ui.dup_panel->setAutoFillBackground(true);
    m_ui.Label25 = makeLabel(m_ui.dup_panel, "Label25", QStringLiteral("What to search for:"), QRect(4, 4, 200, 16));
    // The captions' column holds "Suchen: " of the German texts.
    constexpr int CaptionWidth = 54;
    // EditLeft = 4 + 54 + 2 = 60 and EditWidth = 210 − 60 = 150, so each edit ends at x 210,
    // inside the panel's 214-pixel width.
    constexpr int EditLeft = 4 + CaptionWidth + 2;
    constexpr int EditWidth = 210 - EditLeft;
    m_ui.Label26 = makeLabel(m_ui.dup_panel, "Label26", QStringLiteral("Find: "), QRect(4, 28, CaptionWidth, 22));
    m_ui.edtFileMask = makeEdit(m_ui.dup_panel, "edtFileMask", QStringLiteral("*.*"), QRect(EditLeft, 28, EditWidth, 22));
    m_ui.Label27 = makeLabel(m_ui.dup_panel, "Label27", QStringLiteral("In: "), QRect(4, 56, CaptionWidth, 22));
    m_ui.edtRootDir = makeEdit(m_ui.dup_panel, "edtRootDir", QStringLiteral("\\"), QRect(EditLeft, 56, EditWidth, 22));
    m_ui.Label28 = makeLabel(m_ui.dup_panel, "Label28", QStringLiteral("Skip: "), QRect(4, 84, CaptionWidth, 22));
    m_ui.edtSkipFolder = makeEdit(m_ui.dup_panel, "edtSkipFolder", QString(), QRect(EditLeft, 84, EditWidth, 22));
    // Hidden at start, so the folder-mask controls below it show.
    m_ui.dup_panel->hide();
}

void TfrmMain::buildStatusArea(QWidget *panel)
{
    constexpr int Left = 402;
    // The counters' captions run up to CounterLeft ("durchsuchte Ordner:" in German).
    constexpr int CaptionWidth = 130;
    // CounterLeft = 402 + 8 + 130 = 540 and CounterWidth = 630 − 540 = 90.
    constexpr int CounterLeft = Left + 8 + CaptionWidth;
    constexpr int CounterWidth = 630 - CounterLeft;
    m_ui.Label16 = makeLabel(panel, "Label16", QStringLiteral("Status:"), QRect(Left, 4, 80, 16));
    m_ui.Label7 = makeLabel(panel, "Label7", QStringLiteral("size:"), QRect(Left + 8, 20, CaptionWidth, 16));
    m_ui.s_lbl_size = makeCounter(panel, "s_lbl_size", QRect(CounterLeft, 20, CounterWidth, 16));
    m_ui.Label_6 = makeLabel(panel, "Label_6", QStringLiteral("found:"), QRect(Left + 8, 36, CaptionWidth, 16));
    m_ui.s_lbl_found = makeCounter(panel, "s_lbl_found", QRect(CounterLeft, 36, CounterWidth, 16));
    m_ui.Label8 = makeLabel(panel, "Label8", QStringLiteral("scanned dirs:"), QRect(Left + 8, 52, CaptionWidth, 16));
    m_ui.s_lbl_scdirs = makeCounter(panel, "s_lbl_scdirs", QRect(CounterLeft, 52, CounterWidth, 16));

    // The progress bar is 8 pixels high, without text, and hidden at start.
    m_ui.Progress_bar = new QProgressBar(panel);
    m_ui.Progress_bar->setObjectName(QStringLiteral("Progress_bar"));
    m_ui.Progress_bar->setGeometry(Left, 70, 228, 8);
    m_ui.Progress_bar->setTextVisible(false);
    m_ui.Progress_bar->hide();
}

void TfrmMain::buildFilterControls(QWidget *panel)
{
    constexpr int Left = 402;
    // A gap between the caption and the filter's name in either language.
    m_ui.Label5 = makeLabel(panel, "Label5", QStringLiteral("Active Filter:"), QRect(Left, 78, 92, 16));
    m_ui.lbl_active_filter = makeLabel(panel, "lbl_active_filter", QStringLiteral("Normal Search"),
                                  QRect(Left + 98, 78, 130, 16));
    QFont bold = m_ui.lbl_active_filter->font();
    bold.setBold(true);
    m_ui.lbl_active_filter->setFont(bold);

    // The three filter buttons sit at x 402, 470 and 538; the last is 40 wide and ends at 578.
    m_ui.ToolbarButton971 = makeButton(panel, "ToolbarButton971", QStringLiteral("Normal"), QRect(Left, 98, 66, 24));
    setHint(m_ui.ToolbarButton971, QStringLiteral("Normal Search"));
    m_ui.ToolbarButton972 = makeButton(panel, "ToolbarButton972", QStringLiteral("Extra"), QRect(Left + 68, 98, 66, 24));
    setHint(m_ui.ToolbarButton972, QStringLiteral("Extra files"));
    m_ui.ToolbarButton973 = makeButton(panel, "ToolbarButton973", QString(), QRect(Left + 136, 98, 40, 24));
    m_ui.ToolbarButton973->setIcon(kx::app::glyphs::filter());
    // MenuButtonPopup splits the button: its main part emits clicked, its arrow opens the attached
    // menu.
    m_ui.ToolbarButton973->setPopupMode(QToolButton::MenuButtonPopup);
    setHint(m_ui.ToolbarButton973, QStringLiteral("Filters"));
}

// The Reg mode's panel lies in the same cell as Panel4 and so has its bounds.
void TfrmMain::buildRegistryPanel(QWidget *parent)
{
    m_ui.RegPanel = makePanel(parent, "RegPanel");
    m_ui.RegPanel->setAutoFillBackground(true);
    // Grid row 1, column 0 is Panel4's cell, so both widgets take its bounds; RegPanel is hidden
    // below until the Reg mode shows it.
    static_cast<QGridLayout *>(parent->layout())->addWidget(m_ui.RegPanel, 1, 0);

    m_ui.RegPanelTitle = makeLabel(m_ui.RegPanel, "RegPanelTitle", QStringLiteral("Registry Analyzer / Cleaner"),
                              QRect(8, 4, 300, 18));
    QFont bold = m_ui.RegPanelTitle->font();
    bold.setBold(true);
    m_ui.RegPanelTitle->setFont(bold);
    constexpr int FieldLeft = 90;
    // The fields run from x 90 to 10 pixels short of the window's right edge.
    constexpr int FieldWidth = FixedWidth - FieldLeft - 10;
    // Sets the caller's label member through the reference and returns a read-only edit at the
    // same top.
    const auto addField = [&](QLabel *&label, const char *labelName, const QString &caption, const char *editName, int top) {
        label = makeLabel(m_ui.RegPanel, labelName, caption, QRect(8, top, 80, 22));
        QLineEdit *edit = makeEdit(m_ui.RegPanel, editName, QString(), QRect(FieldLeft, top, FieldWidth, 22));
        edit->setReadOnly(true);
        return edit;
    };
    m_ui.edKey = addField(m_ui.Label1, "Label1", QStringLiteral("Key:"), "edKey", 24);
    m_ui.edTime = addField(m_ui.Label4, "Label4", QStringLiteral("Time:"), "edTime", 48);
    // The time field is hidden and disabled; lblTimeDisabled takes its place at the same position.
    m_ui.edTime->hide();
    m_ui.edTime->setEnabled(false);
    m_ui.lblTimeDisabled = makeLabel(m_ui.RegPanel, "lblTimeDisabled", QStringLiteral("Temporary Disabled!"), QRect(FieldLeft, 48, 200, 22));
    m_ui.edValueName = addField(m_ui.Label6, "Label6", QStringLiteral("Value Name:"), "edValueName", 72);
    m_ui.edValue = addField(m_ui.Label9, "Label9", QStringLiteral("Value:"), "edValue", 96);
    m_ui.RegPanel->hide();
}

// The found-files list fills the space below the panels, the side bar at its right;
// the registry list lies in the same cell as the found-files list and so has its bounds.
void TfrmMain::buildListArea(QWidget *parent)
{
    auto *area = new QWidget(parent);
    area->setObjectName(QStringLiteral("listArea"));
    auto *layout = new QGridLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    static_cast<QGridLayout *>(parent->layout())->addWidget(area, 2, 0);
    // Stretch factor 1 on row 2 only, so extra window height goes to the list area while rows 0
    // and 1 keep their fixed heights.
    static_cast<QGridLayout *>(parent->layout())->setRowStretch(2, 1);

    m_ui.FileListView1 = new TFileListView(area);
    m_ui.FileListView1->setObjectName(QStringLiteral("FileListView1"));
    m_ui.FileListView1->setHotTracking(true);
    // FileListView1 and RegList share cell (0, 0); only one is shown at a time, RegList being
    // hidden at start.
    layout->addWidget(m_ui.FileListView1, 0, 0);

    // Its model, columns and widths come with the registry cleaner (RegController).
    m_ui.RegList = new kx::scan::FileReportView(area);
    m_ui.RegList->setObjectName(QStringLiteral("RegList"));
    layout->addWidget(m_ui.RegList, 0, 0);
    m_ui.RegList->hide();

    buildSideBar(area);
    // Panel6 exists only after buildSideBar, so the side bar has to be built before this line adds
    // it to column 1.
    layout->addWidget(m_ui.Panel6, 0, 1);
}

void TfrmMain::buildSideBar(QWidget *parent)
{
    m_ui.Panel6 = makePanel(parent, "Panel6");
    m_ui.Panel6->setFixedWidth(SideBarWidth);
    const auto addButton = [&](const char *name, int top, const QIcon &icon, const QString &hint) {
        // The 31×31 buttons sit 34 pixels apart, at tops 4, 38 and 72.
        QToolButton *button = makeButton(m_ui.Panel6, name, QString(), QRect(2, top, 31, 31));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIcon(icon);
        button->setIconSize(QSize(20, 20));
        button->setAutoRaise(true);
        setHint(button, hint);
        return button;
    };
    m_ui.Speedbutton4 = addButton("Speedbutton4", 4, kx::app::glyphs::viewStyle(), QStringLiteral("ViewStyle"));
    // Both popup buttons open their menus on a plain click.
    m_ui.Speedbutton4->setPopupMode(QToolButton::InstantPopup);
    m_ui.RxSpeedButton1 = addButton("RxSpeedButton1", 38, kx::app::glyphs::tools(), QStringLiteral("Tools"));
    m_ui.RxSpeedButton1->setPopupMode(QToolButton::InstantPopup);
    m_ui.ToolbarButton975 = addButton("ToolbarButton975", 72, kx::app::glyphs::systemInfo(), QStringLiteral("System Information"));
}

void TfrmMain::buildHiddenControls(QWidget *parent)
{
    // These controls are parented to the client but never added to its layout; they only hold data
    // or text and stay hidden.
    m_ui.Memo1 = new QPlainTextEdit(parent);
    m_ui.Memo1->setObjectName(QStringLiteral("Memo1"));
    m_ui.sel_files = new QListWidget(parent);
    m_ui.sel_files->setObjectName(QStringLiteral("sel_files"));
    m_ui.SelReg = new QListWidget(parent);
    m_ui.SelReg->setObjectName(QStringLiteral("SelReg"));
    // back_pic has the header's size; the header-picture handler takes its pixmap whenever a null
    // picture arrives.
    m_ui.back_pic = makeLabel(parent, "back_pic", QString(), QRect(0, 0, FixedWidth, HeaderHeight));
    m_ui.Label_stat_ver = makeLabel(parent, "Label_stat_ver", QStringLiteral("v4.3 (658)"), QRect(0, 0, 80, 16));
    m_ui.lbl_lang = makeLabel(parent, "lbl_lang", QStringLiteral("Language English"), QRect(0, 0, 160, 16));
    for (QWidget *hidden : std::initializer_list<QWidget *>{m_ui.Memo1, m_ui.sel_files, m_ui.SelReg, m_ui.back_pic, m_ui.Label_stat_ver, m_ui.lbl_lang})
        hidden->hide();
}

void TfrmMain::buildTimers()
{
    m_ui.Timer1 = new QTimer(this);
    m_ui.Timer1->setObjectName(QStringLiteral("Timer1"));
    // A single-shot timer with a 100 ms interval, created but not started here.
    m_ui.Timer1->setSingleShot(true);
    m_ui.Timer1->setInterval(100);
}
