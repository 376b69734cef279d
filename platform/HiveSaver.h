#pragma once
// Replaces a file atomically: the new bytes go to a temporary file in the same folder,
// which is flushed to disk and then renamed over the old one. Readers see the old file
// or the new one, never a part. The old file's mode (and, where allowed, owner) is
// kept; a symlink is left in place and its target replaced. Temporaries that earlier,
// interrupted saves of the same file left behind are removed (HiveTemporaryFiles).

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
