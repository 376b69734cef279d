#pragma once
// One row of the registry list: a string value whose name or data names a missing
// file or folder, as the scan found it.

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace kx::registry {

struct RegEntry
{
    QString keyText;    // hive name + "\" + the key's path below the hive
    QDateTime keyTime;  // the key's last write, UTC as stored
    QString valueName;  // empty for the key's default value
    QString data;       // the text as stored (an expandable string is not expanded)
    quint32 type = 0;   // RegType::String or RegType::ExpandString
    QByteArray rawData; // the data as the scan read it, to notice a change before Clean
    QString missingPath; // deep scan: the path the name or text names that is missing

    // "yyyy-mm-dd hh.nn:ss" of keyTime, not converted to local time.
    QString timeText() const { return keyTime.toString(QStringLiteral("yyyy-MM-dd hh.mm:ss")); }
};

} // namespace kx::registry
