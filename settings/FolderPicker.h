#pragma once
// How the Options dialog asks for a folder: the picker opens at the edit box's text
// (a DOS folder, possibly empty or not existing) and gives the chosen folder, or
// nothing when the user cancelled or chose none. The box keeps its text then.

#include <QString>

#include <functional>
#include <optional>

namespace kx::settings {

using FolderPicker = std::function<std::optional<QString>(const QString &folder)>;

} // namespace kx::settings
