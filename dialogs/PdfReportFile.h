#pragma once
// Prints a report into the printer's PDF output file as a whole or not at all. The PDF
// engine reports no failed write, so it writes into memory; the finished document then
// replaces the file through AtomicFileWriter, and a full disk or a read-only file
// leaves the old file and gives the system's reason.

#include <QFont>
#include <QString>
#include <QStringList>

class QPrinter;

namespace kx::dialogs {

class PdfReportFile
{
public:
    PdfReportFile() = delete;

    // True when the printer writes a PDF file rather than to a printer.
    static bool isPdfOutput(const QPrinter &printer);
    // True means the printer's output file holds the whole report; otherwise error
    // says why. The printer's output file name is the same afterwards.
    static bool print(QPrinter &printer, const QFont &font, const QStringList &lines, QString *error);
};

} // namespace kx::dialogs
