#include "TfrmPrintStatus.h"

#include "ModalDialog.h"

#include <QLabel>
#include <QPrinter>
#include <QTimer>

TfrmPrintStatus::TfrmPrintStatus(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintStatus"));
    setWindowTitle(QStringLiteral("Printing.."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(200, 60);
    Label1 = new QLabel(QStringLiteral("Printing.."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(rect());
    print_timer = new QTimer(this);
    print_timer->setObjectName(QStringLiteral("print_timer"));
    print_timer->setInterval(PollMs);
    connect(print_timer, &QTimer::timeout, this, &TfrmPrintStatus::print_timerTimer);
}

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
    if (m_printer && m_printer->printerState() == QPrinter::Active)
        return;
    print_timer->stop();
    accept();
}
