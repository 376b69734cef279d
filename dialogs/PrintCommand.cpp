/*
 * Carries out the Print command, with a print dialog to pick the target. An output file name
 * ending in .klg, in any case, sends the lines to a log file chosen in a save dialog; any other
 * choice prints them, to a PDF file or a printer. Every dialog runs through the message box
 * facade, so an unattended answer can stand in for the user. The status window appears only after
 * a print succeeds, and failures are reported by message box.
 */
#include "PrintCommand.h"

#include "FoundFilesReport.h"
#include "MessageBoxes.h"
#include "PdfReportFile.h"
#include "ReportFile.h"
#include "ReportPrinter.h"
#include "TfrmPrintStatus.h"
#include "UiTextTable.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>

namespace kx::dialogs {

using platform::DialogAnswer;
using platform::MessageBoxes;

namespace {

const QString LogSuffix = QStringLiteral("klg");

bool isLogFile(const QString &fileName)
{
    return QFileInfo(fileName).suffix().compare(LogSuffix, Qt::CaseInsensitive) == 0;
}

void reportUnwritten(const QString &fileName, const QString &reason)
{
    MessageBoxes::error(QStringLiteral("Kestrix 99"),
                        settings::uiText(settings::UiTextKey::lng_err_writefile).arg(fileName, reason));
}

} // namespace

PrintCommand::PrintCommand(TfrmPrintStatus &status, QWidget *dialogParent)
    : m_status(status), m_dialogParent(dialogParent)
{
}

void PrintCommand::run(const QStringList &lines)
{
    QPrintDialog dialog(&printer(), m_dialogParent);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange
                      | QAbstractPrintDialog::PrintSelection);
    const DialogAnswer answer = MessageBoxes::runDialog(
        {dialog.objectName(), dialog.windowTitle(), &dialog},
        [&dialog, this] { return DialogAnswer{dialog.exec() == QDialog::Accepted, printer().outputFileName()}; });
    if (!answer.accepted)
        return;
    // The choice rests on the printer's output file name after the dialog, not on the output
    // format, so a print-to-file name ending in .klg is written as a log.
    if (isLogFile(printer().outputFileName()))
        writeToFile(lines);
    else
        printOut(lines);
}

void PrintCommand::writeToFile(const QStringList &lines)
{
    QFileDialog dialog(m_dialogParent, settings::uiText(settings::UiTextKey::lng_print_tofile),
                       printer().outputFileName(),
                       settings::uiText(settings::UiTextKey::lng_print_logfiles) + QStringLiteral(" (*.klg)"));
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(LogSuffix);
    dialog.setSizeGripEnabled(true);
    const DialogAnswer answer = MessageBoxes::runDialog({dialog.objectName(), dialog.windowTitle(), &dialog}, [&dialog] {
        // An accepted dialog with no selected file counts as cancelled.
        const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
        return DialogAnswer{chosen, chosen ? dialog.selectedFiles().constFirst() : QString()};
    });
    if (!answer.accepted || answer.value.isEmpty())
        return;
    QString fileName = answer.value;
    // A name without a suffix gets .klg here as well, so "report" is written as "report.klg".
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += u'.' + LogSuffix;
    QString error;
    if (!ReportFile::write(fileName, lines, &error))
        reportUnwritten(fileName, error);
}

void PrintCommand::printOut(const QStringList &lines)
{
    QString error;
    // PDF output goes through PdfReportFile, so the file is either replaced whole or left alone.
    // Its failures name the file, while printer failures show the printer's own message.
    if (PdfReportFile::isPdfOutput(printer())) {
        if (!PdfReportFile::print(printer(), FoundFilesReport::font(), lines, &error))
            return reportUnwritten(printer().outputFileName(), error);
    } else if (!ReportPrinter::print(printer(), FoundFilesReport::font(), lines, &error)) {
        MessageBoxes::error(QStringLiteral("Kestrix 99"), error);
        return;
    }
    m_status.showWhilePrinting(printer());
}

} // namespace kx::dialogs

namespace kx::dialogs {

// Made when first needed: a printer asks the print system for its default printer, which
// the program's start should not wait for.
QPrinter &PrintCommand::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

} // namespace kx::dialogs
