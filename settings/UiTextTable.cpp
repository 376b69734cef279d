#include "UiTextTable.h"

#include "PlatformTexts.h"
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

// The platform layer's sentences are the keys from lng_plt_cannotread on, in the order
// of PlatformText.
QString platformWords(platform::PlatformText text)
{
    return uiText(UiTextKey(int(UiTextKey::lng_plt_cannotread) + int(text)));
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
        platform::setPlatformTexts(&platformWords);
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
