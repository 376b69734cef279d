/*
 * Paints the header background and the indicator's idle frame with QPainter into new pixmaps.
 * standardHeaderPicture lays down the gradient, hatching and bottom shade first and the title
 * last, so the hatching never covers the text. idleIndicatorFrame draws the platter and glass at
 * fixed coordinates on a 48-pixel black square.
 */
#include "HeaderPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace kx::app {

namespace {

void paintBackground(QPainter &painter, const QRect &area)
{
    QLinearGradient sky(area.topLeft(), area.topRight());
    sky.setColorAt(0.0, QColor(0xd9, 0xe8, 0xf8));
    sky.setColorAt(0.55, QColor(0xf4, 0xf8, 0xfd));
    sky.setColorAt(1.0, QColor(0xb8, 0xd0, 0xee));
    painter.fillRect(area, sky);

    // Fine diagonal hatching, strongest at the right end.
    for (int x = -area.height(); x < area.width(); x += 6) {
        // Alpha grows from 10 at the left edge toward 40 at the right. For a 600-pixel strip, x =
        // 300 gives 10 + 30 * 300 / 600 = 25 in integer arithmetic. Lines that start left of the
        // strip (negative x) stay at 10, and qMax(1, ...) keeps a zero width from dividing by
        // zero.
        const int alpha = 10 + 30 * qMax(0, x) / qMax(1, area.width());
        painter.setPen(QPen(QColor(0x30, 0x60, 0xa0, alpha), 1));
        painter.drawLine(x, area.bottom(), x + area.height(), area.top());
    }

    // A soft band along the bottom edge separates the strip from the panel below.
    QLinearGradient shade(0, area.bottom() - 6, 0, area.bottom());
    shade.setColorAt(0.0, QColor(0x20, 0x40, 0x80, 0));
    shade.setColorAt(1.0, QColor(0x20, 0x40, 0x80, 70));
    painter.fillRect(QRect(area.left(), area.bottom() - 6, area.width(), 7), shade);
}

void paintTitle(QPainter &painter, const QRect &area)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(22);
    font.setBold(true);
    font.setItalic(true);
    painter.setFont(font);
    // The title box is 160 x 28, ending 8 pixels in from the right edge and 4 above the bottom.
    // The text is drawn first one pixel down and right in translucent white as a highlight, then
    // in the dark colour on top.
    const QRect titleArea(area.right() - 168, area.bottom() - 32, 160, 28);
    painter.setPen(QColor(255, 255, 255, 200));
    painter.drawText(titleArea.translated(1, 1), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Kestrix 99"));
    painter.setPen(QColor(0x1c, 0x3c, 0x78));
    painter.drawText(titleArea, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Kestrix 99"));
}

} // namespace

QPixmap standardHeaderPicture(QSize size)
{
    // The pixmap is not filled here because the background's gradient fillRect covers the whole
    // rect before anything else is drawn.
    QPixmap picture(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintBackground(painter, picture.rect());
    paintTitle(painter, picture.rect());
    return picture;
}

QPixmap idleIndicatorFrame()
{
    QPixmap frame(48, 48);
    frame.fill(Qt::black);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);

    // A disk platter with a magnifying glass resting on it.
    QRadialGradient platter(QPointF(20, 20), 18);
    platter.setColorAt(0.0, QColor(0x9e, 0xe0, 0xff));
    platter.setColorAt(1.0, QColor(0x1d, 0x5c, 0x9c));
    painter.setBrush(platter);
    painter.setPen(QPen(QColor(0xc8, 0xe8, 0xff), 1.5));
    painter.drawEllipse(QPointF(20, 20), 15, 15);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(20, 20), 3, 3);

    painter.setBrush(QColor(255, 255, 255, 60));
    painter.setPen(QPen(QColor(0xf0, 0xf0, 0xf0), 3));
    painter.drawEllipse(QPointF(30, 30), 8, 8);
    painter.setPen(QPen(QColor(0xe0, 0xb0, 0x40), 5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(36, 36), QPointF(43, 43));
    return frame;
}

} // namespace kx::app
