/*
 * Builds the main window's Help, Tools and maintenance menus in the constructor and connects the
 * other controls that open dialogs. The control panel and print status are attached later; until
 * then Options and printing do nothing, and each dialog pointer is checked before use. Modal
 * dialogs run through the MessageBoxes facade. openOptions brackets the control panel's modal run
 * with setOptionsOpen. Exceptions from the drive-information and about dialogs are caught and
 * dropped here.
 */
#include "MainDialogs.h"

#include "DriveInfoFields.h"
#include "FileListModel.h"
#include "FilterState.h"
#include "FoundFilesReport.h"
#include "HelpKeyFilter.h"
#include "HelpPages.h"
#include "LaunchFile.h"
#include "MainCommands.h"
#include "MaintenancePrograms.h"
#include "MessageBoxes.h"
#include "ModalDialog.h"
#include "Options.h"
#include "PlacedControls.h"
#include "PrintCommand.h"
#include "StartFailure.h"
#include "TDiskListView.h"
#include "TFileListView.h"
#include "Tfilter_settings.h"
#include "TfrmAbout.h"
#include "TfrmControlPanel.h"
#include "TfrmDriveInfo.h"
#include "TfrmFileProperties.h"
#include "TfrmSysInfo.h"
#include "UiTextTable.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

#include <exception>

namespace kx::app {

namespace {

// The full version, which the about box shows in its corner.
const QString FullVersion = QStringLiteral("4.3.0.658");

// Through the dialog facade, so that tests can answer in place of a user.
void runDialog(QDialog *dialog)
{
    // The lambda turns exec()'s result into a DialogAnswer that is true only for Accepted; the
    // answer is not used here.
    kx::platform::MessageBoxes::runDialog(
        {dialog->objectName(), dialog->windowTitle(), dialog},
        [dialog] { return kx::platform::DialogAnswer{dialog->exec() == QDialog::Accepted, {}}; });
}

// A maintenance program by its Windows name (its entry is disabled when it is missing).
void launchMaintenanceProgram(const QString &windowsName)
{
    // The program is started by name with no arguments, no working folder and a normal window, and
    // a failure to start is reported under that name.
    kx::dialogs::reportUnstartedProgram(
        kx::platform::launchFile(windowsName, QString(), QString(), kx::platform::ShowCommand::Normal), windowsName);
}

} // namespace

MainDialogs::MainDialogs(const Widgets &widgets, const settings::Options &options, settings::FilterState &filters,
                         MainCommands &commands, QObject *parent)
    : QObject(parent), m_widgets(widgets), m_options(options), m_filters(filters), m_commands(commands)
{
    // applyLanguage dereferences the actions these calls create, so it must only run after
    // construction.
    buildHelpMenu();
    buildToolsMenu();
    buildMaintenanceMenu();
    connectOtherEntries();
}

MainDialogs::~MainDialogs() = default;

void MainDialogs::buildHelpMenu()
{
    auto *menu = new QMenu(m_widgets.window);
    menu->setObjectName(QStringLiteral("help_popup"));
    m_help.IntroUsage1 = addMenuEntry(menu, QStringLiteral("IntroUsage1"), QStringLiteral("&Introduction && Usage"));
    // Each trigger builds HelpPages afresh, so the language in use at that moment picks the page.
    connect(m_help.IntroUsage1, &QAction::triggered, this, [] { HelpPages::open(HelpPages::installed().contents()); });
    m_help.Howtousehelp1 = addMenuEntry(menu, QStringLiteral("Howtousehelp1"), QStringLiteral("&How to use help.."));
    connect(m_help.Howtousehelp1, &QAction::triggered, this, [] { HelpPages::open(HelpPages::installed().usingHelp()); });
    menu->addSeparator();
    // The addresses come from the settings: anything but http or https is not opened.
    connect(addMenuEntry(menu, QStringLiteral("NorvaleOnline1"), QStringLiteral("Norvale Online")), &QAction::triggered, this,
            [this] { openWebPage(m_options.MakerAddress); });
    m_help.mnu_Kestrixhome = addMenuEntry(menu, QStringLiteral("mnu_Kestrixhome"), QStringLiteral("Kestrix's Homepage"));
    connect(m_help.mnu_Kestrixhome, &QAction::triggered, this, [this] { openWebPage(m_options.ProductAddress); });
    menu->addSeparator();
    m_help.About2 = addMenuEntry(menu, QStringLiteral("About2"), QStringLiteral("About.."));
    connect(m_help.About2, &QAction::triggered, this, &MainDialogs::showAbout);
    m_widgets.btn_About->setMenu(menu);
    // The filter is parented to the window and dies with it, but it watches every object in the
    // application.
    qApp->installEventFilter(new HelpKeyFilter(m_widgets.window));
}

void MainDialogs::buildToolsMenu()
{
    auto *menu = new QMenu(m_widgets.window);
    menu->setObjectName(QStringLiteral("tools_popup"));
    m_tools.Options1 = addMenuEntry(menu, QStringLiteral("Options1"), QStringLiteral("&Options"));
    m_tools.Printfoundfiles1 = addMenuEntry(menu, QStringLiteral("Printfoundfiles1"), QStringLiteral("&Print \"Found-files\".."));
    // Ctrl+P triggers the same printFoundFiles as the menu entry.
    m_tools.Printfoundfiles1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    m_tools.mnu_RegRestore = addMenuEntry(menu, QStringLiteral("mnu_RegRestore"), QStringLiteral("Restore..."));
    // The restore entry is created hidden but still gets its text in applyLanguage.
    m_tools.mnu_RegRestore->setVisible(false);
    connect(m_tools.Options1, &QAction::triggered, this, &MainDialogs::openOptions);
    connect(m_tools.Printfoundfiles1, &QAction::triggered, this, &MainDialogs::printFoundFiles);
    m_widgets.Label12->setMenu(menu);
}

// The controls outside this class's menus that open its dialogs.
void MainDialogs::connectOtherEntries()
{
    const Widgets &w = m_widgets;
    connect(w.ToolbarButton975, &QToolButton::clicked, this, &MainDialogs::showSystemInformation);
    // The properties action and a double-click both open the properties of the first selected row.
    connect(w.FileListView1->propertiesAction(), &QAction::triggered, this, &MainDialogs::showFileProperties);
    connect(w.FileListView1, &TFileListView::doubleClicked, this, &MainDialogs::showFileProperties);
    connect(w.DiskListView1->diskInformationAction(), &QAction::triggered, this, &MainDialogs::showDriveInformation);
    connect(w.Options2, &QAction::triggered, this, &MainDialogs::openOptions);
    connect(w.SystemInformation1, &QAction::triggered, this, &MainDialogs::showSystemInformation);
    connect(w.About1, &QAction::triggered, this, &MainDialogs::showAbout);
}

void MainDialogs::applyLanguage()
{
    using settings::UiTextKey;
    // The entry for the maker's site is not stored, so its caption stays the same across language
    // changes.
    m_help.IntroUsage1->setText(settings::uiText(UiTextKey::lng_mnu_helpintro));
    m_help.Howtousehelp1->setText(settings::uiText(UiTextKey::lng_mnu_helphowto));
    m_help.mnu_Kestrixhome->setText(settings::uiText(UiTextKey::lng_mnu_kestrixhome));
    m_help.About2->setText(settings::uiText(UiTextKey::lng_btn_about));
    m_tools.Options1->setText(settings::uiText(UiTextKey::lng_btn_options));
    m_tools.Printfoundfiles1->setText(settings::uiText(UiTextKey::lng_mnu_printfoundfiles));
    m_tools.mnu_RegRestore->setText(settings::uiText(UiTextKey::lng_reg_restore));
}

void MainDialogs::buildMaintenanceMenu()
{
    m_maintenance = new QMenu(m_widgets.window);
    m_maintenance->setObjectName(QStringLiteral("verktyg"));
    const auto addTool = [this](const char *name, const QString &caption, const char *windowsName) {
        QAction *entry = addMenuEntry(m_maintenance, QLatin1String(name), caption);
        // The program name is kept in the action's data, so both the launch and the enable check
        // read it from the entry itself.
        entry->setData(QString::fromLatin1(windowsName));
        connect(entry, &QAction::triggered, this, [entry] { launchMaintenanceProgram(entry->data().toString()); });
    };
    addTool("Scandisk1", QStringLiteral("1. Scandisk"), "Scandskw.exe");
    addTool("Scanreg1", QStringLiteral("2. Registry Scanner"), "Scanregw.exe");
    addTool("N3RegEdit1", QStringLiteral("3. Registry Editor"), "regedit.exe");
    addTool("N41", QStringLiteral("4. Disk Defragmenter"), "defrag.exe");
    addTool("N5SystemConfiguration1", QStringLiteral("5. System Configuration"), "msconfig.exe");
    // An entry without an installed counterpart would do nothing: it is disabled instead,
    // looked at afresh each time the menu opens.
    connect(m_maintenance, &QMenu::aboutToShow, this, [this] {
        // The environment is read each time the menu opens, so a program installed or removed in
        // the meantime is noticed. An entry is enabled only when counterpart() finds a program.
        const kx::platform::MaintenancePrograms programs = kx::platform::MaintenancePrograms::fromEnvironment();
        for (QAction *entry : m_maintenance->actions())
            entry->setEnabled(programs.counterpart(entry->data().toString()).has_value());
    });
    // Opens to the right of the side-bar button, not below it as a button's own menu would.
    QToolButton *button = m_widgets.RxSpeedButton1;
    connect(button, &QToolButton::clicked, this,
            [this, button] { m_maintenance->popup(button->mapToGlobal(QPoint(button->width(), 0))); });
}

void MainDialogs::openWebPage(const QString &address)
{
    // The result of openWebAddress and the address go to reportUnopenedPage, as HelpPages::open
    // does for help pages.
    kx::dialogs::reportUnopenedPage(kx::platform::openWebAddress(address), address);
}

void MainDialogs::attachControlPanel(TfrmControlPanel &controlPanel)
{
    // The panel must stay alive while openOptions can be called. Filter-settings requests go to
    // editFilterSettings, and the other three signals are passed on as this class's own.
    m_controlPanel = &controlPanel;
    connect(m_controlPanel, &TfrmControlPanel::filterSettingsRequested, this, &MainDialogs::editFilterSettings);
    connect(m_controlPanel, &TfrmControlPanel::listLooksChanged, this, &MainDialogs::listLooksChanged);
    connect(m_controlPanel, &TfrmControlPanel::languageApplied, this, &MainDialogs::languageChanged);
    connect(m_controlPanel, &TfrmControlPanel::headerPictureChanged, this, &MainDialogs::headerPictureChanged);
}

void MainDialogs::attachPrintStatus(TfrmPrintStatus &printStatus)
{
    // A second call replaces the earlier print command.
    m_printCommand = std::make_unique<kx::dialogs::PrintCommand>(printStatus, m_widgets.window);
}

void MainDialogs::openOptions()
{
    if (!m_controlPanel)
        return;
    // The options-open fact is set after prepareToOpen and cleared only when the modal run
    // returns, so the command state marks Options as open for the whole run.
    m_controlPanel->prepareToOpen();
    m_commands.setOptionsOpen(true);
    m_controlPanel->runModal();
    m_commands.setOptionsOpen(false);
}

// The filter state tells the menus and the Options dialog what changed.
void MainDialogs::editFilterSettings()
{
    // Without a filter settings dialog the request is ignored.
    if (m_filterSettings)
        m_filterSettings->edit(m_filters);
}

// The dialog reaches the entry's exact file, never a case twin of it.
void MainDialogs::showFileProperties()
{
    const int row = m_widgets.FileListView1->firstSelectedRow();
    // No selection gives row -1, and nothing opens.
    if (row < 0 || !m_fileProperties)
        return;
    kx::scan::FileListModel &list = *m_widgets.FileListView1->model();
    const QString hostPath = list.hostPath(row);
    if (hostPath.isEmpty())
        return;
    // An entry whose file is gone is removed from the list instead of opening the dialog on a
    // missing file.
    if (!TfrmFileProperties::fileExists(hostPath)) {
        list.removeEntries({row});
        return;
    }
    m_fileProperties->setFileName(hostPath);
    runDialog(m_fileProperties);
}

void MainDialogs::showSystemInformation()
{
    if (m_sysInfo)
        runDialog(m_sysInfo);
}

// Failures of the drive information never reach the window.
void MainDialogs::showDriveInformation()
{
    // Any exception from the dialog is swallowed here, so it never reaches KestrixApplication's
    // error handler.
    try {
        if (m_driveInfo)
            runDialog(m_driveInfo);
    } catch (...) {
    }
}

void MainDialogs::showDriveDetails(const scan::DriveInfoFields &fields)
{
    try {
        if (m_driveInfo)
            m_driveInfo->setFields(fields);
    } catch (...) {
    }
}

void MainDialogs::showAbout()
{
    if (!m_about)
        return;
    // Only std::exception is caught; other exceptions leave this method.
    try {
        using kx::settings::UiTextKey;
        const auto &texts = kx::settings::UiTextTable::global();
        // The title is the translated about text followed by the program's name.
        m_about->prepare(texts.text(UiTextKey::lng_btn_about) + QStringLiteral(" Kestrix 99.."), FullVersion,
                         texts.text(UiTextKey::lng_lbl_bugstab), texts.text(UiTextKey::lng_btn_credits));
        kx::dialogs::runModal(*m_about);
    } catch (const std::exception &) {
    }
}

QStringList MainDialogs::foundFilesReport() const
{
    const QString header = m_widgets.Memo1->toPlainText();
    // An empty memo gives no header lines; split would otherwise return one empty line.
    return kx::dialogs::FoundFilesReport::lines(header.isEmpty() ? QStringList() : header.split(u'\n'),
                                                *m_widgets.FileListView1->model());
}

void MainDialogs::printFoundFiles()
{
    // Before attachPrintStatus, printing does nothing.
    if (m_printCommand)
        m_printCommand->run(foundFilesReport());
}

} // namespace kx::app
