#pragma once
// The fixed folder tree that fuzz targets reading or looking up files work on: a
// hermetic environment (see TestEnvironment) whose drive C: holds a few files with the
// names that lookups get wrong most easily (case twins, a trailing dot, blanks, quotes,
// a byte that is not UTF-8), a sub-folder, a symlink to a folder and one to a file.
// Times are fixed and the time zone is UTC, so an input finds the same files in every
// run. Made once per process, on first use; nothing outside it is written.

#include "DriveTable.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

namespace kx::fuzz {

class FuzzSandbox
{
public:
    static const FuzzSandbox &instance();

    // The modification time of every file: 2024-01-05 10:22:33 UTC.
    static constexpr std::int64_t FixedTime = 1704450153;

    // The host folder of C:.
    const QString &root() const { return m_root; }
    const platform::DriveTable &drives() const { return m_drives; }
    // The host paths (as bytes) of the regular files, in a fixed order.
    const QList<QByteArray> &files() const { return m_files; }
    // A scratch folder for files a target writes.
    QString scratch() const;

private:
    FuzzSandbox();

    QString m_root;
    platform::DriveTable m_drives;
    QList<QByteArray> m_files;
};

} // namespace kx::fuzz
