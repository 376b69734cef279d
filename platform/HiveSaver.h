#pragma once
// Replaces a hive file atomically (AtomicFileWriter): readers see the old file or the
// new one, never a part. A read-only hive is replaced too; its mode is kept.

#include <QByteArray>
#include <QString>

namespace kx::platform {

class HiveSaver
{
public:
    // True when target now holds bytes. On failure the old file is untouched, no
    // temporary file is left, and error says what failed.
    static bool replaceFile(const QString &target, const QByteArray &bytes, QString *error);
};

} // namespace kx::platform
