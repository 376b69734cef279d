/*
 * Builds the plain-text lines of the found-files report from a header and the list model's rows.
 */
#include "FoundFilesReport.h"

#include "FileListModel.h"

namespace kx::dialogs {

QString FoundFilesReport::entryLine(const QString &caption, const QString &folder, std::int64_t size)
{
    // This rounds up: 1 to 1024 bytes give 1, 1536 bytes give 2, and zero or less gives 0.
    const std::int64_t kilobytes = size > 0 ? (size - 1) / 1024 + 1 : 0;
    return QStringLiteral("File: ") + caption + QStringLiteral(", Dir: ") + folder + u'\\'
           + QStringLiteral(", Storlek: ") + QString::number(kilobytes) + QStringLiteral(" Kb");
}

QStringList FoundFilesReport::lines(const QStringList &headerLines, const scan::FileListModel &list)
{
    QStringList lines = headerLines;
    // Reserves room for the header plus one line per row before the appends.
    lines.reserve(headerLines.size() + list.count());
    for (int row = list.count() - 1; row >= 0; --row)
        lines.append(entryLine(list.caption(row), list.folderText(row), list.size(row)));
    return lines;
}

QFont FoundFilesReport::font()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    return font;
}

} // namespace kx::dialogs
