#pragma once
// One named registry value under a fixed root and key path, read with a default and
// written with a fixed encoding: booleans as REG_DWORD 0 or 1, texts as REG_SZ.
//
// Reading opens the key, creating it when missing. An existing value is returned when it
// has the expected type (a boolean: a registry number, non-zero is true; a text: a
// registry string); a value of any other type fails the read with SettingsError. A
// missing value, or one whose line in the hive is damaged, gives the default, and with
// writeOnDefault (on by default) the default is written at once, in memory, for the
// owner of the Registry to save.

#include "SettingsWriteListener.h"

#include "RegistryKey.h"
#include "RegistryTypes.h"

#include <QString>

namespace kx::platform {
class Registry;
}

namespace kx::settings {

class RegistryVariable
{
public:
    RegistryVariable(platform::Registry &registry, platform::RegistryRoot root, const QString &keyPath);

    void setWriteOnDefault(bool on) { m_writeOnDefault = on; }
    bool writeOnDefault() const { return m_writeOnDefault; }
    void setWriteListener(SettingsWriteListener listener) { m_listener = std::move(listener); }

    // Throw SettingsError when the key cannot be opened, the value has another type, or
    // writing the default fails.
    bool readBool(const QString &valueName, bool defaultValue);
    QString readString(const QString &valueName, const QString &defaultValue);

    // Throw SettingsError when the key cannot be opened or the value cannot be written.
    void writeBool(const QString &valueName, bool value);
    void writeString(const QString &valueName, const QString &value);

private:
    platform::RegistryKey openKey() const;
    void written(const platform::RegistryKey &key, const QString &valueName) const;
    [[noreturn]] void fail(const platform::RegistryKey &key, const QString &valueName,
                           const QString &reason) const;

    platform::Registry &m_registry;
    platform::RegistryRoot m_root;
    QString m_keyPath;
    bool m_writeOnDefault = true;
    SettingsWriteListener m_listener;
};

} // namespace kx::settings
