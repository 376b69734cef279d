#pragma once
// The splash window shown while the program starts. A plain window for now: its
// picture and its hold time come with the about screens.

#include <QWidget>

class TfrmSplash : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *parent = nullptr);

    // Shows the window and paints it at once, before any event loop runs.
    void showAndPaint();
};
