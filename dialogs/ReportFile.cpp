/*
 * Builds the whole file in memory first; then open, write and commit run in order, and the first
 * one that fails skips the rest.
 */
#include "ReportFile.h"

#include "AtomicFileWriter.h"
#include "SystemErrorText.h"

namespace kx::dialogs {

bool ReportFile::write(const QString &fileName, const QStringList &lines, QString *error)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    platform::AtomicFileWriter writer(fileName);
    if (writer.open() && writer.write(bytes) && writer.commit())
        return true;
    // With a null error the reason is dropped and only false is returned.
    if (error)
        *error = settings::systemErrorText(writer.failure().code);
    return false;
}

} // namespace kx::dialogs
