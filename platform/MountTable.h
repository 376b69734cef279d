#pragma once
// Reads the mount table of the running process (/proc/self/mountinfo), in mount order.

#include "MountEntry.h"

#include <QByteArray>
#include <QList>

namespace kx::platform {

class MountTable
{
public:
    // Parses mountinfo text; malformed lines are left out.
    static QList<MountEntry> parse(const QByteArray &mountInfo);
    // Reads and parses a mountinfo file; empty when it cannot be read.
    static QList<MountEntry> read(const QString &path = QStringLiteral("/proc/self/mountinfo"));
};

} // namespace kx::platform
