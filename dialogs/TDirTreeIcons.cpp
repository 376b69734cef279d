#include "TDirTreeIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kx::dialogs {

namespace {

constexpr int IconSize = 16;
const QColor Outline(0x80, 0x60, 0x10);
const QColor FolderFace(0xF5, 0xD0, 0x60);
const QColor FolderBack(0xE0, 0xB0, 0x40);

QPixmap blank()
{
    QPixmap pixmap(IconSize, IconSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap closedFolder()
{
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    painter.setPen(Outline);
    painter.setBrush(FolderBack);
    painter.drawRect(1, 3, 6, 2);
    painter.setBrush(FolderFace);
    painter.drawRect(1, 4, 13, 9);
    return pixmap;
}

QPixmap openFolder()
{
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Outline);
    painter.setBrush(FolderBack);
    painter.drawRect(QRectF(1.5, 3.5, 11, 9));
    QPainterPath flap;
    flap.moveTo(1.5, 12.5);
    flap.lineTo(4.5, 6.5);
    flap.lineTo(15.0, 6.5);
    flap.lineTo(12.5, 12.5);
    flap.closeSubpath();
    painter.setBrush(FolderFace);
    painter.drawPath(flap);
    return pixmap;
}

// A drive: a grey box with a coloured light that tells the kinds apart.
QPixmap drive(const QColor &light, bool disc)
{
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.setBrush(QColor(0xC8, 0xC8, 0xC8));
    if (disc) {
        painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        painter.setBrush(light);
        painter.drawEllipse(QRectF(6, 6, 4, 4));
        return pixmap;
    }
    painter.drawRect(QRectF(0.5, 5.5, 15, 6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawRect(QRectF(11, 8, 3, 2));
    return pixmap;
}

QPixmap floppy()
{
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    painter.setPen(QColor(0x20, 0x20, 0x40));
    painter.setBrush(QColor(0x30, 0x40, 0x80));
    painter.drawRect(1, 1, 13, 13);
    painter.setBrush(QColor(0xE0, 0xE0, 0xE0));
    painter.drawRect(4, 1, 7, 4);
    painter.setBrush(Qt::white);
    painter.drawRect(3, 8, 9, 6);
    return pixmap;
}

} // namespace

QIcon folderIcon()
{
    static const QIcon icon = [] {
        QIcon folder(closedFolder());
        folder.addPixmap(openFolder(), QIcon::Selected);
        return folder;
    }();
    return icon;
}

QIcon driveIcon(kx::platform::DriveType type, bool isFloppy)
{
    using kx::platform::DriveType;
    if (isFloppy)
        return QIcon(floppy());
    switch (type) {
    case DriveType::CdRom:
        return QIcon(drive(QColor(0x40, 0x80, 0xF0), true));
    case DriveType::Remote:
        return QIcon(drive(QColor(0x20, 0xA0, 0x40), false));
    case DriveType::RamDisk:
        return QIcon(drive(QColor(0xE0, 0x80, 0x20), false));
    case DriveType::Removable:
        return QIcon(drive(QColor(0xF0, 0xF0, 0x40), false));
    default:
        return QIcon(drive(QColor(0x30, 0xD0, 0x30), false));
    }
}

} // namespace kx::dialogs
