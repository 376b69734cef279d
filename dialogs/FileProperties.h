#pragma once
// What the file properties dialog shows about one file, as texts, without widgets:
// read from the file's exact host path, never from a list's lower-cased caption.

#include "FileFacts.h"
#include "VersionItems.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace kx::platform {
class DosPathResolver;
}

namespace kx::dialogs {

struct FileProperties
{
    QString caption;        // name + " properties"
    QString name;           // in its own case
    QString type;
    QString location;       // the folder with its trailing separator
    QString size;
    std::optional<QString> compressedSize; // only for a compressed file whose space is known
    QString dosName;        // no short names here: the long name stands in
    QString created;
    QString modified;
    QString accessed;       // the date alone
    bool readOnly = false;
    bool archive = false;
    bool hidden = false;
    bool system = false;
    bool compressed = false;
    std::optional<VersionItems> version; // only with a version resource

    // Nothing when hostPath names nothing. The location is the DOS folder when a drive
    // of `drives` holds the file, else the host folder. The version is read in the
    // program's language where the file has it (UiLanguage).
    static std::optional<FileProperties> read(const QString &hostPath,
                                              const platform::DosPathResolver &drives,
                                              const QLocale &locale = QLocale());
    // uiLanguage: see VersionItems::read().
    static FileProperties fromFacts(const platform::FileFacts &facts, const QString &location,
                                    const QLocale &locale = QLocale(), quint16 uiLanguage = 0);

    // The type text: the shell's type name, else the extension in upper case followed
    // by " file" (" file" for a name without extension).
    static QString typeText(const QString &shellType, const QString &fileName);
    // The type name the MIME database gives the extension; empty when it has none.
    static QString shellTypeOf(const QString &fileName);
};

} // namespace kx::dialogs
