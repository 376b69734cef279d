#pragma once
// The UI text table: one text per UiTextKey, plus CurrentLanguageFile, the path of the
// language file in use. A table of its own has every text empty until a language file
// is loaded (LoadLanguage); the program's one table, global(), starts with the bundled
// English texts. Windows and status messages read their texts from it at the moment
// they show them.

#include "UiTextKey.h"

#include <QString>

#include <array>

namespace kx::settings {

class UiTextTable
{
public:
    // The process-wide table.
    static UiTextTable &global();

    QString text(UiTextKey key) const { return m_texts[std::size_t(key)]; }
    // By key name, without regard to case; empty for a name that is no key.
    QString text(QAnyStringView keyName) const;
    void setText(UiTextKey key, const QString &text) { m_texts[std::size_t(key)] = text; }

    // Empties every text; CurrentLanguageFile stays.
    void clearTexts();

    // The path of the language file in use, as the settings store it (DefLanguage).
    QString currentLanguageFile() const { return m_currentLanguageFile; }
    void setCurrentLanguageFile(const QString &path) { m_currentLanguageFile = path; }

private:
    std::array<QString, UiTextKeyCount> m_texts;
    QString m_currentLanguageFile;
};

// The text of the process-wide table.
inline QString uiText(UiTextKey key)
{
    return UiTextTable::global().text(key);
}

} // namespace kx::settings
