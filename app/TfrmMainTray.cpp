// The main window's tray icon and minimising to the tray, the header's scan indicator
// animation, and the sounds.

#include "TfrmMain.h"

#include "HeaderAnimation.h"
#include "MinimiseToTray.h"
#include "SettingsStore.h"
#include "SoundPlayer.h"
#include "TrayIcon.h"

#include <QAction>
#include <QWindowStateChangeEvent>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

// ---------------------------------------------------------------------------------
// Tray icon and minimising

void TfrmMain::createTrayIcon()
{
    // Tray availability is read once, when the icon is created, and the icon's isShown() is passed
    // to MinimiseToTray at that same moment.
    Main_tray = new kx::app::TrayIcon(traypop, QSystemTrayIcon::isSystemTrayAvailable(), this);
    Main_tray->setObjectName(QStringLiteral("Main_tray"));
    Main_tray->setToolTip(windowTitle());
    m_minimiseToTray = new kx::app::MinimiseToTray(Main_tray->isShown(), this);
    connect(Main_tray, &kx::app::TrayIcon::doubleClicked, this, &TfrmMain::Main_TrayDblClick);
    connect(ShowKestrix1, &QAction::triggered, this, &TfrmMain::ShowKestrix1Click);
    connect(m_minimiseToTray, &kx::app::MinimiseToTray::changed, this, &TfrmMain::showMinimiseState);
}

void TfrmMain::Main_TrayDblClick()
{
    restoreFromTray();
}

void TfrmMain::ShowKestrix1Click()
{
    restoreFromTray();
}

void TfrmMain::AppEvents1Minimize()
{
    m_minimiseToTray->minimised();
}

void TfrmMain::AppEvents1Restore()
{
    m_minimiseToTray->restored();
}

void TfrmMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        // Only transitions count: Normal to Minimized calls AppEvents1Minimize, Minimized to
        // Normal calls AppEvents1Restore, and Normal to Maximized calls neither.
        const bool wasMinimised = static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized;
        const bool minimised = windowState() & Qt::WindowMinimized;
        if (minimised && !wasMinimised)
            AppEvents1Minimize();
        else if (!minimised && wasMinimised)
            AppEvents1Restore();
    }
    // The base call keeps QMainWindow's own handling of every change event.
    QMainWindow::changeEvent(event);
}

// Leaving the taskbar means hiding the window; it is done once the window manager has
// finished minimising it, and only if it is still minimised then.
void TfrmMain::showMinimiseState()
{
    ShowKestrix1->setEnabled(m_minimiseToTray->isMinimised());
    if (m_minimiseToTray->keepsTaskbarEntry()) {
        // m_hiddenInTray records that hide() came from here, so show() only undoes a hide made by
        // this code.
        if (m_hiddenInTray)
            show();
        m_hiddenInTray = false;
        return;
    }
    // Because this is the timer's context, the single shot is dropped if the window is destroyed
    // before it fires.
    QTimer::singleShot(0, this, [this] {
        if (m_minimiseToTray->keepsTaskbarEntry())
            return;
        m_hiddenInTray = true;
        hide();
    });
}

void TfrmMain::restoreFromTray()
{
    // Only the minimised bit is cleared, so a window that was maximised before minimising comes
    // back maximised (Minimized|Maximized becomes Maximized).
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    bringApplicationToFront();
}

void TfrmMain::setTrayAnimated(bool animated)
{
    Main_tray->setAnimated(animated);
}

// ---------------------------------------------------------------------------------
// Header animation

void TfrmMain::createHeaderAnimation()
{
    m_headerAnimation = new kx::app::HeaderAnimation(this);
    connect(m_headerAnimation, &kx::app::HeaderAnimation::frameChanged, scan_anim, &QLabel::setPixmap);
}

void TfrmMain::SetAVI(int kind)
{
    m_headerAnimation->play(kind);
}

// ---------------------------------------------------------------------------------
// Sounds

void TfrmMain::sndPlay(const QString &name)
{
    // The player is created on the first sound; InstPath is read on every call, so a changed
    // install path applies to the next sound.
    if (!m_sounds)
        m_sounds = new kx::app::SoundPlayer(this);
    m_sounds->play(m_settings.options().InstPath, name);
}
