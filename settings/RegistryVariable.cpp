/*
 * Reads and writes single registry values under one root and key path, opening the key anew for
 * every call. A read of a missing or damaged value returns the default. When writeOnDefault is
 * set, it also writes that default through writeBool or writeString, so the listener hears of it
 * too. Every failure ends in a SettingsError thrown by openKey or fail.
 */
#include "RegistryVariable.h"

#include "SettingsError.h"

#include "Registry.h"

namespace kx::settings {

using platform::RegistryKey;

namespace {

// A damaged line in the hive counts as missing, so its default applies.
bool isMissing(const RegistryKey &key, const QString &valueName)
{
    return !key.valueExists(valueName) || key.valueIsDamaged(valueName);
}

} // namespace

RegistryVariable::RegistryVariable(platform::Registry &registry, platform::RegistryRoot root,
                                   const QString &keyPath)
    : m_registry(registry), m_root(root), m_keyPath(keyPath)
{
}

bool RegistryVariable::readBool(const QString &valueName, bool defaultValue)
{
    const RegistryKey key = openKey();
    if (isMissing(key, valueName)) {
        // A failing write here throws, so the read fails even though a default was at hand.
        if (m_writeOnDefault)
            writeBool(valueName, defaultValue);
        return defaultValue;
    }
    const std::optional<quint32> number = key.readDword(valueName);
    // fail never returns, so number is dereferenced below only when it holds a value.
    if (!number)
        fail(key, valueName, QStringLiteral("is not a registry number"));
    // Any non-zero number reads as true: a stored 2 gives true, though writeBool stores only 0 or
    // 1.
    return *number != 0;
}

QString RegistryVariable::readString(const QString &valueName, const QString &defaultValue)
{
    const RegistryKey key = openKey();
    if (isMissing(key, valueName)) {
        if (m_writeOnDefault)
            writeString(valueName, defaultValue);
        return defaultValue;
    }
    const std::optional<QString> text = key.readString(valueName);
    if (!text)
        fail(key, valueName, QStringLiteral("is not a registry string"));
    return *text;
}

void RegistryVariable::writeBool(const QString &valueName, bool value)
{
    RegistryKey key = openKey();
    if (!key.writeDword(valueName, value ? 1 : 0))
        fail(key, valueName, "cannot be written: " + key.lastError());
    // The listener hears only of writes that succeeded.
    written(key, valueName);
}

void RegistryVariable::writeString(const QString &valueName, const QString &value)
{
    RegistryKey key = openKey();
    if (!key.writeString(valueName, value))
        fail(key, valueName, "cannot be written: " + key.lastError());
    written(key, valueName);
}

RegistryKey RegistryVariable::openKey() const
{
    const RegistryKey key = m_registry.openKey(m_root, m_keyPath, true);
    // The message names the full key as root name, backslash and key path, followed by the
    // registry's last error.
    if (!key.isValid())
        throw SettingsError(QStringLiteral("Cannot open the registry key %1: %2")
                                .arg(platform::registryRootName(m_root) + '\\' + m_keyPath,
                                     m_registry.lastError())
                                .toStdString());
    return key;
}

void RegistryVariable::written(const RegistryKey &key, const QString &valueName) const
{
    // Without a listener, writes pass unreported.
    if (m_listener)
        m_listener(key.path(), valueName);
}

void RegistryVariable::fail(const RegistryKey &key, const QString &valueName, const QString &reason) const
{
    throw SettingsError(QStringLiteral("Registry value \"%1\" in %2 %3")
                            .arg(valueName, key.fullPath(), reason)
                            .toStdString());
}

} // namespace kx::settings
