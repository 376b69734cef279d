#pragma once
// Replaces files atomically: the new bytes go to a temporary file in the same folder,
// which is flushed to disk and then renamed over the old one. Readers see the old file
// or the new one, never a part. The old file's mode (and, where allowed, owner) is
// kept; a symlink is left in place and its target replaced. Temporaries that earlier,
// interrupted saves of the same file left behind are removed (HiveTemporaryFiles).
//
// Several files are replaced together by staging each (written and flushed beside its
// target) and committing them only when all were staged.

#include <QByteArray>
#include <QString>

namespace kx::platform {

class HiveSaver
{
public:
    // A new file written and flushed beside its target, not yet in its place.
    struct Staged
    {
        QString target;        // as given
        QByteArray hostTarget; // the file replaced (a symlink's target)
        QByteArray temporary;  // empty once committed or discarded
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
