#pragma once
// Puts the texts of the UI text table on the main window's own controls: captions,
// hints, the lists' column captions and the menu entries the lists bring, the composed
// texts lbl_lang (Lang + " " + Name) and Label28 (lng_dup_skip + ":"), and the items of
// the delete-method combo with the current delete method selected. The menus that the
// controllers build take their texts themselves (their applyLanguage()).

namespace kx::settings {
class UiTextTable;
struct Options;
}

namespace kx::app {

struct MainWindowControls;

void applyMainWindowTexts(const MainWindowControls &controls, const settings::UiTextTable &table,
                          const settings::Options &options);

} // namespace kx::app
