#pragma once
// The tray: the program's icon in the desktop's tray and its menu, and what minimising
// and restoring the main window do to both (the "Show Kestrix.." entry, the taskbar
// entry). The menu's commands are the window's; it connects them to its handlers.

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace kx::app {

class MinimiseToTray;
class TrayIcon;

class TrayController : public QObject
{
    Q_OBJECT
public:
    // The tray menu's entries, in the menu's order.
    struct Entries
    {
        QAction *Scan1 = nullptr;
        QAction *ShowKestrix1 = nullptr;
        QAction *Options2 = nullptr;
        QAction *SystemInformation1 = nullptr;
        QAction *About1 = nullptr;
        QAction *Exit1 = nullptr;
    };

    // Builds the menu (traypop, a child of window) and the icon; the icon shows only
    // where the desktop offers a tray (never on the offscreen platform).
    explicit TrayController(QWidget &window);

    const Entries &entries() const { return m_entries; }
    QMenu *menu() const { return m_menu; }
    // The menu's entries in the language in use.
    void applyLanguage();

    // The icon's hint (the window caption) and its animation while a scan runs.
    void setToolTip(const QString &hint);
    void setAnimated(bool animated);

    // The window was minimised or restored, by any means: the controller watches the
    // window's state changes itself.
    void windowMinimised();
    void windowRestored();
    // The window comes back from the tray (or the taskbar), to the front.
    void restoreWindow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenu();
    void showMinimiseState();

    QWidget &m_window;
    QMenu *m_menu = nullptr;
    Entries m_entries;
    TrayIcon *m_icon = nullptr;
    MinimiseToTray *m_minimiseToTray = nullptr;
    // True while the minimised window is hidden, its taskbar entry given up for the tray.
    bool m_hiddenInTray = false;
};

} // namespace kx::app
