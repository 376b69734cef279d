#pragma once
// Qt's own windows and words (the file dialogs, the print dialog, the buttons of its
// dialogs) in the chosen language: Qt's translation for the locale the language file
// names (lng_qt_locale, "de" in the German file). English, a locale Qt has no
// translation for, or Qt's translations not installed: Qt's own English.

#include <QString>

namespace kx::app {

// Replaces the translation installed before; true when one for locale is installed now.
bool useQtTranslation(const QString &locale);

} // namespace kx::app
