#pragma once
// The language of the program's texts as Windows numbers languages: the primary
// language of a language id (0x07 German, 0x09 English, ...), found from the "Name" of
// the loaded language file ("Deutsch", "English", "Français"), which names its language
// in that language or in English. Version resources are written in these numbers.

#include <QString>

namespace kx::dialogs {

class UiLanguage
{
public:
    UiLanguage() = delete;

    // The primary language id of a language's name; 0 when the name is no known language.
    static quint16 primaryLanguageOf(const QString &languageName);
    // The two-letter ISO 639 code of a language's name ("de" for "Deutsch"); empty when
    // the name is no known language.
    static QString codeOf(const QString &languageName);
    // The code of the language file in use.
    static QString currentCode();
    // The same for the language file in use.
    static quint16 current();
};

} // namespace kx::dialogs
