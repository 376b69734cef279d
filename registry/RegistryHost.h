#pragma once
// What the registry cleaner needs from the window that hosts it: the status bar
// panels, a chance to process pending window events (where Stop arrives), and the
// looks of a running scan (Stop enabled, animations, the closing sound). The window
// implements it; tests implement it to record and to press Stop at a chosen moment.

#include <QString>

namespace kx::registry {

class RegistryHost
{
public:
    virtual ~RegistryHost() = default;

    virtual void setStatusText(int panel, const QString &text) = 0;
    // Handles pending window events; a Stop command runs here.
    virtual void processEvents() = 0;

    // Stop enabled, the scan animation and the tray icon animated.
    virtual void scanStarted() {}
    // Stop disabled, animations idle, the closing sound when sounds are on.
    virtual void scanEnded() {}
};

} // namespace kx::registry
