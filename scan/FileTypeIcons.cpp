/*
 * Keeps one icon per type index of FileTypeTable, resolved on first request and then cached. The
 * list grows on demand with null icons, and a null slot means the icon has not been resolved yet.
 * Resolution tries the type's theme icon, then its generic theme icon, then the drawn page
 * picture.
 */
#include "FileTypeIcons.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kx::scan {

namespace {

QPixmap pagePicture(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The picture is drawn on a 16-unit grid scaled to size: at 32 a unit is 2 pixels, the page
    // spans x 6 to 26, and the text lines sit at y 14, 18, 22 and 26.
    const qreal unit = size / 16.0;
    const qreal left = 3 * unit, top = 1 * unit, right = 13 * unit, bottom = 15 * unit, fold = 4 * unit;
    QPainterPath page;
    page.moveTo(left, top);
    page.lineTo(right - fold, top);
    page.lineTo(right, top + fold);
    page.lineTo(right, bottom);
    page.lineTo(left, bottom);
    page.closeSubpath();
    painter.setPen(QPen(QColor(80, 80, 80), unit));
    painter.setBrush(Qt::white);
    painter.drawPath(page);
    QPainterPath corner;
    corner.moveTo(right - fold, top);
    corner.lineTo(right - fold, top + fold);
    corner.lineTo(right, top + fold);
    painter.setBrush(QColor(210, 210, 210));
    painter.drawPath(corner);
    painter.setPen(QPen(QColor(120, 140, 190), unit));
    for (qreal y = top + 6 * unit; y < bottom - unit; y += 2 * unit)
        painter.drawLine(QPointF(left + 2 * unit, y), QPointF(right - 2 * unit, y));
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace

QIcon FileTypeIcons::fallbackIcon()
{
    static const QIcon icon = [] {
        QIcon made;
        made.addPixmap(pagePicture(16));
        made.addPixmap(pagePicture(32));
        return made;
    }();
    return icon;
}

const QIcon &FileTypeIcons::icon(quint32 type, const FileTypeTable &types)
{
    // Pads with null icons so that the slot for this type exists.
    while (m_icons.size() <= qsizetype(type))
        m_icons.append(QIcon());
    QIcon &icon = m_icons[type];
    if (icon.isNull()) {
        const QIcon generic = types.genericIconName(type).isEmpty()
            ? fallbackIcon()
            : QIcon::fromTheme(types.genericIconName(type), fallbackIcon());
        icon = types.iconName(type).isEmpty() ? generic : QIcon::fromTheme(types.iconName(type), generic);
    }
    return icon;
}

} // namespace kx::scan
