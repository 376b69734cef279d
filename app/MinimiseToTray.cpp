/*
 * Keeps the minimised flag and emits changed only when it really flips, so repeated notifications
 * cause no updates.
 */
#include "MinimiseToTray.h"

namespace kx::app {

MinimiseToTray::MinimiseToTray(bool trayIconShown, QObject *parent)
    : QObject(parent), m_trayIconShown(trayIconShown)
{
}

void MinimiseToTray::minimised()
{
    setMinimised(true);
}

void MinimiseToTray::restored()
{
    setMinimised(false);
}

void MinimiseToTray::setMinimised(bool minimised)
{
    if (m_minimised == minimised)
        return;
    m_minimised = minimised;
    emit changed();
}

} // namespace kx::app
