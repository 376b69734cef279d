#pragma once
// The tray icon's menu: a left margin 21 pixels wide, drawn by the program itself (a
// blue gradient with "Kestrix 99" written upward), beside the entries.

#include <QMenu>

namespace kx::app {

class TrayMenu : public QMenu
{
    Q_OBJECT
public:
    static constexpr int MarginWidth = 21;

    explicit TrayMenu(QWidget *parent = nullptr);

    // The margin's rectangle inside the menu's frame.
    QRect marginRect() const;
    // Paints the margin into rect: the gradient less the 3 rightmost columns, a shadow
    // and a highlight line at the right edge, and the program's name running upward.
    static void paintMargin(QPainter &painter, const QRect &rect, const QPalette &palette);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace kx::app
