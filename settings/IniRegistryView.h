#pragma once
// An INI-file-like view of a registry key: sections are the sub-keys of a base key,
// entries their values, and every entry is a registry string (REG_SZ).
//
// The base key is opened, and created when missing, when the view is made. Reading an
// entry gives its text, or the default when the section or the entry is missing or its
// line in the hive is damaged; an entry of another registry type fails the read with
// SettingsError. Integers and
// booleans are texts ("42", "0"/"1"): a text that is no integer gives the default, and
// any non-zero integer is true. Writing creates the section when missing; a write that
// the registry refuses throws SettingsError. Writes stay in memory until the owner of
// the Registry saves it.

#include "SettingsWriteListener.h"

#include "RegistryKey.h"
#include "RegistryTypes.h"

#include <QString>

#include <optional>

namespace kx::platform {
class Registry;
}

namespace kx::settings {

class IniRegistryView
{
public:
    IniRegistryView(platform::Registry &registry, platform::RegistryRoot root, const QString &baseKeyPath);

    void setWriteListener(SettingsWriteListener listener) { m_listener = std::move(listener); }

    QString readString(const QString &section, const QString &name, const QString &defaultValue) const;
    qint32 readInteger(const QString &section, const QString &name, qint32 defaultValue) const;
    bool readBool(const QString &section, const QString &name, bool defaultValue) const;

    void writeString(const QString &section, const QString &name, const QString &value);
    void writeInteger(const QString &section, const QString &name, qint32 value);
    void writeBool(const QString &section, const QString &name, bool value);

    // The integer a stored text stands for: optional blanks, an optional sign and
    // decimal digits, within 32 bits; nullopt for any other text.
    static std::optional<qint32> parseInteger(const QString &text);

private:
    platform::RegistryKey m_base;
    SettingsWriteListener m_listener;
};

} // namespace kx::settings
