#pragma once
// Told of every value the settings store writes, in the order written: the key's path
// below HKEY_CURRENT_USER and the value name. For diagnostics and tests; the store
// works the same without one.

#include <QString>

#include <functional>

namespace kx::settings {

using SettingsWriteListener = std::function<void(const QString &keyPath, const QString &valueName)>;

} // namespace kx::settings
