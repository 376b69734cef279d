#include "ReportPrinter.h"

#include "UiTextTable.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace kx::dialogs {

namespace {

QString failureOf(const QPrinter &printer)
{
    if (!printer.outputFileName().isEmpty())
        return settings::uiText(settings::UiTextKey::lng_print_nowrite).arg(printer.outputFileName());
    return settings::uiText(settings::UiTextKey::lng_print_noprint).arg(printer.printerName());
}

// Shaping would join letters such as "fi" into one glyph in fonts with ligatures, and the
// printed file names would no longer read (or copy out of a PDF) as the names they are.
QFont unshaped(QFont font)
{
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

} // namespace

bool ReportPrinter::print(QPrinter &printer, const QFont &font, const QStringList &lines, QString *error)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = failureOf(printer);
        return false;
    }
    painter.setFont(unshaped(QFont(font, &printer)));
    const QFontMetricsF metrics(painter.font(), &printer);
    const qreal lineHeight = metrics.lineSpacing();
    const qreal pageHeight = printer.pageRect(QPrinter::DevicePixel).height();
    qreal top = 0;
    bool printed = true;
    for (const QString &line : lines) {
        if (top > 0 && top + lineHeight > pageHeight) {
            printed = printer.newPage();
            top = 0;
        }
        if (!printed)
            break;
        painter.drawText(QPointF(0, top + metrics.ascent()), line);
        top += lineHeight;
    }
    printed = painter.end() && printed && printer.printerState() != QPrinter::Error
              && printer.printerState() != QPrinter::Aborted;
    if (!printed && error)
        *error = failureOf(printer);
    return printed;
}

} // namespace kx::dialogs
