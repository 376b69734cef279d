/*
 * Shows a small modal window while a printer is busy. showWhilePrinting keeps a pointer to the
 * printer and starts a timer that checks the printer's state every PollMs milliseconds. The first
 * tick that finds the printer no longer active stops the timer and accepts the dialog, which ends
 * the modal run.
 */
#include "TfrmPrintStatus.h"

#include "ModalDialog.h"

#include <QShowEvent>
#include <QLabel>
#include <QPrinter>
#include <QTimer>

using kx::settings::UiTextKey;

TfrmPrintStatus::TfrmPrintStatus(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintStatus"));
    m_texts.windowTitle(this, UiTextKey::lng_print_printing);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(200, 60);
    Label1 = new QLabel(this);
    m_texts.caption(Label1, UiTextKey::lng_print_printing);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(rect());
    print_timer = new QTimer(this);
    print_timer->setObjectName(QStringLiteral("print_timer"));
    print_timer->setInterval(PollMs);
    connect(print_timer, &QTimer::timeout, this, &TfrmPrintStatus::print_timerTimer);
}

// The printer pointer is needed only during the modal run and is cleared right after it. The timer
// is stopped again in case the window closed some other way.
void TfrmPrintStatus::showWhilePrinting(const QPrinter &printer)
{
    m_printer = &printer;
    print_timer->start();
    kx::dialogs::runModal(*this);
    print_timer->stop();
    m_printer = nullptr;
}

void TfrmPrintStatus::print_timerTimer()
{
    // When no printer is set, the window closes on the first tick.
    if (m_printer && m_printer->printerState() == QPrinter::Active)
        return;
    print_timer->stop();
    accept();
}

void TfrmPrintStatus::showEvent(QShowEvent *event)
{
    m_texts.apply();
    QDialog::showEvent(event);
}
