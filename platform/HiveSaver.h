#pragma once
// Replaces hive files atomically (AtomicFileWriter): readers see the old file or the
// new one, never a part. A read-only hive is replaced too; its mode is kept.
//
// Several files are replaced together by staging each (written and flushed beside its
// target) and committing them only when all were staged.

#include <QByteArray>
#include <QString>

#include <memory>

namespace kx::platform {

class AtomicFileWriter;

class HiveSaver
{
public:
    // A new file written and flushed beside its target, not yet in its place.
    struct Staged
    {
        Staged();
        Staged(Staged &&) noexcept;
        Staged &operator=(Staged &&) noexcept;
        ~Staged(); // removes what was not committed

        QString target;
        std::unique_ptr<AtomicFileWriter> writer; // null once committed or discarded
    };

    // True when target now holds bytes. On failure the old file is untouched, no
    // temporary file is left, and error says what failed.
    static bool replaceFile(const QString &target, const QByteArray &bytes, QString *error);

    // Writes bytes to a temporary file beside target and flushes it. True when staged;
    // on failure nothing is left behind and error says what failed.
    static bool stage(const QString &target, const QByteArray &bytes, Staged *staged, QString *error);
    // Renames the staged file over its target. True when it is in place; on failure the
    // old file is untouched, the temporary removed, and error says what failed.
    static bool commit(Staged &staged, QString *error);
    // Removes a staged file that is not to be committed.
    static void discard(Staged &staged);
};

} // namespace kx::platform
