/*
 * Creates every window of the program once, in a fixed order, and owns each through m_windows: the
 * main window first, then the dialogs, each handed to the main window's dialogs, error handler or
 * registry where it belongs. create forwards its arguments to the window's constructor, stores the
 * window and returns a reference to it. The destructor removes windows from the back, so they go
 * in reverse creation order with the main window last.
 */
#include "ProgramWindows.h"

#include "AppErrorHandler.h"
#include "MainDialogs.h"
#include "RegController.h"

#include "SettingsStore.h"
#include "TfrmAbout.h"
#include "TfrmCredits.h"
#include "TfrmInfo.h"
#include "TfrmSplash.h"
#include "TfrmMain.h"
#include "Tfilter_settings.h"
#include "TfrmControlPanel.h"
#include "TfrmDriveInfo.h"
#include "TfrmFileProperties.h"
#include "TfrmLog.h"
#include "TfrmPrintStatus.h"
#include "TfrmRuntimeError.h"
#include "TfrmSysInfo.h"

#include "TfrmDir.h"

#include <QGuiApplication>

namespace kx::app {

ProgramWindows::ProgramWindows(settings::SettingsStore &settings, const CommandLine &commandLine,
                               TfrmSplash *splash)
{
    auto mainWindow = std::make_unique<TfrmMain>(settings, commandLine, splash);
    // The raw pointer is taken before the move; moving the unique_ptr into the vector keeps the
    // object where it is, so m_mainWindow stays valid while m_windows owns it.
    m_mainWindow = mainWindow.get();
    m_windows.push_back(std::move(mainWindow));
    // The Options dialog sets its controls from the loaded option values when it is made.
    auto &controlPanel =
        create<TfrmControlPanel>(settings.options(), m_mainWindow->filters(), m_mainWindow->deleteMethod());
    kx::app::MainDialogs &dialogs = m_mainWindow->dialogs();
    dialogs.attachControlPanel(controlPanel);
    TfrmAbout &about = create<TfrmAbout>();
    dialogs.attachFilterSettings(create<Tfilter_settings>());
    create<TfrmSplash>();
    dialogs.attachFileProperties(create<TfrmFileProperties>());
    dialogs.attachDriveInfo(create<TfrmDriveInfo>());
    TfrmCredits &credits = create<TfrmCredits>();
    TfrmInfo &info = create<TfrmInfo>();
    m_mainWindow->errorHandler().attachRuntimeError(create<TfrmRuntimeError>());
    dialogs.attachPrintStatus(create<TfrmPrintStatus>());
    TfrmSysInfo &sysInfo = create<TfrmSysInfo>();
    dialogs.attachSysInfo(sysInfo);
    about.attachCompanions(credits, info, &sysInfo);
    dialogs.attachAbout(about);
    auto &folderPicker = create<TfrmDir>();
    // The picker is captured by reference; it lives as long as m_windows owns it.
    controlPanel.setFolderPicker([&folderPicker](const QString &folder) { return folderPicker.pick(folder); });
    create<TfrmLog>(m_mainWindow->registry().cleanLog());
}

void ProgramWindows::endProgramWithMainWindow()
{
    // With quitting on the last closed window turned off, the program ends through the main
    // window's closeEvent, which queues QCoreApplication::quit once setEndsProgram(true) is set.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    m_mainWindow->setEndsProgram(true);
}

ProgramWindows::~ProgramWindows()
{
    // Popping one window at a time destroys them back to front, the reverse of creation.
    while (!m_windows.empty())
        m_windows.pop_back();
}

std::vector<QWidget *> ProgramWindows::windows() const
{
    // The pointers are only views; m_windows keeps ownership.
    std::vector<QWidget *> result;
    for (const auto &window : m_windows)
        result.push_back(window.get());
    return result;
}

template <typename Window, typename... Arguments>
Window &ProgramWindows::create(Arguments &&...arguments)
{
    // Each call appends, so the order of create calls is the order windows() reports.
    auto window = std::make_unique<Window>(std::forward<Arguments>(arguments)...);
    Window &created = *window;
    m_windows.push_back(std::move(window));
    return created;
}

} // namespace kx::app
