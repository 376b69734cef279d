#pragma once
// Every window of the program, created hidden and once, main window first, in the
// program's fixed order; they live until the program ends and are destroyed in the
// reverse order, the main window last.

#include "CommandLine.h"

#include <QWidget>

#include <memory>
#include <vector>

class TfrmMain;
class TfrmSplash;

namespace kx::settings {
class SettingsStore;
}

namespace kx::app {

class ProgramWindows
{
public:
    // The main window hides and releases the splash at the end of its creation.
    ProgramWindows(settings::SettingsStore &settings, const CommandLine &commandLine,
                   TfrmSplash *splash = nullptr);
    ~ProgramWindows();

    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    TfrmMain &mainWindow() const { return *m_mainWindow; }
    // Only closing the main window ends the message loop: a window opened from the tray
    // menu while the main window is hidden is the last one shown, and Qt would otherwise
    // end the program when it closes, without the settings being written back.
    void endProgramWithMainWindow();
    // The windows in creation order.
    std::vector<QWidget *> windows() const;

private:
    template <typename Window, typename... Arguments>
    Window &create(Arguments &&...arguments);

    std::vector<std::unique_ptr<QWidget>> m_windows;
    TfrmMain *m_mainWindow = nullptr;
};

} // namespace kx::app
