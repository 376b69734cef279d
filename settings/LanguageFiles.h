#pragma once
// Loading a language file into the UI text table, and where the language files are.
//
// A language file's path may be a host path ("/usr/share/kestrix99/languages/x.nkl") or
// a DOS path ("C:\Program Files\Kestrix 99\languages\x.nkl") on one of the program's
// drives.

#include <QString>

namespace kx::settings {

class UiTextTable;

// Fills every text of the table from the language file at path: "Name" and "Lang" of
// the section "Language" fall back to "English" and "Language", every other key that
// the file lacks gives an empty text. A missing or unreadable file (or an empty path)
// behaves as an empty file. CurrentLanguageFile is not changed, and no window is
// touched: ApplyLanguage puts the texts on the main window.
void LoadLanguage(const QString &path, UiTextTable &table);

// The folder of the language files offered to the user: "languages" in the program's
// resource folder (host path, no trailing "/").
QString languagesFolder();

// The bundled English language file (host path).
QString bundledLanguageFile();

// The language file to load at start-up for the stored DefLanguage: that file, or the
// bundled English file when DefLanguage is missing or empty or names something that is
// no regular file (a FIFO, a device, a folder). A file that does not exist stays: its
// texts are empty.
QString startupLanguageFile(const QString &defLanguage);

// The host path of a language file's (or another resource's) path: a DOS path is resolved on the program's
// drives; any other path is returned unchanged.
QString languageFileHostPath(const QString &path);

} // namespace kx::settings
