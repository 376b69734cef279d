#pragma once
// The save dialog "SaveZIP" in which the user names the ZIP backup archive: title
// "Create ZIP archive", filter "ZIP files (*.zip)", asks before overwriting a file and
// before creating a new one, the folder must exist, resizable. It runs through the
// message-box facade, so tests answer it. A name without an extension gets ".zip".

#include <QString>

#include <optional>

class QWidget;

namespace kx::deletion {

class SaveZipDialog
{
public:
    static QString title();

    // Opens in hostFolder (when it exists) with proposedName; the chosen archive's host
    // path, or nothing when the user cancelled.
    static std::optional<QString> ask(const QString &hostFolder, const QString &proposedName,
                                      QWidget *parent = nullptr);

    // fileName with ".zip" appended when it has no extension.
    static QString withZipExtension(const QString &fileName);
};

} // namespace kx::deletion
