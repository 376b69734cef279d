/*
 * Reads and writes registry strings as INI sections and entries. Every read goes through
 * readString and every write through writeString, and integers and booleans are turned into or out
 * of decimal text around those two calls. Reading falls back to the default when the base key,
 * section or entry is absent or damaged. Writing throws SettingsError carrying the registry's
 * error text, and only after a successful write is the listener told the key path and entry name.
 */
#include "IniRegistryView.h"

#include "SettingsError.h"

#include "Registry.h"

namespace kx::settings {

using platform::RegistryKey;

IniRegistryView::IniRegistryView(platform::Registry &registry, platform::RegistryRoot root,
                                 const QString &baseKeyPath)
    : m_base(registry.openKey(root, baseKeyPath, true))
{
    // A base key that cannot be opened reads as empty; writing then fails.
}

QString IniRegistryView::readString(const QString &section, const QString &name,
                                    const QString &defaultValue) const
{
    if (!m_base.isValid())
        return defaultValue;
    // Opened without the create flag, so reading never creates a section.
    const RegistryKey key = m_base.openSubkey(section);
    // A damaged line counts as missing, so its default applies.
    if (!key.isValid() || !key.valueExists(name) || key.valueIsDamaged(name))
        return defaultValue;
    const std::optional<QString> text = key.readString(name);
    if (!text)
        throw SettingsError(QStringLiteral("Registry value \"%1\" in %2 is not a registry string")
                                .arg(name, key.fullPath())
                                .toStdString());
    return *text;
}

qint32 IniRegistryView::readInteger(const QString &section, const QString &name, qint32 defaultValue) const
{
    // An empty default means a missing entry yields an empty text, which parseInteger rejects, so
    // defaultValue applies; a stored "abc" ends the same way.
    const QString text = readString(section, name, QString());
    return parseInteger(text).value_or(defaultValue);
}

bool IniRegistryView::readBool(const QString &section, const QString &name, bool defaultValue) const
{
    // Example: "2" or "-1" reads as true, "0" as false, and a text such as "yes" gives the given
    // default.
    return readInteger(section, name, defaultValue ? 1 : 0) != 0;
}

void IniRegistryView::writeString(const QString &section, const QString &name, const QString &value)
{
    // With no base key an invalid key is used, so the error below carries an empty reason.
    RegistryKey key = m_base.isValid() ? m_base.openSubkey(section, true) : RegistryKey();
    if (!key.isValid())
        throw SettingsError(QStringLiteral("Cannot open the registry key for \"%1\": %2")
                                .arg(section, m_base.isValid() ? m_base.lastError() : QString())
                                .toStdString());
    if (!key.writeString(name, value))
        throw SettingsError(QStringLiteral("Registry value \"%1\" in %2 cannot be written: %3")
                                .arg(name, key.fullPath(), key.lastError())
                                .toStdString());
    // Reached only when the write succeeded; a throw above skips the listener.
    if (m_listener)
        m_listener(key.path(), name);
}

void IniRegistryView::writeInteger(const QString &section, const QString &name, qint32 value)
{
    writeString(section, name, QString::number(value));
}

void IniRegistryView::writeBool(const QString &section, const QString &name, bool value)
{
    writeString(section, name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

std::optional<qint32> IniRegistryView::parseInteger(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    qsizetype first = 0;
    if (trimmed.at(0) == QLatin1Char('+') || trimmed.at(0) == QLatin1Char('-'))
        first = 1;
    if (first == trimmed.size())
        return std::nullopt;
    // Only ASCII digits after the sign pass, so "1.5", "0x10" or "1 2" give nullopt.
    for (qsizetype i = first; i < trimmed.size(); ++i) {
        if (trimmed.at(i) < QLatin1Char('0') || trimmed.at(i) > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const qint32 value = trimmed.toInt(&ok, 10);
    // Digit strings beyond 32 bits fail here. Example: " -12 " gives -12, while "4294967296"
    // passes the digit check but toInt reports failure, giving nullopt.
    return ok ? std::optional<qint32>(value) : std::nullopt;
}

} // namespace kx::settings
