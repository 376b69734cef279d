#include "UiTextTable.h"

namespace kx::settings {

UiTextTable &UiTextTable::global()
{
    static UiTextTable table;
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
