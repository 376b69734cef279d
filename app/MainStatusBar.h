#pragma once
// The main window's status bar: three panels side by side at fixed places (the window's
// width is fixed): 0 the activity, 1 the details, 2 the version. A text too long for
// panel 0 spreads over panel 1 while it shows, left-aligned, rather than being cut at
// both ends; panel 1 comes back with the next text that fits. The hints of the parent
// window's controls show in panel 0 as the pointer passes over them.

#include <QStatusBar>

#include <array>

class QLabel;

namespace kx::app {

class MainStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    static constexpr int PanelCount = 3;
    static constexpr int Height = 20;

    explicit MainStatusBar(QWidget *parent = nullptr);

    // Panels outside 0 .. 2 are ignored.
    QString text(int panel) const;
    void setText(int panel, const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitFirstPanel();

    std::array<QLabel *, PanelCount> m_panels{};
};

} // namespace kx::app
