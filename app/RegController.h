#pragma once
// The Reg mode of the main window: its panel (Key, Time, Value Name, Value) and list,
// which lie exactly over the input panel and the found-files list, Start, Stop and
// Clean, and the registry access object, which exists exactly while the mode is on.
//
// The registry cleaner does the work; this controller hosts it: it shows the cleaner's
// list in RegList, follows the selection in the panel's fields, and reports the
// cleaner's phase and entries to MainCommands (Phase::Cleaning while it works), so that
// Start, Stop, Clean, the mode buttons and Options follow. The log window is made once
// and shows itself at each Clean.

#include "EventThrottle.h"
#include "ModeController.h"
#include "RegistryCleaner.h"
#include "RegistryHost.h"


#include <memory>

class QFrame;
class QLineEdit;
class QListWidget;
class QWidget;
class TfrmRestore;

namespace kx::platform {
class Registry;
}
namespace kx::scan {
class FileReportView;
}
namespace kx::settings {
struct Options;
}
namespace kx::registry {
class CleanLog;
}

namespace kx::app {

class MainCommands;
struct MainState;

class RegController : public ModeController, private registry::RegistryHost
{
    Q_OBJECT
public:
    struct Widgets
    {
        QFrame *RegPanel = nullptr;
        QLineEdit *edKey = nullptr;
        QLineEdit *edTime = nullptr;
        QLineEdit *edValueName = nullptr;
        QLineEdit *edValue = nullptr;
        scan::FileReportView *RegList = nullptr;
        QListWidget *SelReg = nullptr;         // the rows chosen for cleaning
        QWidget *window = nullptr;             // owner of the log window
    };

    RegController(const Widgets &widgets, MainState &state, settings::Options &options, MainCommands &commands,
                  QObject *parent = nullptr);
    ~RegController() override;

    // The registry access object; null outside the Reg mode.
    platform::Registry *registryAccess() const { return m_registry.get(); }
    // True while a scan runs (or a Clean): the window must not go or switch modes.
    bool busy() const { return m_cleaner->phase() != registry::RegistryCleaner::Phase::Idle; }
    // What a Clean did, for the log window.
    registry::CleanLog &cleanLog();

    // The mode switch: entering opens the registry and shows the panel and the list
    // over the others; leaving hides them and lets the registry go.
    void enter() override;
    void leave() override;

    // The cleaner's texts and the list's column titles from the text table.
    void applyLanguage();

public slots:
    // Start, Stop and Clean.
    void start();
    void stop();
    void clean();
    // Restore...: the restore window over the backup folder, modal.
    void restore();

    // RegListSelectItem: with exactly one entry selected its texts go into the panel's
    // fields; with any selection the list's hint is the first selected caption.
    void RegListSelectItem();
    // RegListClick: the same hint.
    void RegListClick();

private:
    // RegistryHost
    void setStatusText(int panel, const QString &text) override;
    void processEvents() override;
    void scanStarted() override;
    void scanEnded() override;

    void setUpList();
    void followPhase(registry::RegistryCleaner::Phase phase);
    void showFirstSelectedHint();
    QList<int> selectedRows() const;

    Widgets m_widgets;
    MainState &m_state;
    settings::Options &m_options;
    MainCommands &m_commands;
    std::unique_ptr<platform::Registry> m_registry;
    std::unique_ptr<registry::RegistryCleaner> m_cleaner;
    TfrmRestore *m_restoreWindow = nullptr; // made at first use
    EventThrottle m_events;
};

} // namespace kx::app
