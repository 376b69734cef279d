#include "PdfReportFile.h"

#include "AtomicFileWriter.h"
#include "OwnedDescriptor.h"
#include "ReadToEnd.h"
#include "ReportPrinter.h"
#include "SystemErrorText.h"

#include <QPrinter>

#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>

namespace kx::dialogs {

namespace {

QString systemText(int code)
{
    return settings::systemErrorText(code);
}

// A PDF ends with its end-of-file marker; one cut short does not.
bool isWholePdf(const QByteArray &bytes)
{
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

// Prints into an anonymous file in memory; the document, or nothing.
std::optional<QByteArray> printInMemory(QPrinter &printer, const QFont &font, const QStringList &lines,
                                        QString *error)
{
    const platform::OwnedDescriptor memory(::memfd_create("kestrix99-report", MFD_CLOEXEC));
    if (!memory.isValid()) {
        *error = systemText(errno);
        return std::nullopt;
    }
    const QString target = printer.outputFileName();
    printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(memory.get()));
    const bool printed = ReportPrinter::print(printer, font, lines);
    printer.setOutputFileName(target);
    const std::optional<QByteArray> document = printed ? kx::platform::readToEnd(memory.get()) : std::nullopt;
    if (!document || !isWholePdf(*document)) {
        *error = systemText(document || !printed ? EIO : errno);
        return std::nullopt;
    }
    return document;
}

} // namespace

bool PdfReportFile::isPdfOutput(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

bool PdfReportFile::print(QPrinter &printer, const QFont &font, const QStringList &lines, QString *error)
{
    // The file is checked before anything is printed: a folder that is missing or a
    // read-only file is refused at once.
    platform::AtomicFileWriter writer(printer.outputFileName());
    if (!writer.open()) {
        *error = systemText(writer.failure().code);
        return false;
    }
    const std::optional<QByteArray> document = printInMemory(printer, font, lines, error);
    if (!document)
        return false;
    if (writer.write(*document) && writer.commit())
        return true;
    *error = systemText(writer.failure().code);
    return false;
}

} // namespace kx::dialogs
