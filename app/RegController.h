#pragma once
// The Reg mode of the main window: its panel (Key, Time, Value Name, Value) and list,
// which lie exactly over the input panel and the found-files list, Start, Stop and
// Clean, and the registry access object, which exists exactly while the mode is on.
//
// The registry cleaner hooks in at start(), stop() and clean(); it reports its work
// through MainCommands (Phase::Cleaning, the entries listed) so that Start, Stop and
// Clean follow.

#include "ModeController.h"

#include <memory>

class QFrame;
class QListWidget;
class QToolButton;
class QTreeWidget;

namespace kx::platform {
class Registry;
}

namespace kx::app {

class MainCommands;
struct MainState;

class RegController : public ModeController
{
    Q_OBJECT
public:
    struct Widgets
    {
        QFrame *RegPanel = nullptr;
        QTreeWidget *RegList = nullptr;
        QToolButton *RxSpeedButton5 = nullptr; // Start
        QToolButton *RxSpeedButton6 = nullptr; // Stop
        QToolButton *RxSpeedButton7 = nullptr; // Clean
        QListWidget *SelReg = nullptr;         // the keys chosen for cleaning
    };

    RegController(const Widgets &widgets, MainState &state, MainCommands &commands, QObject *parent = nullptr);
    ~RegController() override;

    // The registry access object; null outside the Reg mode.
    platform::Registry *registryAccess() const { return m_registry.get(); }

    // The mode switch: entering opens the registry and shows the panel and the list
    // over the others; leaving hides them and lets the registry go.
    void enter() override;
    void leave() override;

public slots:
    // Start, Stop and Clean.
    void start();
    void stop();
    void clean();

private:
    Widgets m_widgets;
    MainState &m_state;
    MainCommands &m_commands;
    std::unique_ptr<platform::Registry> m_registry;
};

} // namespace kx::app
