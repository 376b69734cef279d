/*
 * Wraps an optional QSystemTrayIcon. The frame animation's frameChanged signal drives showIcon,
 * and every call that touches the tray icon checks m_icon first. Without a tray, the hint is still
 * stored and the animation still ticks, but nothing is shown.
 */
#include "TrayIcon.h"

#include "IndicatorFrames.h"

#include <QIcon>
#include <QMenu>

#include <chrono>

namespace kx::app {

using namespace std::chrono_literals;

TrayIcon::TrayIcon(QMenu *menu, bool trayAvailable, QObject *parent)
    : QObject(parent), m_animation(150ms), m_still(trayStillIcon())
{
    m_animation.setFrames(trayAnimationIcons());
    connect(&m_animation, &FrameAnimation::frameChanged, this, &TrayIcon::showIcon);
    // Without a tray no QSystemTrayIcon is created, and m_icon stays null; isShown reports exactly
    // that.
    if (!trayAvailable)
        return;
    m_icon = new QSystemTrayIcon(QIcon(m_still), this);
    m_icon->setContextMenu(menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, &TrayIcon::iconActivated);
    m_icon->show();
}

// The icon leaves the tray when the program ends.
TrayIcon::~TrayIcon()
{
    if (m_icon)
        m_icon->hide();
}

void TrayIcon::setAnimated(bool animated)
{
    if (animated == isAnimated())
        return;
    if (animated) {
        m_animation.start();
    } else {
        m_animation.stop();
        // Stopping leaves the last animation frame on the icon, so the still picture has to be put
        // back explicitly.
        showIcon(m_still);
    }
}

void TrayIcon::setToolTip(const QString &hint)
{
    m_toolTip = hint;
    if (m_icon)
        m_icon->setToolTip(hint);
}

void TrayIcon::showIcon(const QPixmap &picture)
{
    if (m_icon)
        m_icon->setIcon(QIcon(picture));
}

void TrayIcon::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::DoubleClick)
        emit doubleClicked();
}

} // namespace kx::app
