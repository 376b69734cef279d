#include "ProgramWindows.h"

#include "TfrmMain.h"

#include "Shells/TfrmAbout.h"
#include "Shells/TfrmControlPanel.h"
#include "Shells/TfrmCredits.h"
#include "Shells/TfrmDir.h"
#include "Shells/TfrmDriveInfo.h"
#include "Shells/TfrmFileProperties.h"
#include "Shells/TfrmInfo.h"
#include "Shells/TfrmLog.h"
#include "Shells/TfrmPrintStatus.h"
#include "Shells/TfrmRuntimeError.h"
#include "Shells/TfrmSplash.h"
#include "Shells/TfrmSysInfo.h"
#include "Shells/Tfilter_settings.h"

namespace kx::app {

ProgramWindows::ProgramWindows(settings::SettingsStore &settings, const CommandLine &commandLine,
                               QWidget *splash)
{
    auto mainWindow = std::make_unique<TfrmMain>(settings, commandLine, splash);
    m_mainWindow = mainWindow.get();
    m_windows.push_back(std::move(mainWindow));
    // The Options dialog sets its controls from the loaded option values when it is made.
    create<TfrmControlPanel>();
    create<TfrmAbout>();
    create<Tfilter_settings>();
    create<TfrmSplash>();
    create<TfrmFileProperties>();
    create<TfrmDriveInfo>();
    create<TfrmCredits>();
    create<TfrmInfo>();
    create<TfrmRuntimeError>();
    create<TfrmPrintStatus>();
    create<TfrmSysInfo>();
    create<TfrmDir>();
    create<TfrmLog>();
}

ProgramWindows::~ProgramWindows()
{
    while (!m_windows.empty())
        m_windows.pop_back();
}

std::vector<QWidget *> ProgramWindows::windows() const
{
    std::vector<QWidget *> result;
    for (const auto &window : m_windows)
        result.push_back(window.get());
    return result;
}

template <typename Window>
void ProgramWindows::create()
{
    m_windows.push_back(std::make_unique<Window>());
}

} // namespace kx::app
