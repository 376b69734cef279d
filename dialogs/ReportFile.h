#pragma once
// Writes a report as a text file, lines ended by CR LF, in UTF-8. The file is replaced
// as a whole or not at all (AtomicFileWriter): a write that fails (disk full, read-only
// folder or file) leaves the file that was there.

#include <QString>
#include <QStringList>

namespace kx::dialogs {

class ReportFile
{
public:
    ReportFile() = delete;

    // True means the file now holds the lines; otherwise error holds the system's reason.
    static bool write(const QString &fileName, const QStringList &lines, QString *error = nullptr);
};

} // namespace kx::dialogs
