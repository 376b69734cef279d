#pragma once
// The splash window shown while the program starts: the program's picture with its
// version. When it is hidden it can hold the screen a while longer (StartupDelay), so
// that the user sees it before the main window appears.

#include <QWidget>

class QLabel;

class TfrmSplash : public QWidget
{
    Q_OBJECT
public:
    static constexpr int StartupHoldMs = 2000;

    explicit TfrmSplash(QWidget *parent = nullptr);

    // Shows the window and paints it at once, before any event loop runs.
    void showAndPaint();
    // How long hiding waits first; 0 (the default) for not at all.
    void setHoldMs(int ms) { m_holdMs = ms; }

    // Hiding a shown splash runs FormHide first, while it is still on the screen.
    void setVisible(bool visible) override;

private:
    // Handlers
    void FormHide();

    // Returns after at least ms milliseconds, without running window messages.
    static void StartupDelay(int ms);

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    int m_holdMs = 0;
};
