#pragma once
// Puts the texts of the UI text table on the main window: every caption, hint and
// column caption that mainWindowTexts() lists, the composed texts lbl_lang
// (Lang + " " + Name) and Label28 (lng_dup_skip + ":"), and the items of the
// delete-method combo del_combo with the item of the current delete method selected.
//
// Controls are found by objectName among the window's descendants (menus and their
// entries included, other top-level windows such as dialogs excluded); a control that
// the window does not have is skipped. Captions go to the "text" property (to "title"
// for a group box), hints to "toolTip" and "statusTip", column captions to the header
// of the item view named (or of the first item view inside it).

#include "Options.h"
#include "UiTextTable.h"

class QWidget;

namespace kx::settings {

void ApplyLanguage(QWidget *mainWindow, const UiTextTable &table, const Options &options);

} // namespace kx::settings
