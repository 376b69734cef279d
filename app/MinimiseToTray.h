#pragma once
// What minimising and restoring the main window do to the tray menu's "Show Kestrix.."
// entry and to the window's taskbar entry. The entry is enabled exactly while the window
// is minimised. The taskbar entry is given up only while a tray icon is really shown:
// without one, a minimised window that left the taskbar could not be reached again.

#include <QObject>

namespace kx::app {

class MinimiseToTray : public QObject
{
    Q_OBJECT
public:
    explicit MinimiseToTray(bool trayIconShown, QObject *parent = nullptr);

    void minimised();
    void restored();

    // True means the window is minimised: "Show Kestrix.." is enabled.
    bool isMinimised() const { return m_minimised; }
    // True means the window keeps its taskbar entry.
    bool keepsTaskbarEntry() const { return !(m_minimised && m_trayIconShown); }

signals:
    void changed();

private:
    void setMinimised(bool minimised);

    bool m_trayIconShown;
    bool m_minimised = false;
};

} // namespace kx::app
