#pragma once
// The small "Printing.." window shown while a print job is handed to the printer; its
// timer closes it as soon as the printer has no job in progress.

#include "WindowTexts.h"

#include <QDialog>

class QLabel;
class QPrinter;
class QTimer;

class TfrmPrintStatus : public QDialog
{
    Q_OBJECT
public:
    static constexpr int PollMs = 50;

    explicit TfrmPrintStatus(QWidget *parent = nullptr);

    // Shows the window modally until the printer's job is no longer in progress.
    void showWhilePrinting(const QPrinter &printer);

protected:
    void showEvent(QShowEvent *event) override;

private:
    kx::dialogs::WindowTexts m_texts;
    // Handlers
    void print_timerTimer(); // print_timer

    QLabel *Label1 = nullptr;
    QTimer *print_timer = nullptr;
    const QPrinter *m_printer = nullptr;
};
