/*
 * Draws one 16 x 16 picture per kind of drive and hands it out as an icon. pictureFor folds a
 * drive type and the floppy flag into one of six pictures. draw paints that picture on a
 * transparent image through the helpers. icon keeps each picture in a static cache, so each one is
 * painted at most once.
 */
#include "DriveIcons.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace kx::scan {

namespace {

using platform::DriveType;

enum class Picture { HardDisk, Floppy, Removable, CdRom, Network, RamDisk };

// Fixed drives, and any type not named below, get the hard-disk picture; the floppy flag matters
// only for removable drives.
Picture pictureFor(DriveType type, bool floppy)
{
    switch (type) {
    case DriveType::Removable:
        return floppy ? Picture::Floppy : Picture::Removable;
    case DriveType::CdRom:
        return Picture::CdRom;
    case DriveType::Remote:
        return Picture::Network;
    case DriveType::RamDisk:
        return Picture::RamDisk;
    default:
        return Picture::HardDisk;
    }
}

// A grey box lying flat with a green lamp: the body shared by disk drives.
void drawDriveBox(QPainter &painter, int top)
{
    painter.setPen(QColor(70, 70, 70));
    painter.setBrush(QColor(200, 200, 200));
    painter.drawRect(1, top, 13, 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 170, 0));
    painter.drawRect(11, top + 2, 2, 2);
}

void drawFloppy(QPainter &painter)
{
    painter.setPen(QColor(20, 20, 60));
    painter.setBrush(QColor(40, 60, 140));
    painter.drawRect(2, 1, 12, 13);
    painter.setBrush(QColor(190, 190, 190));
    painter.drawRect(5, 1, 6, 4);
    painter.setBrush(Qt::white);
    painter.drawRect(4, 8, 8, 6);
}

void drawCd(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(90, 90, 110));
    painter.setBrush(QColor(205, 215, 235));
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(6, 6, 4, 4));
}

void drawNetwork(QPainter &painter)
{
    // The box sits higher than the hard disk's (row 4 instead of 6), which leaves room below it
    // for the two lines.
    drawDriveBox(painter, 4);
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.drawLine(7, 10, 7, 13);
    painter.drawLine(2, 13, 13, 13);
}

void drawRamDisk(QPainter &painter)
{
    painter.setPen(QColor(30, 30, 30));
    painter.setBrush(QColor(40, 120, 60));
    painter.drawRect(1, 4, 13, 7);
    painter.setPen(QColor(220, 190, 60));
    // Pins at every even x from 2 to 12, above and below the body.
    for (int x = 2; x <= 13; x += 2) {
        painter.drawLine(x, 2, x, 3);
        painter.drawLine(x, 12, x, 13);
    }
}

QPixmap draw(Picture picture)
{
    // Filled transparent, so everything outside a drawing stays see-through.
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    switch (picture) {
    case Picture::HardDisk:
        drawDriveBox(painter, 6);
        break;
    case Picture::Floppy:
        drawFloppy(painter);
        break;
    case Picture::Removable:
        drawDriveBox(painter, 6);
        painter.setPen(QColor(30, 30, 30));
        painter.drawLine(3, 8, 8, 8);
        break;
    case Picture::CdRom:
        drawCd(painter);
        break;
    case Picture::Network:
        drawNetwork(painter);
        break;
    case Picture::RamDisk:
        drawRamDisk(painter);
        break;
    }
    // Painting ends before the image is converted, because the painter still works on it up to
    // this point.
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace

QIcon DriveIcons::icon(DriveType type, bool floppy)
{
    // Keyed by picture, not by drive type, so types that share a picture share one icon, built by
    // the first call that needs it.
    static QHash<int, QIcon> icons;
    const Picture picture = pictureFor(type, floppy);
    auto found = icons.constFind(int(picture));
    if (found == icons.cend())
        found = icons.insert(int(picture), QIcon(draw(picture)));
    return *found;
}

} // namespace kx::scan
