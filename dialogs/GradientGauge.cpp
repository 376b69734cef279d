/*
 * Paints a progress bar whose filled width and label both come from percentOf(), applied to the
 * stored position and maximum.
 */
#include "GradientGauge.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

GradientGauge::GradientGauge(QWidget *parent)
    : QWidget(parent)
{
    setMinimumHeight(20);
}

void GradientGauge::setRange(std::int64_t position, std::int64_t maximum)
{
    m_position = position;
    m_maximum = maximum;
    // Schedules a repaint so the new percentage shows.
    update();
}

int GradientGauge::percentOf(std::int64_t position, std::int64_t maximum)
{
    if (maximum <= 0 || position <= 0)
        return 0;
    // Positions at or past the maximum cap at 100. Below that the quotient truncates, so 3 of 8
    // gives 37.
    if (position >= maximum)
        return 100;
    // Wide enough for any 64-bit position times 100.
    return int((__int128(position) * 100) / maximum);
}

void GradientGauge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, QColor(Qt::magenta));
    // The width is widened before multiplying; a 200 px gauge at 37 percent fills 74 px.
    const int filled = int(qint64(area.width()) * percent() / 100);
    QLinearGradient gradient(area.topLeft(), area.topRight());
    gradient.setColorAt(0, QColor(Qt::blue));
    gradient.setColorAt(1, QColor(0, 0, 128));
    painter.fillRect(QRect(area.left(), area.top(), filled, area.height()), gradient);
    painter.setPen(Qt::white);
    painter.drawText(area, Qt::AlignCenter, QStringLiteral("%1%").arg(percent()));
}
