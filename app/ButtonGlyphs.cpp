/*
 * Builds each glyph as a QIcon by handing a drawing lambda to drawIcon, which paints it once for
 * each pixmap size on a transparent background in 16-unit coordinates. The pen helper gives every
 * stroke round caps and joins, and most glyphs draw their outline in the shared Ink colour. Each
 * call paints new pixmaps; nothing is cached here.
 */
#include "ButtonGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace kx::app::glyphs {

namespace {

using Drawing = std::function<void(QPainter &)>;

// Draws on a 16 x 16 grid; the icon also gets a 32 x 32 pixmap of the same drawing.
QIcon drawIcon(const Drawing &draw)
{
    QIcon icon;
    // Both sizes go into the same icon, so Qt can choose the larger one for high-density or large
    // displays.
    for (const int side : {16, 32}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Maps the 16-unit grid onto the pixmap: the factor is 1.0 for 16 pixels and 2.0 for 32,
        // so a 1.5 pen becomes 3 pixels wide in the larger pixmap.
        painter.scale(side / 16.0, side / 16.0);
        draw(painter);
        // Painting ends before the pixmap is copied into the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// Width is in grid units and is scaled with the drawing.
QPen pen(const QColor &color, qreal width = 1.5)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

const QColor Ink(0x1f, 0x3f, 0x73);

} // namespace

QIcon search()
{
    return drawIcon([](QPainter &p) {
        p.setPen(pen(Ink, 1.8));
        p.setBrush(QColor(0xcf, 0xe6, 0xff));
        // The lens has radius 4.5 around (6.5, 6.5), so its rim on the diagonal lies near (9.7,
        // 9.7); the handle starts at (10, 10), just outside it.
        p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
        p.setPen(pen(QColor(0x8a, 0x5a, 0x1a), 2.6));
        p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
    });
}

QIcon stop()
{
    return drawIcon([](QPainter &p) {
        p.setPen(pen(QColor(0x80, 0x10, 0x10), 1));
        p.setBrush(QColor(0xd8, 0x2a, 0x2a));
        // The square spans 2.5 to 13.5 on both axes, centred on the grid.
        p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 2, 2);
    });
}

QIcon selectAll()
{
    return drawIcon([](QPainter &p) {
        p.setPen(pen(Ink, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setPen(pen(QColor(0x20, 0x90, 0x30), 2));
        // A check mark inside the box: down to (7, 11), then up to the right.
        p.drawPolyline(QPolygonF({QPointF(4, 8), QPointF(7, 11), QPointF(12, 4.5)}));
    });
}

QIcon deleteFiles()
{
    return drawIcon([](QPainter &p) {
        p.setPen(pen(Ink, 1));
        p.setBrush(QColor(0xe8, 0xee, 0xf4));
        // The can's body, with the lid line and the handle drawn above it; the red cross is drawn
        // over the body.
        p.drawRect(QRectF(3.5, 4.5, 9, 10));
        p.drawLine(QPointF(2, 3.5), QPointF(14, 3.5));
        p.drawLine(QPointF(6, 1.5), QPointF(10, 1.5));
        p.setPen(pen(QColor(0xb0, 0x20, 0x20), 1.6));
        p.drawLine(QPointF(6, 7), QPointF(10, 12));
        p.drawLine(QPointF(10, 7), QPointF(6, 12));
    });
}

QIcon options()
{
    return drawIcon([](QPainter &p) {
        p.setPen(pen(Ink, 1.2));
        // Three slider rails at y 4, 8 and 12; each knob sits on its own rail at a different x.
        for (const qreal y : {4.0, 8.0, 12.0})
            p.drawLine(QPointF(2, y), QPointF(14, y));
        p.setBrush(QColor(0xf0, 0xc0, 0x40));
        p.drawEllipse(QPointF(5, 4), 2, 2);
        p.drawEllipse(QPointF(11, 8), 2, 2);
        p.drawEllipse(QPointF(7, 12), 2, 2);
    });
}

QIcon close()
{
    return drawIcon([](QPainter &p) {
        p.setPen(pen(QColor(0x60, 0x10, 0x10), 2.2));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    });
}

QIcon help()
{
    return drawIcon([](QPainter &p) {
        p.setPen(pen(Ink, 1));
        p.setBrush(QColor(0x3a, 0x78, 0xc8));
        p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
        QFont font = p.font();
        font.setPixelSize(10);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        // The text box covers the whole grid, so the question mark is centred on the circle.
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
    });
}

QIcon viewStyle()
{
    return drawIcon([](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        // Each row has a 3-unit square bullet and a 1.5-unit bar lowered by 0.8, so the bar's
        // middle (y + 1.55) lines up with the square's middle (y + 1.5).
        for (const qreal y : {2.0, 6.5, 11.0}) {
            p.drawRect(QRectF(1.5, y, 3, 3));
            p.drawRect(QRectF(6, y + 0.8, 8.5, 1.5));
        }
    });
}

QIcon tools()
{
    return drawIcon([](QPainter &p) {
        p.setPen(pen(QColor(0x55, 0x55, 0x60), 2.4));
        p.drawLine(QPointF(3, 13), QPointF(9.5, 6.5));
        p.setPen(pen(QColor(0x55, 0x55, 0x60), 1.2));
        p.setBrush(QColor(0xb8, 0xc0, 0xcc));
        QPainterPath head;
        head.addEllipse(QPointF(11, 5), 3.6, 3.6);
        QPainterPath notch;
        notch.addRect(QRectF(11, 0.5, 4.5, 4));
        // Subtracting the rectangle from the head's circle cuts out the wrench's jaw opening at
        // the upper right.
        p.drawPath(head.subtracted(notch));
    });
}

QIcon systemInfo()
{
    return drawIcon([](QPainter &p) {
        p.setPen(pen(Ink, 1));
        p.setBrush(QColor(0xdd, 0xe6, 0xf0));
        // The monitor's frame, then its screen, then the stand below it.
        p.drawRect(QRectF(1.5, 2.5, 13, 9));
        p.setBrush(QColor(0x3a, 0x78, 0xc8));
        p.drawRect(QRectF(3, 4, 10, 6));
        p.setBrush(QColor(0xdd, 0xe6, 0xf0));
        p.drawRect(QRectF(5.5, 12, 5, 2.5));
    });
}

QIcon filter()
{
    return drawIcon([](QPainter &p) {
        p.setPen(pen(Ink, 1));
        p.setBrush(QColor(0xf0, 0xc0, 0x40));
        // A funnel: wide at the top, narrowing at y 8 into a spout whose lower end slants.
        p.drawPolygon(QPolygonF({QPointF(1.5, 2.5), QPointF(14.5, 2.5), QPointF(9.5, 8),
                                 QPointF(9.5, 13.5), QPointF(6.5, 12), QPointF(6.5, 8)}));
    });
}

// A registry key: a small cube, as the key folders of registry editors look.
QIcon registryEntry()
{
    return drawIcon([](QPainter &p) {
        p.setPen(pen(Ink, 1));
        p.setBrush(QColor(0x6f, 0xa8, 0xdc));
        // Top face; the left and right faces below are drawn darker to give the cube its shading.
        p.drawPolygon(QPolygonF({QPointF(2, 5), QPointF(8, 2), QPointF(14, 5), QPointF(8, 8)}));
        p.setBrush(QColor(0x3a, 0x78, 0xc8));
        p.drawPolygon(QPolygonF({QPointF(2, 5), QPointF(8, 8), QPointF(8, 14.5), QPointF(2, 11.5)}));
        p.setBrush(QColor(0x24, 0x55, 0x96));
        p.drawPolygon(QPolygonF({QPointF(14, 5), QPointF(8, 8), QPointF(8, 14.5), QPointF(14, 11.5)}));
    });
}

} // namespace kx::app::glyphs
