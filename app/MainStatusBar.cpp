/*
 * Builds the three status panels as labels placed by hand at fixed x positions inside the bar, not
 * through the bar's own layout, and routes the parent window's status tips into panel 0. Every
 * text for panel 0, from a caller or from a hover hint, goes through setText, so the overflow
 * check in fitFirstPanel runs after each one.
 */
#include "MainStatusBar.h"

#include <QLabel>
#include <QStatusTipEvent>

namespace kx::app {

namespace {

// Widths in pixels, accumulated into x positions by the constructor: panel 0 spans 0 to 160, panel
// 1 160 to 560, panel 2 560 to 640.
constexpr std::array<int, MainStatusBar::PanelCount> PanelWidths = {160, 400, 80};

} // namespace

MainStatusBar::MainStatusBar(QWidget *parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("status_label"));
    setSizeGripEnabled(false);
    setFixedHeight(Height);
    // Without this filter the parent's StatusTip events never reach eventFilter and hover hints
    // would not show in panel 0.
    if (parent)
        parent->installEventFilter(this);
    const std::array<Qt::Alignment, PanelCount> alignments = {
        Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter};
    int left = 0;
    for (int panel = 0; panel < PanelCount; ++panel) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("status_panel%1").arg(panel));
        label->setGeometry(left, 1, PanelWidths[panel], Height - 1);
        label->setAlignment(alignments[panel]);
        label->setContentsMargins(3, 0, 3, 0);
        // Only the last panel, the version, is drawn without a sunken frame.
        const bool bevelled = panel < PanelCount - 1;
        label->setFrameStyle(bevelled ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        m_panels[panel] = label;
        left += PanelWidths[panel];
    }
}

QString MainStatusBar::text(int panel) const
{
    if (panel < 0 || panel >= PanelCount)
        return {};
    return m_panels[panel]->text();
}

void MainStatusBar::setText(int panel, const QString &text)
{
    if (panel < 0 || panel >= PanelCount)
        return;
    m_panels[panel]->setText(text);
    if (panel == 0)
        fitFirstPanel();
}

void MainStatusBar::fitFirstPanel()
{
    QLabel *first = m_panels[0];
    QLabel *second = m_panels[1];
    // Panel 0's own cell runs from x 0 up to where panel 1 starts, 160 with the standard widths.
    const QRect normal(0, first->y(), second->x(), first->height());
    // The width the text may use: 160 minus the 3 + 3 margins minus the frame on both sides.
    const int room = normal.width() - first->contentsMargins().left() - first->contentsMargins().right()
                     - 2 * first->frameWidth();
    const bool spread = first->fontMetrics().horizontalAdvance(first->text()) > room;
    // A text that does not fit widens panel 0 by panel 1's 400 pixels to 560, hides panel 1 and is
    // raised above it.
    first->setGeometry(spread ? normal.adjusted(0, 0, second->width(), 0) : normal);
    first->setAlignment(spread ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    second->setVisible(!spread);
    first->raise();
}

bool MainStatusBar::eventFilter(QObject *watched, QEvent *event)
{
    // Only the parent's tips are taken; returning true keeps the parent from handling the tip as
    // well.
    if (watched == parent() && event->type() == QEvent::StatusTip) {
        setText(0, static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QStatusBar::eventFilter(watched, event);
}

} // namespace kx::app
