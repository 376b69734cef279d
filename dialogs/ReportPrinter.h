#pragma once
// Prints a report as plain text: each line at the left edge of the printable area, one
// below the other at the font's line height, a new page when the next line does not fit.
// Letters are printed one glyph each, never joined into ligatures, so names stay literal.

#include <QFont>
#include <QString>
#include <QStringList>

class QPrinter;

namespace kx::dialogs {

class ReportPrinter
{
public:
    ReportPrinter() = delete;

    // True means the job was handed to the printer whole; otherwise error says why
    // (no printer, an output file that cannot be written).
    static bool print(QPrinter &printer, const QFont &font, const QStringList &lines, QString *error = nullptr);
};

} // namespace kx::dialogs
