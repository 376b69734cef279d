#include "UiTextTable.h"

#include "LanguageFiles.h"

namespace kx::settings {

UiTextTable &UiTextTable::global()
{
    // Texts read before the program loads the chosen language (a message of a tool run
    // without the main window) are the bundled English ones.
    static UiTextTable table = [] {
        UiTextTable english;
        LoadLanguage(bundledLanguageFile(), english);
        return english;
    }();
    return table;
}

QString UiTextTable::text(QAnyStringView keyName) const
{
    const std::optional<UiTextKey> key = findUiTextKey(keyName);
    return key ? text(*key) : QString();
}

void UiTextTable::clearTexts()
{
    m_texts.fill(QString());
}

} // namespace kx::settings
