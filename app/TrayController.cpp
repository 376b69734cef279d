/*
 * Owns the main window's tray icon and tray menu, hides the window into the tray and brings it
 * back. The constructor builds the menu, creates the icon over it together with a MinimiseToTray
 * helper, and installs itself as an event filter on the window, so window-state changes reach it
 * without the window forwarding them. Minimise and restore transitions go to MinimiseToTray, whose
 * changed signal drives showMinimiseState; a double click on the icon or the ShowKestrix1 entry
 * restores the window. The entries are kept in m_entries, and applyLanguage re-captions them.
 */
#include "TrayController.h"

#include "MinimiseToTray.h"
#include "PlacedControls.h"
#include "TrayIcon.h"
#include "TrayMenu.h"
#include "UiTextTable.h"

#include <QAction>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace kx::app {

// The window is the QObject parent, so the controller is deleted with it and the reference stays
// valid for the controller's whole life.
TrayController::TrayController(QWidget &window) : QObject(&window), m_window(window)
{
    // The menu must exist first: the icon is built over m_menu, and the connect below needs
    // ShowKestrix1.
    buildMenu();
    m_icon = new TrayIcon(m_menu, QSystemTrayIcon::isSystemTrayAvailable(), this);
    m_icon->setObjectName(QStringLiteral("Main_tray"));
    m_icon->setToolTip(window.windowTitle());
    m_minimiseToTray = new MinimiseToTray(m_icon->isShown(), this);
    window.installEventFilter(this);
    connect(m_icon, &TrayIcon::doubleClicked, this, &TrayController::restoreWindow);
    connect(m_entries.ShowKestrix1, &QAction::triggered, this, &TrayController::restoreWindow);
    connect(m_minimiseToTray, &MinimiseToTray::changed, this, &TrayController::showMinimiseState);
}

void TrayController::buildMenu()
{
    // The menu's parent is the window, not the controller.
    m_menu = new TrayMenu(&m_window);
    m_menu->setObjectName(QStringLiteral("traypop"));
    m_entries.Scan1 = addMenuEntry(m_menu, QStringLiteral("Scan1"), QStringLiteral("&Scan.."));
    m_entries.Scan1->setVisible(false);
    m_entries.ShowKestrix1 = addMenuEntry(m_menu, QStringLiteral("ShowKestrix1"), QStringLiteral("Show Kestrix.."));
    m_entries.ShowKestrix1->setEnabled(false);
    m_menu->addSeparator();
    m_entries.Options2 = addMenuEntry(m_menu, QStringLiteral("Options2"), QStringLiteral("&Options"));
    m_menu->addSeparator();
    m_entries.SystemInformation1 = addMenuEntry(m_menu, QStringLiteral("SystemInformation1"), QStringLiteral("System &Information.."));
    m_menu->addSeparator();
    m_entries.About1 = addMenuEntry(m_menu, QStringLiteral("About1"), QStringLiteral("&About.."));
    m_entries.Exit1 = addMenuEntry(m_menu, QStringLiteral("Exit1"), QStringLiteral("E&xit"));
}

void TrayController::applyLanguage()
{
    using settings::UiTextKey;
    // applyLanguage overwrites the captions set in buildMenu with texts from the UI text table.
    m_entries.Scan1->setText(settings::uiText(UiTextKey::lng_btn_scan));
    m_entries.ShowKestrix1->setText(settings::uiText(UiTextKey::lng_mnu_showkestrix));
    m_entries.Options2->setText(settings::uiText(UiTextKey::lng_btn_options));
    m_entries.SystemInformation1->setText(settings::uiText(UiTextKey::lng_mnu_sysinfo));
    m_entries.About1->setText(settings::uiText(UiTextKey::lng_btn_about));
    m_entries.Exit1->setText(settings::uiText(UiTextKey::lng_btn_exit));
}

void TrayController::setToolTip(const QString &hint)
{
    m_icon->setToolTip(hint);
}

void TrayController::setAnimated(bool animated)
{
    m_icon->setAnimated(animated);
}

bool TrayController::eventFilter(QObject *watched, QEvent *event)
{
    // Only minimise transitions count; a change between normal and maximised calls neither
    // handler.
    if (watched == &m_window && event->type() == QEvent::WindowStateChange) {
        const bool wasMinimised = static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized;
        const bool minimised = m_window.windowState() & Qt::WindowMinimized;
        if (minimised && !wasMinimised)
            windowMinimised();
        else if (!minimised && wasMinimised)
            windowRestored();
    }
    // The base result lets the event continue on to the window, so its own state handling still
    // runs.
    return QObject::eventFilter(watched, event);
}

void TrayController::windowMinimised()
{
    m_minimiseToTray->minimised();
}

void TrayController::windowRestored()
{
    m_minimiseToTray->restored();
}

void TrayController::restoreWindow()
{
    // Only the minimised bit is cleared, which keeps a maximised state; raise and activateWindow
    // then bring the window to the front.
    m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
    m_window.show();
    m_window.raise();
    m_window.activateWindow();
}

// Leaving the taskbar means hiding the window; it is done once the window manager has
// finished minimising it, and only if it is still minimised then.
void TrayController::showMinimiseState()
{
    m_entries.ShowKestrix1->setEnabled(m_minimiseToTray->isMinimised());
    if (m_minimiseToTray->keepsTaskbarEntry()) {
        // show() is called only when this controller hid the window itself.
        if (m_hiddenInTray)
            m_window.show();
        m_hiddenInTray = false;
        return;
    }
    // Deferring by one event-loop pass lets the minimise finish. With this as the context, the
    // call is dropped if the controller is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (m_minimiseToTray->keepsTaskbarEntry())
            return;
        m_hiddenInTray = true;
        m_window.hide();
    });
}

} // namespace kx::app
