#pragma once
// The program's icon in the desktop's tray, with the tray menu: still, or animated (6
// icons, one step every 150 ms) while a scan runs; its hint is the window caption.
// Where the desktop has no tray there is no icon and nothing is reported: hint and
// animation are kept and everything else goes on as before.

#include "FrameAnimation.h"

#include <QObject>
#include <QSystemTrayIcon>

class QMenu;

namespace kx::app {

class TrayIcon : public QObject
{
    Q_OBJECT
public:
    // The icon is shown only when trayAvailable (QSystemTrayIcon::isSystemTrayAvailable()).
    TrayIcon(QMenu *menu, bool trayAvailable, QObject *parent = nullptr);
    ~TrayIcon() override;

    // True means the icon is on the desktop's tray.
    bool isShown() const { return m_icon != nullptr; }

    void setAnimated(bool animated);
    // True means the icon cycles through its animation.
    bool isAnimated() const { return m_animation.isRunning(); }

    void setToolTip(const QString &hint);
    QString toolTip() const { return m_toolTip; }

signals:
    void doubleClicked();

private:
    void showIcon(const QPixmap &picture);
    void iconActivated(QSystemTrayIcon::ActivationReason reason);

    QSystemTrayIcon *m_icon = nullptr;
    FrameAnimation m_animation;
    QPixmap m_still;
    QString m_toolTip;
};

} // namespace kx::app
