/*
 * Draws the small windows' pictures at run time with QPainter, so no image files are loaded. Each
 * function paints a fresh pixmap of a fixed size and returns it. The side strip paints the product
 * icon onto its own surface. glyph() picks one of four 16 x 16 drawings by its enum value.
 */
#include "DialogArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace kx::dialogs::art {

QPixmap productIcon()
{
    QPixmap icon(32, 32);
    // A new pixmap's contents are undefined, so it is cleared to transparent before drawing. Only
    // the disk and the sweep become opaque.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 20, 60), 1.5));
    painter.setBrush(QColor(70, 110, 200));
    painter.drawEllipse(QRectF(3, 3, 26, 26));
    painter.setBrush(QColor(230, 230, 240));
    // An 8 px hub centred on the 26 px disk: both centres fall at (16, 16).
    painter.drawEllipse(QRectF(12, 12, 8, 8));
    // The sweep of a broom across the disk.
    QPainterPath sweep;
    sweep.moveTo(6, 26);
    // The curve runs from the lower left (6, 26) to the upper right (29, 6), crossing the disk's
    // face, and the round cap softens both ends.
    sweep.cubicTo(12, 18, 20, 14, 29, 6);
    painter.setPen(QPen(QColor(255, 200, 40), 3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(sweep);
    return icon;
}

QPixmap feedbackSidePicture()
{
    QPixmap picture(122, 262);
    QPainter painter(&picture);
    // No transparent fill is needed here, because the top-to-bottom gradient covers the whole
    // strip.
    QLinearGradient gradient(0, 0, 0, picture.height());
    gradient.setColorAt(0, QColor(0, 0, 160));
    gradient.setColorAt(1, QColor(0, 0, 40));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QColor(120, 140, 255));
    painter.drawLine(10, 40, 112, 40);
    // At x 45 the 32 px icon is centred across the 122 px strip (45 + 16 = 61).
    painter.drawPixmap(45, 90, productIcon());
    return picture;
}

QPixmap glyph(Glyph kind)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // This is the default pen for every glyph; Ok replaces it with a thicker green one.
    painter.setPen(QPen(Qt::white, 1.5));
    switch (kind) {
    case Glyph::Ok:
        painter.setPen(QPen(QColor(80, 220, 80), 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawPolyline(QPolygonF({QPointF(3, 8), QPointF(7, 12), QPointF(13, 4)}));
        break;
    case Glyph::Credits:
        painter.setBrush(QColor(250, 210, 120));
        painter.drawEllipse(QRectF(5, 2, 6, 6));
        // Chord angles are in sixteenths of a degree, so 0 to 180 * 16 draws the upper half of the
        // 12 px circle, under the small filled circle.
        painter.drawChord(QRectF(2, 9, 12, 12), 0, 180 * 16);
        break;
    case Glyph::Bug:
        painter.drawLine(QPointF(3, 5), QPointF(13, 11));
        painter.drawLine(QPointF(13, 5), QPointF(3, 11));
        painter.drawLine(QPointF(2, 8), QPointF(14, 8));
        painter.setBrush(QColor(200, 40, 40));
        // This is drawn after the three lines, so the filled oval covers their middles and only
        // their ends stick out.
        painter.drawEllipse(QRectF(5, 4, 6, 9));
        break;
    case Glyph::Computer:
        painter.setBrush(QColor(60, 120, 200));
        painter.drawRect(QRectF(2, 2, 12, 9));
        painter.drawLine(QPointF(8, 11), QPointF(8, 14));
        painter.drawLine(QPointF(4, 14), QPointF(12, 14));
        break;
    }
    return picture;
}

QPixmap backgroundPicture()
{
    QPixmap picture(410, 250);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, picture.width(), picture.height());
    gradient.setColorAt(0, QColor(10, 20, 90));
    gradient.setColorAt(1, QColor(0, 110, 160));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QPen(QColor(255, 255, 255, 40), 2));
    // Rings around (330, 210) with radii 60, 105, ... 375: eight faint white rings, each cut off
    // by the picture's edges.
    for (int r = 60; r < 420; r += 45)
        painter.drawEllipse(QPoint(330, 210), r, r);
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(40);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    // The title is centred in a 60 px band that starts at y 80 and spans the full width.
    painter.drawText(QRect(0, 80, picture.width(), 60), Qt::AlignCenter, QStringLiteral("Kestrix 99"));
    return picture;
}

} // namespace kx::dialogs::art
