#include "UiTextTable.h"

#include "LanguageFiles.h"
#include "MessageBoxes.h"

namespace kx::settings {

namespace {

QString messageButtonCaption(platform::DialogButton button)
{
    using platform::DialogButton;
    switch (button) {
    case DialogButton::Ok: return uiText(UiTextKey::lng_btn_ok);
    case DialogButton::Cancel: return uiText(UiTextKey::lng_btn_cancel);
    case DialogButton::Yes: return uiText(UiTextKey::lng_btn_yes);
    case DialogButton::No: return uiText(UiTextKey::lng_btn_no);
    case DialogButton::Ignore: return uiText(UiTextKey::lng_btn_ignore);
    case DialogButton::Abort: return uiText(UiTextKey::lng_btn_abort);
    case DialogButton::Retry: return uiText(UiTextKey::lng_btn_retry);
    case DialogButton::Close: return uiText(UiTextKey::lng_btn_close);
    case DialogButton::None: break;
    }
    return QString();
}

} // namespace

UiTextTable &UiTextTable::global()
{
    // Texts read before the program loads the chosen language (a message of a tool run
    // without the main window) are the bundled English ones.
    static UiTextTable table = [] {
        UiTextTable english;
        LoadLanguage(bundledLanguageFile(), english);
        // Message boxes speak the language of this table.
        platform::MessageBoxes::setButtonCaptions(&messageButtonCaption);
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
