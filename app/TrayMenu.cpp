/*
 * Draws the tray menu's left margin over Qt's own menu painting. The content margin reserves
 * MarginWidth columns for the entries to start beside. paintEvent lets QMenu paint first and then
 * paints the margin on top of whatever the base class drew there.
 */
#include "TrayMenu.h"

#include <QPainter>
#include <QStyle>

namespace kx::app {

namespace {

constexpr int GradientBands = 32;
// From pure blue down to a quarter of its blue.
const QColor GradientTop(0, 0, 255);
const QColor GradientBottom(0, 0, 63);

void paintGradient(QPainter &painter, const QRect &area)
{
    for (int band = 0; band < GradientBands; ++band) {
        // Both band edges come from the same formula, so the bands tile the area with no gaps even
        // when the height is not a multiple of 32. For example, height 100 gives band 0 rows 0 to
        // 2 and band 1 rows 3 to 5.
        const int top = area.top() + area.height() * band / GradientBands;
        const int bottom = area.top() + area.height() * (band + 1) / GradientBands;
        // The divisor is 31, not 32, so the last band reaches the bottom colour exactly. Band 0 is
        // 255, band 16 is 255 - 3072/31 = 156, and band 31 is 63.
        const int blue = GradientTop.blue() + (GradientBottom.blue() - GradientTop.blue()) * band / (GradientBands - 1);
        painter.fillRect(QRect(area.left(), top, area.width(), bottom - top), QColor(0, 0, blue));
    }
}

void paintTitle(QPainter &painter, const QRect &margin)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.setClipRect(margin);
    // Turned a quarter to the left: the text runs upward, its top towards the left edge.
    painter.translate(margin.left(), margin.bottom() + 1 - 5);
    painter.rotate(-90);
    painter.drawText(QPointF(0, painter.fontMetrics().ascent()), QStringLiteral("Kestrix 99"));
}

} // namespace

TrayMenu::TrayMenu(QWidget *parent) : QMenu(parent)
{
    setContentsMargins(MarginWidth, 0, 0, 0);
    // Items drawn from a style sheet reserve no check-mark column: the text starts
    // right beside the margin.
    setStyleSheet(QStringLiteral(
        "QMenu::item { padding: 3px 24px 3px 8px; }"
        "QMenu::item:selected { background-color: palette(highlight); color: palette(highlighted-text); }"
        "QMenu::separator { height: 1px; background: palette(mid); margin: 3px 0px; }"));
}

QRect TrayMenu::marginRect() const
{
    const int frame = style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, this);
    return QRect(frame, frame, MarginWidth, height() - 2 * frame);
}

void TrayMenu::paintMargin(QPainter &painter, const QRect &rect, const QPalette &palette)
{
    painter.save();
    paintGradient(painter, rect.adjusted(0, 0, -3, 0));
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawLine(rect.right() - 1, rect.top(), rect.right() - 1, rect.bottom());
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    paintTitle(painter, rect);
    painter.restore();
}

void TrayMenu::paintEvent(QPaintEvent *event)
{
    QMenu::paintEvent(event);
    QPainter painter(this);
    paintMargin(painter, marginRect(), palette());
}

} // namespace kx::app
