#pragma once
// A handle on one open registry key: list its subkeys and values, read and write
// values, delete a value, and give its last-write time. Cheap to copy.
//
// A handle stays valid as long as the Registry that opened it lives (keys are never
// removed from memory). Names of keys and values are case-insensitive, as on Windows;
// listings give them as stored. Writes change memory only: Registry::save() writes the
// changed hives. Every failing call sets Registry::lastError() to a sentence saying why.

#include "RegistryTypes.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kx::platform {

class Registry;
class HiveKey;

class RegistryKey
{
public:
    RegistryKey() = default;

    // True for a handle on an existing key; a failed open gives an invalid handle.
    bool isValid() const { return m_key != nullptr; }

    RegistryRoot root() const { return m_root; }
    // Path below the root, parts separated by single backslashes, without a leading
    // backslash; empty for the root itself. Under HKEY_USERS it starts with the user's
    // key (".Default\Software\...").
    QString path() const;
    // The last part of path(); empty for a root.
    QString name() const;
    // registryRootName(root()) + "\" + path() (just the root name for a root).
    QString fullPath() const;

    // Opens (or with create, creates) the key at relativePath below this key. Parts are
    // separated by backslashes (empty parts are skipped); an empty path gives this key
    // again. Invalid on failure (missing key without create, writes refused).
    RegistryKey openSubkey(const QString &relativePath, bool create = false) const;

    // Names of the direct subkeys in registry order: the order of the hive file, new
    // keys in their sorted place.
    QStringList subkeyNames() const;
    // True when the key has at least one subkey.
    bool hasSubkeys() const;
    // True for a symbolic link key (#link in the hive): its target is another key,
    // which a walk reaches on its own path.
    bool isLink() const;

    // The values in registry order (the hive file's order, new values in their sorted
    // place), with their types.
    QList<RegistryValueInfo> values() const;
    QStringList valueNames() const;
    // True when a value of that name exists (an empty name is the default value).
    bool valueExists(const QString &name) const;
    // True when the value's line in the hive file is damaged (a missing closing quote,
    // a raw NUL byte, unknown syntax): it exists with type RegType::None and no data,
    // and is kept as it was until it is written.
    bool valueIsDamaged(const QString &name) const;
    // The value's type number (RegType), nullopt when it does not exist.
    std::optional<quint32> valueType(const QString &name) const;

    // The text of a string or expandable-string value (up to its first NUL; an
    // expandable string is not expanded). nullopt when the value is missing or of any
    // other type (DWORD, binary, multi-string...).
    std::optional<QString> readString(const QString &name) const;
    // A REG_DWORD value of exactly 4 bytes; nullopt when missing or of another type.
    std::optional<quint32> readDword(const QString &name) const;
    // The raw data of any value (strings as UTF-16LE with their NUL), and its type.
    std::optional<QByteArray> readData(const QString &name, quint32 *type = nullptr) const;

    // Each write returns true when the value now holds the new data in memory. They
    // fail (and change nothing) when the hive cannot be written: a Wine prefix whose
    // wineserver runs, or a hive file that failed to load.
    // type is RegType::String or RegType::ExpandString.
    bool writeString(const QString &name, const QString &text, quint32 type = RegType::String);
    bool writeDword(const QString &name, quint32 number);
    bool writeData(const QString &name, quint32 type, const QByteArray &data);
    // True when the value existed and was removed.
    bool deleteValue(const QString &name);

    // The key's last-write time as stored in the hive (UTC); for a key made implicit by
    // its subkeys, the time of the first of them in the file.
    QDateTime lastWriteTime() const;

    // The same key, reached by any path (HKEY_CURRENT_USER and
    // HKEY_USERS\S-1-5-21-0-0-0-1000 are one key).
    bool isSameKey(const RegistryKey &other) const { return m_key == other.m_key; }

    QString lastError() const;

private:
    friend class Registry;
    RegistryKey(Registry *registry, RegistryRoot root, HiveKey *key, QString path);
    bool checkWritable() const;

    Registry *m_registry = nullptr;
    RegistryRoot m_root = RegistryRoot::CurrentUser;
    HiveKey *m_key = nullptr;
    QString m_path;
};

} // namespace kx::platform
