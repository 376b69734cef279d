/*
 * A splash window sized to its picture, with a centred version line drawn over it. Hiding a shown
 * splash first waits m_holdMs milliseconds while it is still on the screen. The waits are done
 * without processing events.
 */
#include "TfrmSplash.h"

#include "DialogArt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <chrono>
#include <thread>

TfrmSplash::TfrmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    const QPixmap picture = kx::dialogs::art::backgroundPicture();
    setFixedSize(picture.size());
    // The picture label covers the whole window, so the version label made after it is drawn on
    // top.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
    Image1->setPixmap(picture);
    Label1 = new QLabel(QStringLiteral("Version 4.3"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(0, 140, width(), 20);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("color: white;"));
}

void TfrmSplash::showAndPaint()
{
    // repaint() paints at once, and processEvents lets the window system show the splash, but user
    // input stays queued until the event loop runs.
    show();
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmSplash::setVisible(bool visible)
{
    // Only a real hide of a visible splash waits; setVisible(false) on a hidden one, or any show,
    // goes straight through.
    if (!visible && isVisible())
        FormHide();
    QWidget::setVisible(visible);
}

void TfrmSplash::FormHide()
{
    if (m_holdMs > 0)
        StartupDelay(m_holdMs);
}

// Sleeps rather than reading the clock in a busy loop: the processor stays free.
void TfrmSplash::StartupDelay(int ms)
{
    QElapsedTimer clock;
    clock.start();
    // sleep_for may return early, so the time left is measured again from the clock each pass
    // until at least ms milliseconds have gone by; ms <= 0 never sleeps.
    for (qint64 left = ms; left > 0; left = ms - clock.elapsed())
        std::this_thread::sleep_for(std::chrono::milliseconds(left));
}
