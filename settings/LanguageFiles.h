#pragma once
// Loading a language file into the UI text table, and where the language files are.
//
// A language file's path may be a host path ("/usr/share/kestrix99/languages/x.nkl") or
// a DOS path ("C:\Program Files\Kestrix 99\languages\x.nkl") on one of the program's
// drives.

#include <QString>

namespace kx::settings {

class UiTextTable;

// Fills every text of the table from the language file at path. A key that the file
// lacks (or a line too damaged to read as "key=value") takes the text of the bundled
// English file; without that, "Name" and "Lang" of the section "Language" fall back to
// "English" and "Language" and the others are empty. A key written with an empty value
// keeps it. A missing or unreadable file (or an empty path) behaves as an empty file.
// CurrentLanguageFile is not changed, and no window is touched: each window puts the
// table's texts on its controls itself.
void LoadLanguage(const QString &path, UiTextTable &table);

// The folder of the language files offered to the user: "languages" in the program's
// resource folder (host path, no trailing "/").
QString languagesFolder();

// The bundled English language file (host path).
QString bundledLanguageFile();

// The language file to load at start-up for the stored DefLanguage. A bare file name
// ("Deutsch.nkl", as the Options dialog stores a bundled language) is looked up in the
// languages folder; a path is taken as it is, or, when it no longer reaches a file, as
// the bundled file of the same name (an installation that was moved). DefLanguage
// empty gives the bundled English file; so does a file that is missing or is no regular
// file (a FIFO, a device, a folder), and then missing (when given) is set: the user is
// told once instead of seeing empty captions.
QString startupLanguageFile(const QString &defLanguage, bool *missing = nullptr);

// What DefLanguage stores for a language file chosen in the languages folder: its
// name, so that the choice survives moving or reinstalling the program.
QString storedLanguageName(const QString &chosenFile);

// The host path of a language file's (or another resource's) path: a DOS path is resolved on the program's
// drives; any other path is returned unchanged.
QString languageFileHostPath(const QString &path);

} // namespace kx::settings
