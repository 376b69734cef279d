/*
 * Draws the directory tree's folder pictures in code and hands out the drive pictures from
 * DriveIcons, so drive icons match the drive list. Each folder picture starts as a blank 16 by 16
 * transparent pixmap and is painted with the shared outline and face colours. folderIcon builds
 * its QIcon once, on its first call, with the closed folder as the normal picture and the open
 * folder for the Selected mode, and returns that same icon from then on.
 */
#include "TDirTreeIcons.h"

#include "DriveIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kx::dialogs {

namespace {

// Every pixmap is this square size, and the drawing coordinates below are chosen to fit inside it.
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
    // An aliased rectangle drawn with a 1-pixel pen covers width+1 by height+1 pixels, so the tab
    // spans x 1..7 and y 3..5. The face spans x 1..14 and y 4..13 and is drawn second, so it hides
    // the tab's lower edge.
    painter.drawRect(1, 3, 6, 2);
    painter.setBrush(FolderFace);
    painter.drawRect(1, 4, 13, 9);
    return pixmap;
}

QPixmap openFolder()
{
    QPixmap pixmap = blank();
    QPainter painter(&pixmap);
    // With antialiasing on, the .5 coordinates put each 1-pixel line on pixel centres, which keeps
    // the lines sharp.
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

} // namespace

QIcon folderIcon()
{
    // A function-local static, so the two pictures are painted only once and every later call
    // returns the same icon.
    static const QIcon icon = [] {
        QIcon folder(closedFolder());
        folder.addPixmap(openFolder(), QIcon::Selected);
        return folder;
    }();
    return icon;
}

// The same pictures as the drive list's.
QIcon driveIcon(kx::platform::DriveType type, bool isFloppy)
{
    return kx::scan::DriveIcons::icon(type, isFloppy);
}

} // namespace kx::dialogs
