#pragma once
// The Registry Deletion Log window: shows the lines of a CleanLog as a Clean writes
// them. It opens itself (without blocking the main window) when a Clean starts, keeps
// its text until the next Clean, and Close only hides it.

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace kx::registry {
class CleanLog;
}

class TfrmLog : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmLog(kx::registry::CleanLog &log, QWidget *parent = nullptr);

private:
    // Handlers
    void btnCloseClick(); // btnClose

    void showEmptied();
    QWidget *buildButtonStrip();

    QPlainTextEdit *txtLog = nullptr;
    QPushButton *btnClose = nullptr;
};
