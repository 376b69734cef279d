// The main window's menus, one builder each, and the wiring of its commands.

#include "TfrmMain.h"

#include "FoundFilesReport.h"
#include "HeaderPicture.h"
#include "HelpKeyFilter.h"
#include "HelpPages.h"
#include "LaunchFile.h"
#include "ModalDialog.h"
#include "MaintenancePrograms.h"
#include "PrintCommand.h"
#include "SettingsStore.h"
#include "StartFailure.h"
#include "TDiskListView.h"
#include "TFileListView.h"
#include "TrayMenu.h"
#include "TfrmAbout.h"
#include "UiTextTable.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>

#include <exception>

namespace {

// The full version, which the about box shows in its corner.
const QString FullVersion = QStringLiteral("4.3.0.658");

} // namespace

// Each menu entry is created through here so it carries a fixed object name beside its caption;
// the name can then find the action with QObject::findChild whatever the caption says.
QAction *TfrmMain::addMenuEntry(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

// connectCommands connects Scan1, Find1, Exit1, Exit2, mnu_SelectAll and mnu_Delete, which exist
// only once these builders have run, so buildMenus has to be called before it. The builders also
// attach menus to buttons and list views, so those widgets must already exist.
void TfrmMain::buildMenus()
{
    buildHelpMenu();
    buildToolsMenu();
    buildMaintenanceMenu();
    buildViewMenu();
    buildTrayMenu();
    buildFileMenu();
    buildFilterMenu();
    buildDiskMenu();
    buildListMenu();
}

void TfrmMain::buildHelpMenu()
{
    // The menu's parent is the window, so Qt deletes it together with the window.
    help_popup = new QMenu(this);
    help_popup->setObjectName(QStringLiteral("help_popup"));
    connect(addMenuEntry(help_popup, "IntroUsage1", QStringLiteral("&Introduction && Usage")), &QAction::triggered,
            this, &TfrmMain::IntroUsage1Click);
    connect(addMenuEntry(help_popup, "Howtousehelp1", QStringLiteral("&How to use help..")), &QAction::triggered,
            this, &TfrmMain::Howtousehelp1Click);
    help_popup->addSeparator();
    connect(addMenuEntry(help_popup, "NorvaleOnline1", QStringLiteral("Norvale Online")), &QAction::triggered,
            this, &TfrmMain::NorvaleOnline1Click);
    connect(addMenuEntry(help_popup, "mnu_Kestrixhome", QStringLiteral("Kestrix's Homepage")), &QAction::triggered,
            this, &TfrmMain::mnu_KestrixhomeClick);
    help_popup->addSeparator();
    connect(addMenuEntry(help_popup, "About2", QStringLiteral("About..")), &QAction::triggered, this,
            &TfrmMain::About1Click);
    btn_About->setMenu(help_popup);
    // The filter is installed on qApp rather than on the window, so it sees the events of every
    // object in the application, other windows included.
    qApp->installEventFilter(new kx::app::HelpKeyFilter(this));
}

void TfrmMain::buildToolsMenu()
{
    tools_popup = new QMenu(this);
    tools_popup->setObjectName(QStringLiteral("tools_popup"));
    Options1 = addMenuEntry(tools_popup, "Options1", QStringLiteral("&Options"));
    Printfoundfiles1 = addMenuEntry(tools_popup, "Printfoundfiles1", QStringLiteral("&Print \"Found-files\".."));
    Printfoundfiles1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(Printfoundfiles1, &QAction::triggered, this, &TfrmMain::Printfoundfiles1Click);
    // Reg mode only: brings values back from the registry backup files.
    mnu_RegRestore = addMenuEntry(tools_popup, "mnu_RegRestore", QStringLiteral("Restore..."));
    mnu_RegRestore->setVisible(false);
    connect(mnu_RegRestore, &QAction::triggered, this, &TfrmMain::mnu_RegRestoreClick);
    Label12->setMenu(tools_popup);
}

void TfrmMain::buildMaintenanceMenu()
{
    verktyg = new QMenu(this);
    verktyg->setObjectName(QStringLiteral("verktyg"));
    // Each entry stores its Windows program name in its data, and the aboutToShow check reads that
    // name. The handler passed here launches a program by its own literal, so the two names must
    // stay the same; otherwise the entry's enabled state would follow a different program from the
    // one it starts.
    const auto addTool = [this](const char *name, const QString &caption, const char *windowsName,
                                void (TfrmMain::*handler)()) {
        QAction *entry = addMenuEntry(verktyg, name, caption);
        entry->setData(QString::fromLatin1(windowsName));
        connect(entry, &QAction::triggered, this, handler);
    };
    addTool("Scandisk1", QStringLiteral("1. Scandisk"), "Scandskw.exe", &TfrmMain::Scandisk1Click);
    addTool("Scanreg1", QStringLiteral("2. Registry Scanner"), "Scanregw.exe", &TfrmMain::Scanreg1Click);
    addTool("N3RegEdit1", QStringLiteral("3. Registry Editor"), "regedit.exe", &TfrmMain::N3RegEdit1Click);
    addTool("N41", QStringLiteral("4. Disk Defragmenter"), "defrag.exe", &TfrmMain::N41Click);
    addTool("N5SystemConfiguration1", QStringLiteral("5. System Configuration"), "msconfig.exe",
            &TfrmMain::N5SystemConfiguration1Click);
    // An entry without an installed counterpart would do nothing: it is disabled instead,
    // looked at afresh each time the menu opens.
    connect(verktyg, &QMenu::aboutToShow, this, [this] {
        const kx::platform::MaintenancePrograms programs = kx::platform::MaintenancePrograms::fromEnvironment();
        // Every action in verktyg is checked, so any entry added to this menu is enabled only if
        // its data names a program that counterpart() finds.
        for (QAction *entry : verktyg->actions())
            entry->setEnabled(programs.counterpart(entry->data().toString()).has_value());
    });
    // Opens to the right of the side-bar button, not below it as a button's own menu would.
    connect(RxSpeedButton1, &QToolButton::clicked, this, [this] {
        // The point is the button's top-right corner in screen coordinates. For a button 32 pixels
        // wide whose left edge is at screen x 100, the menu opens at x 132, level with the
        // button's top.
        verktyg->popup(RxSpeedButton1->mapToGlobal(QPoint(RxSpeedButton1->width(), 0)));
    });
}

namespace {

// A maintenance program by its Windows name (its entry is disabled when it is missing).
void launchMaintenanceProgram(const char *windowsName)
{
    const QString name = QString::fromLatin1(windowsName);
    // launchFile's result goes straight to reportUnstartedProgram together with the name, so a
    // program that does not start is reported under the name the menu used.
    kx::dialogs::reportUnstartedProgram(
        kx::platform::launchFile(name, QString(), QString(), kx::platform::ShowCommand::Normal), name);
}

// The addresses come from the settings: anything but http or https is not opened.
void openWebPage(const QString &address)
{
    // The address is passed along with openWebAddress's result, so the report can name the page
    // that failed to open.
    kx::dialogs::reportUnopenedPage(kx::platform::openWebAddress(address), address);
}

} // namespace

// Each literal here must match the one given to addTool in buildMaintenanceMenu.
void TfrmMain::Scandisk1Click() { launchMaintenanceProgram("Scandskw.exe"); }
void TfrmMain::Scanreg1Click() { launchMaintenanceProgram("Scanregw.exe"); }
void TfrmMain::N3RegEdit1Click() { launchMaintenanceProgram("regedit.exe"); }
void TfrmMain::N41Click() { launchMaintenanceProgram("defrag.exe"); }
void TfrmMain::N5SystemConfiguration1Click() { launchMaintenanceProgram("msconfig.exe"); }

void TfrmMain::IntroUsage1Click()
{
    // The installed help pages are looked up on each click, not cached.
    kx::app::HelpPages::open(kx::app::HelpPages::installed().contents());
}

void TfrmMain::Howtousehelp1Click()
{
    kx::app::HelpPages::open(kx::app::HelpPages::installed().usingHelp());
}

void TfrmMain::NorvaleOnline1Click()
{
    // The address is read from the options at click time, so a settings change takes effect
    // without rebuilding the menu.
    openWebPage(m_settings.options().MakerAddress);
}

void TfrmMain::mnu_KestrixhomeClick()
{
    openWebPage(m_settings.options().ProductAddress);
}

void TfrmMain::attachPrintStatus(TfrmPrintStatus &printStatus)
{
    // Until this is called m_printCommand is null and Print does nothing. A second call replaces
    // the command, and unique_ptr destroys the earlier one.
    m_printCommand = std::make_unique<kx::dialogs::PrintCommand>(printStatus, this);
}

QStringList TfrmMain::foundFilesReport() const
{
    const QString header = Memo1->toPlainText();
    // QString::split on an empty string returns one empty string, so the check gives an empty
    // header instead of a blank first line. A three-line header such as "title\ndate\n***" becomes
    // three entries.
    return kx::dialogs::FoundFilesReport::lines(header.isEmpty() ? QStringList() : header.split(u'\n'),
                                                *FileListView1->model());
}

void TfrmMain::Printfoundfiles1Click()
{
    // If no print status has been attached, Ctrl+P and the menu entry do nothing.
    if (m_printCommand)
        m_printCommand->run(foundFilesReport());
}

void TfrmMain::attachAbout(TfrmAbout &about)
{
    // Only a pointer is kept; the dialog is not owned here and must stay alive as long as the
    // About entries can be used.
    m_about = &about;
}

// An error while the about box is shown leaves the main window as it was.
void TfrmMain::About1Click()
{
    // Only std::exception and its subclasses are caught; any other exception type still leaves the
    // slot.
    try {
        showAbout();
    } catch (const std::exception &) {
    }
}

void TfrmMain::showAbout()
{
    // Before attachAbout has been called, About does nothing.
    if (!m_about)
        return;
    using kx::settings::UiTextKey;
    const auto &texts = kx::settings::UiTextTable::global();
    m_about->prepare(texts.text(UiTextKey::lng_btn_about) + QStringLiteral(" Kestrix 99.."), FullVersion,
                     texts.text(UiTextKey::lng_lbl_bugstab), texts.text(UiTextKey::lng_btn_credits));
    kx::dialogs::runModal(*m_about);
}

// The found-files list brings its view-style menu.
void TfrmMain::buildViewMenu()
{
    // pop_view only points at the list view's menu; this window does not create that menu.
    pop_view = FileListView1->viewStyleMenu();
    Speedbutton4->setMenu(pop_view);
}

// The tray icon shows only where the desktop offers a tray (never on the offscreen
// platform); its menu exists always.
void TfrmMain::buildTrayMenu()
{
    traypop = new kx::app::TrayMenu(this);
    traypop->setObjectName(QStringLiteral("traypop"));
    Scan1 = addMenuEntry(traypop, "Scan1", QStringLiteral("&Scan.."));
    // Scan1 starts hidden. ShowKestrix1 starts disabled until showMinimiseState enables it while
    // the window is minimised.
    Scan1->setVisible(false);
    ShowKestrix1 = addMenuEntry(traypop, "ShowKestrix1", QStringLiteral("Show Kestrix.."));
    ShowKestrix1->setEnabled(false);
    traypop->addSeparator();
    Options2 = addMenuEntry(traypop, "Options2", QStringLiteral("&Options"));
    traypop->addSeparator();
    SystemInformation1 = addMenuEntry(traypop, "SystemInformation1", QStringLiteral("System &Information.."));
    traypop->addSeparator();
    connect(addMenuEntry(traypop, "About1", QStringLiteral("&About..")), &QAction::triggered, this,
            &TfrmMain::About1Click);
    Exit1 = addMenuEntry(traypop, "Exit1", QStringLiteral("E&xit"));
    // createTrayIcon uses traypop and connects ShowKestrix1, so it has to come after both exist.
    createTrayIcon();
}

void TfrmMain::buildFileMenu()
{
    file_popup = new QMenu(this);
    file_popup->setObjectName(QStringLiteral("file_popup"));
    Find1 = addMenuEntry(file_popup, "Find1", QStringLiteral("&Scan"));
    Exit2 = addMenuEntry(file_popup, "Exit2", QStringLiteral("E&xit"));
}

void TfrmMain::buildFilterMenu()
{
    filter_pop = new QMenu(this);
    filter_pop->setObjectName(QStringLiteral("filter_pop"));
    NormalSearch1 = addMenuEntry(filter_pop, "NormalSearch1", QStringLiteral("Normal Search"));
    Extrafiles1 = addMenuEntry(filter_pop, "Extrafiles1", QStringLiteral("Extra files"));
    filter_pop->addSeparator();
    Settings1 = addMenuEntry(filter_pop, "Settings1", QStringLiteral("Settings.."));
    filter_pop->addSeparator();
    for (int n = 0; n < int(mnuFilter.size()); ++n) {
        // Names are built from n+1 followed by '1': n = 0 gives "mnuFilter11" and n = 2 gives
        // "mnuFilter31". The entries start disabled, showing "<not set>".
        const QByteArray name = "mnuFilter" + QByteArray::number(n + 1) + '1';
        mnuFilter[n] = addMenuEntry(filter_pop, name.constData(), QStringLiteral("<not set>"));
        mnuFilter[n]->setEnabled(false);
    }
    ToolbarButton973->setMenu(filter_pop);
}

void TfrmMain::buildDiskMenu()
{
    disk_pop = new QMenu(this);
    disk_pop->setObjectName(QStringLiteral("disk_pop"));
    // The entry is the list view's own action, so choosing it runs whatever the list connected to
    // that action.
    disk_pop->addAction(DiskListView1->diskInformationAction());
    // With CustomContextMenu, Qt emits customContextMenuRequested instead of using the default
    // menu handling.
    DiskListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DiskListView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { disk_pop->popup(DiskListView1->viewport()->mapToGlobal(at)); });
}

// The found-files list brings its popup menu and shows it; Select All goes through
// the window's own command, which the command state follows.
void TfrmMain::buildListMenu()
{
    list_pop = FileListView1->popupMenu();
    mnu_SelectAll = FileListView1->selectAllAction();
    mnu_Delete = FileListView1->deleteAction();
    mnu_Prop = FileListView1->propertiesAction();
    // Without this disconnect, Select All would run both the list's selectAll and
    // btnSelectAll2Click, which is connected in connectCommands, and the list would select without
    // the command state being updated.
    disconnect(mnu_SelectAll, &QAction::triggered, FileListView1, &TFileListView::selectAll);
}

void TfrmMain::connectCommands()
{
    // btnFind, Scan1 and Find1 all end in btnFind2Click, and btnExit, Exit1, Exit2 and sys_close
    // all end in sys_closeClick, so changing one of those slots changes every one of its entry
    // points.
    connect(btnFind, &QToolButton::clicked, this, &TfrmMain::btnFind2Click);
    connect(Scan1, &QAction::triggered, this, &TfrmMain::btnFind2Click);
    connect(btnSelectAll, &QToolButton::clicked, this, &TfrmMain::btnSelectAll2Click);
    connect(mnu_SelectAll, &QAction::triggered, this, &TfrmMain::btnSelectAll2Click);
    connect(btnDelete, &QToolButton::clicked, this, &TfrmMain::btnDelete2Click);
    // activated is emitted only for a choice the user makes, not for a programmatic
    // setCurrentIndex.
    connect(del_combo, &QComboBox::activated, this, &TfrmMain::del_comboChange);
    connect(mnu_Delete, &QAction::triggered, this, &TfrmMain::btnDelete2Click);
    connect(RxSpeedButton2, &QToolButton::clicked, this, &TfrmMain::RxSpeedButton2Click);
    connect(RxSpeedButton3, &QToolButton::clicked, this, &TfrmMain::RxSpeedButton3Click);
    connect(RxSpeedButton4, &QToolButton::clicked, this, &TfrmMain::RxSpeedButton4Click);
    connect(RxSpeedButton5, &QToolButton::clicked, this, &TfrmMain::RxSpeedButton5Click);
    connect(RxSpeedButton6, &QToolButton::clicked, this, &TfrmMain::RxSpeedButton6Click);
    connect(RxSpeedButton7, &QToolButton::clicked, this, &TfrmMain::RxSpeedButton7Click);
    connect(btnExit, &QToolButton::clicked, this, &TfrmMain::sys_closeClick);
    connect(Exit1, &QAction::triggered, this, &TfrmMain::sys_closeClick);
    connect(Find1, &QAction::triggered, this, &TfrmMain::btnFind2Click);
    connect(Exit2, &QAction::triggered, this, &TfrmMain::sys_closeClick);
    connect(sys_close, &QToolButton::clicked, this, &TfrmMain::sys_closeClick);
    // textChanged also fires on programmatic setText, so TmpController writing "\" or a normalised
    // mask into this box calls edtDirectoryChange too.
    connect(edtDirectory, &QLineEdit::textChanged, this, &TfrmMain::edtDirectoryChange);
    connect(Timer1, &QTimer::timeout, this, &TfrmMain::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TfrmMain::Timer2Timer);
}
