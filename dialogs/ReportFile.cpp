#include "ReportFile.h"

#include <QSaveFile>

namespace kx::dialogs {

bool ReportFile::write(const QString &fileName, const QStringList &lines, QString *error)
{
    QSaveFile file(fileName);
    bool written = file.open(QIODevice::WriteOnly);
    for (const QString &line : lines) {
        if (!written)
            break;
        const QByteArray bytes = line.toUtf8() + "\r\n";
        written = file.write(bytes) == bytes.size();
    }
    if (written)
        written = file.commit();
    else
        file.cancelWriting();
    if (!written && error)
        *error = file.errorString();
    return written;
}

} // namespace kx::dialogs
