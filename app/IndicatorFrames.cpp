/*
 * Draws each animation frame into a new pixmap, all in 48-pixel coordinates. Searching frames put
 * the glass around the platter at one angle per step, and archiving frames combine a falling page
 * with a box whose zip closes. Tray icons reuse the searching drawing, scaled to 32 pixels on a
 * transparent ground; header frames start black to match the idle frame.
 */
#include "IndicatorFrames.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace kx::app {

namespace {

constexpr int IndicatorSize = 48;
constexpr int TrayIconSize = 32;
constexpr int SearchingSteps = 6;
constexpr int ArchivingSteps = 16;

// The platter's centre in the searching frames: the glass circles it within the frame.
const QPointF PlatterCentre(24, 24);

void paintPlatter(QPainter &painter)
{
    QRadialGradient platter(PlatterCentre, 18);
    platter.setColorAt(0.0, QColor(0x9e, 0xe0, 0xff));
    platter.setColorAt(1.0, QColor(0x1d, 0x5c, 0x9c));
    painter.setBrush(platter);
    painter.setPen(QPen(QColor(0xc8, 0xe8, 0xff), 1.5));
    painter.drawEllipse(PlatterCentre, 15, 15);
    painter.setBrush(Qt::black);
    painter.drawEllipse(PlatterCentre, 3, 3);
}

// The glass with its lens at centre and the handle pointing away from the platter.
void paintGlass(QPainter &painter, QPointF centre)
{
    const QPointF away = centre - PlatterCentre;
    const double length = std::hypot(away.x(), away.y());
    // When the lens sits exactly on the platter centre there is no direction away from it, so the
    // handle points down-right at 45 degrees.
    const QPointF direction = length > 0 ? away / length : QPointF(0.7071, 0.7071);
    painter.setBrush(QColor(255, 255, 255, 60));
    painter.setPen(QPen(QColor(0xf0, 0xf0, 0xf0), 3));
    painter.drawEllipse(centre, 7, 7);
    painter.setPen(QPen(QColor(0xe0, 0xb0, 0x40), 5, Qt::SolidLine, Qt::RoundCap));
    // The handle runs from the lens rim (radius 7) outward to 12 pixels from the lens centre along
    // that direction.
    painter.drawLine(centre + direction * 7, centre + direction * 12);
}

// Step `step` of `steps`: the glass circles the platter once per cycle (48-pixel units).
void paintSearchingStep(QPainter &painter, int step, int steps)
{
    painter.setRenderHint(QPainter::Antialiasing);
    paintPlatter(painter);
    // Step 0 puts the glass at 45 degrees, down-right because y grows downward. With 6 steps, each
    // step adds 60 degrees, so step 3 lies at 225 degrees, up-left. The glass centre is always 9
    // pixels from the platter centre.
    const double angle = std::numbers::pi / 4 + 2 * std::numbers::pi * step / steps;
    paintGlass(painter, PlatterCentre + 9 * QPointF(std::cos(angle), std::sin(angle)));
}

QPixmap blackFrame()
{
    QPixmap frame(IndicatorSize, IndicatorSize);
    frame.fill(Qt::black);
    return frame;
}

QPixmap trayIcon(int step, int steps)
{
    QPixmap icon(TrayIconSize, TrayIconSize);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    // Scaling by 32/48 lets the 48-pixel drawing fill the 32-pixel icon unchanged.
    painter.scale(double(TrayIconSize) / IndicatorSize, double(TrayIconSize) / IndicatorSize);
    paintSearchingStep(painter, step, steps);
    return icon;
}

void paintBox(QPainter &painter, double zipClosed)
{
    painter.setPen(QPen(QColor(0x70, 0x48, 0x18), 1.5));
    painter.setBrush(QColor(0xc8, 0x90, 0x48));
    painter.drawRect(QRectF(8, 24, 32, 18));
    // The zip runs along the lid from left to right as the archive fills.
    painter.setPen(QPen(QColor(0xe8, 0xe8, 0xe8), 2, Qt::DotLine));
    painter.drawLine(QPointF(8, 27), QPointF(40, 27));
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 3));
    // zipClosed runs up to 1. At 0.5 the closed part ends at x = 24, and the 4-pixel slider tab
    // spans x 22 to 26, centred on that end.
    painter.drawLine(QPointF(8, 27), QPointF(8 + 32 * zipClosed, 27));
    painter.setBrush(QColor(0xf0, 0xd0, 0x30));
    painter.setPen(Qt::NoPen);
    painter.drawRect(QRectF(6 + 32 * zipClosed, 25, 4, 5));
}

void paintDroppingFile(QPainter &painter, double fall)
{
    // A fall of 0 puts the page top at y 2 and a fall of 0.75 at y 17, so in the fourth step the
    // page's lower edge (y 32) reaches into the box, which starts at y 24.
    const QRectF page(18, 2 + 20 * fall, 12, 15);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    painter.setBrush(QColor(0xf8, 0xf8, 0xf8));
    painter.drawRect(page);
    painter.setPen(QPen(QColor(0x40, 0x80, 0xd0), 1));
    for (int line = 0; line < 3; ++line)
        painter.drawLine(page.topLeft() + QPointF(2, 4 + 3 * line), page.topRight() + QPointF(-2, 4 + 3 * line));
}

} // namespace

QList<QPixmap> searchingIndicatorFrames()
{
    QList<QPixmap> frames;
    for (int step = 0; step < SearchingSteps; ++step) {
        QPixmap frame = blackFrame();
        QPainter painter(&frame);
        paintSearchingStep(painter, step, SearchingSteps);
        frames.append(frame);
    }
    return frames;
}

QList<QPixmap> archivingIndicatorFrames()
{
    QList<QPixmap> frames;
    for (int step = 0; step < ArchivingSteps; ++step) {
        QPixmap frame = blackFrame();
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        // Each file falls in four steps; the zip closes over the whole cycle.
        paintDroppingFile(painter, (step % 4) / 4.0);
        paintBox(painter, double(step + 1) / ArchivingSteps);
        frames.append(frame);
    }
    return frames;
}

QPixmap trayStillIcon()
{
    return trayIcon(0, SearchingSteps);
}

QList<QPixmap> trayAnimationIcons()
{
    QList<QPixmap> icons;
    for (int step = 0; step < SearchingSteps; ++step)
        icons.append(trayIcon(step, SearchingSteps));
    return icons;
}

} // namespace kx::app
