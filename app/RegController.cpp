#include "RegController.h"

#include "MainCommands.h"
#include "MainState.h"
#include "Registry.h"

#include <QFrame>
#include <QTreeWidget>

namespace kx::app {

RegController::RegController(const Widgets &widgets, MainState &state, MainCommands &commands, QObject *parent)
    : ModeController(parent), m_widgets(widgets), m_state(state), m_commands(commands)
{
}

RegController::~RegController() = default;

void RegController::enter()
{
    m_registry = std::make_unique<platform::Registry>(platform::RegistryLocation::cleanerTarget());
    m_state.RegistryModeActive = true;
    m_widgets.RegPanel->show();
    m_widgets.RegPanel->raise();
    m_widgets.RegList->show();
    m_widgets.RegList->raise();
}

void RegController::leave()
{
    m_widgets.RegPanel->hide();
    m_widgets.RegList->hide();
    if (!m_state.RegistryModeActive)
        return;
    m_state.RegistryModeActive = false;
    m_registry.reset();
}

void RegController::start()
{
    // The registry cleaner's scan starts here.
}

void RegController::stop()
{
    // The registry cleaner's running scan is asked to stop here.
}

void RegController::clean()
{
    // The registry cleaner removes the chosen entries here.
}

} // namespace kx::app
