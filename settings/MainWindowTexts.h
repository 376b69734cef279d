#pragma once
// Which text of the UI text table goes onto which control of the main window, and as
// what: the caption, the hint, or a column caption of a list. Controls are named by
// their objectName. The texts composed with a fixed addition (lbl_lang, Label28) and
// the items of the delete-method combo are not listed here: ApplyLanguage builds them.

#include "UiTextKey.h"

#include <span>

namespace kx::settings {

enum class MainWindowTextRole {
    Caption, // text of a button, label or menu entry, title of a group
    Hint,    // tool tip and status-bar hint
    Column,  // caption of a list column
};

struct MainWindowText
{
    UiTextKey key;
    const char *objectName;
    MainWindowTextRole role;
    int column = 0; // for Column only
};

std::span<const MainWindowText> mainWindowTexts();

} // namespace kx::settings
