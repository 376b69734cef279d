#pragma once
// Print of the found files: the print dialog, then either the report as a text file
// (an output file named *.klg chosen in the print dialog stands for its print-to-file
// box: the save dialog "Print to File: " follows) or the report printed through the
// chosen printer, a PDF file included, with the status window until the job is handed
// over. A file or printer that fails is reported in a message; nothing ends the program.

#include <QPrinter>
#include <QStringList>

#include <memory>

class QWidget;
class TfrmPrintStatus;

namespace kx::dialogs {

class PrintCommand
{
public:
    PrintCommand(TfrmPrintStatus &status, QWidget *dialogParent);

    void run(const QStringList &lines);
    QPrinter &printer();

private:
    void writeToFile(const QStringList &lines);
    void printOut(const QStringList &lines);

    std::unique_ptr<QPrinter> m_printer;
    TfrmPrintStatus &m_status;
    QWidget *m_dialogParent;
};

} // namespace kx::dialogs
