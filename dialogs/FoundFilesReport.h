#pragma once
// The report of found files that Print writes: the header lines of the last junk-file
// search, then one line per entry of the found-files list, from the last to the first.

#include <QFont>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace kx::scan {
class FileListModel;
}

namespace kx::dialogs {

class FoundFilesReport
{
public:
    FoundFilesReport() = delete;

    // "File: " + caption + ", Dir: " + folder + "\" + ", Storlek: " + KB + " Kb", where
    // KB is the size rounded up to whole kilobytes (a negative size counts as 0).
    static QString entryLine(const QString &caption, const QString &folder, std::int64_t size);
    static QStringList lines(const QStringList &headerLines, const scan::FileListModel &list);
    // Arial, 10 points.
    static QFont font();
};

} // namespace kx::dialogs
