/*
 * A RegistryKey is a thin handle: a HiveKey pointer owned by the Registry, plus the root and path
 * it was reached by. Reads ask the key's HiveFile for its items or one value by name. Writes first
 * pass Registry::refuseWrite and then change the hive in memory. Failures record their sentence
 * with Registry::setError. A default-constructed handle has neither a key nor a registry, so every
 * call on it returns empty, false or nullopt.
 */
#include "RegistryKey.h"

#include "PlatformTexts.h"
#include "HiveFile.h"
#include "HiveFormat.h"
#include "Registry.h"

#include <QtEndian>

namespace kx::platform {

RegistryKey::RegistryKey(Registry *registry, RegistryRoot root, HiveKey *key, QString path)
    : m_registry(registry), m_root(root), m_key(key), m_path(std::move(path))
{
}

QString RegistryKey::path() const
{
    return m_path;
}

QString RegistryKey::name() const
{
    // lastIndexOf gives -1 when there is no backslash, so mid(0) returns the whole path:
    // "Software\Wine" gives "Wine", "Software" gives "Software", and an empty path stays empty.
    return m_path.mid(m_path.lastIndexOf('\\') + 1);
}

QString RegistryKey::fullPath() const
{
    const QString rootName = registryRootName(m_root);
    return m_path.isEmpty() ? rootName : rootName + '\\' + m_path;
}

RegistryKey RegistryKey::openSubkey(const QString &relativePath, bool create) const
{
    if (!m_key)
        return RegistryKey();
    // Registry::openFrom resolves relativePath from this key's HiveKey and prefixes m_path, so the
    // new handle's path() stays relative to the same root.
    return m_registry->openFrom(m_root, m_key, m_path, relativePath, create);
}

QStringList RegistryKey::subkeyNames() const
{
    QStringList names;
    if (!m_key)
        return names;
    names.reserve(qsizetype(m_key->children.size()));
    for (const HiveKey *child : m_key->children)
        names += child->name;
    return names;
}

bool RegistryKey::hasSubkeys() const
{
    return m_key && !m_key->children.empty();
}

bool RegistryKey::isLink() const
{
    if (!m_key || !m_key->hive)
        return false;
    m_key->hive->items(m_key); // #link is read with the key's lines
    return m_key->isLink;
}

QList<RegistryValueInfo> RegistryKey::values() const
{
    QList<RegistryValueInfo> list;
    if (!m_key || !m_key->hive)
        return list;
    // Only items of kind Value are listed; the hive's other items are left out.
    for (const HiveItem &item : m_key->hive->items(m_key)) {
        if (item.kind == HiveItem::Value)
            list.append({item.name, item.type});
    }
    return list;
}

QStringList RegistryKey::valueNames() const
{
    QStringList names;
    for (const RegistryValueInfo &value : values())
        names += value.name;
    return names;
}

bool RegistryKey::valueExists(const QString &name) const
{
    return valueType(name).has_value();
}

bool RegistryKey::valueIsDamaged(const QString &name) const
{
    if (!m_key || !m_key->hive)
        return false;
    const HiveItem *item = m_key->hive->findValue(m_key, name);
    return item && item->malformed;
}

std::optional<quint32> RegistryKey::valueType(const QString &name) const
{
    if (!m_key || !m_key->hive)
        return std::nullopt;
    if (const HiveItem *item = m_key->hive->findValue(m_key, name))
        return item->type;
    return std::nullopt;
}

std::optional<QByteArray> RegistryKey::readData(const QString &name, quint32 *type) const
{
    // A missing value and an invalid handle both fail here. Only a handle with a registry can
    // record the ValueMissing error.
    const HiveItem *item = m_key && m_key->hive ? m_key->hive->findValue(m_key, name) : nullptr;
    if (!item) {
        if (m_registry)
            m_registry->setError(platformText(PlatformText::ValueMissing).arg(name, fullPath()));
        return std::nullopt;
    }
    if (type)
        *type = item->type;
    return item->data;
}

std::optional<QString> RegistryKey::readString(const QString &name) const
{
    quint32 type = RegType::None;
    const std::optional<QByteArray> data = readData(name, &type);
    if (!data)
        return std::nullopt;
    // ExpandString data is returned as stored, without expansion; every other type fails with
    // NotAString even though the data exists.
    if (type != RegType::String && type != RegType::ExpandString) {
        m_registry->setError(platformText(PlatformText::NotAString).arg(name, fullPath()));
        return std::nullopt;
    }
    return hiveformat::stringFromData(*data);
}

std::optional<quint32> RegistryKey::readDword(const QString &name) const
{
    quint32 type = RegType::None;
    const std::optional<QByteArray> data = readData(name, &type);
    if (!data)
        return std::nullopt;
    // The type and the size are both required: a REG_DWORD value stored with 3 or 8 bytes is
    // refused rather than truncated or padded.
    if (type != RegType::Dword || data->size() != 4) {
        m_registry->setError(platformText(PlatformText::NotADword).arg(name, fullPath()));
        return std::nullopt;
    }
    // The data is little-endian: bytes 01 00 00 00 give 1.
    return qFromLittleEndian<quint32>(data->constData());
}

bool RegistryKey::checkWritable() const
{
    if (!m_key)
        return false;
    // An invalid handle fails before the registry is asked. Otherwise the registry's refuseWrite
    // decides for this key's hive.
    return !m_registry->refuseWrite(m_key);
}

bool RegistryKey::writeString(const QString &name, const QString &text, quint32 type)
{
    // The type is checked before any write, so a wrong type leaves the hive untouched.
    if (type != RegType::String && type != RegType::ExpandString) {
        if (m_registry)
            m_registry->setError(platformText(PlatformText::StringTypeOnly));
        return false;
    }
    return writeData(name, type, hiveformat::stringData(text));
}

bool RegistryKey::writeDword(const QString &name, quint32 number)
{
    QByteArray data(4, Qt::Uninitialized);
    // The number is stored little-endian, as readDword expects: 0x12345678 becomes the bytes 78 56
    // 34 12.
    qToLittleEndian(number, data.data());
    return writeData(name, RegType::Dword, data);
}

bool RegistryKey::writeData(const QString &name, quint32 type, const QByteArray &data)
{
    if (!checkWritable())
        return false;
    // This changes memory only; Registry::save() later writes the hive file.
    m_key->hive->setValue(m_key, name, type, data);
    return true;
}

bool RegistryKey::deleteValue(const QString &name)
{
    if (!checkWritable())
        return false;
    // The hive reports whether the name existed; a missing value gives ValueMissing instead of
    // silent success.
    if (m_key->hive->deleteValue(m_key, name))
        return true;
    m_registry->setError(platformText(PlatformText::ValueMissing).arg(name, fullPath()));
    return false;
}

QDateTime RegistryKey::lastWriteTime() const
{
    if (!m_key || !m_key->hive)
        return QDateTime();
    return m_key->hive->lastWriteTime(m_key);
}

QString RegistryKey::lastError() const
{
    // A default handle has no registry to ask, so it reports KeyNotOpen.
    return m_registry ? m_registry->lastError() : platformText(PlatformText::KeyNotOpen);
}

} // namespace kx::platform
