/*
 * Reads the string values of Software\Wine\Drives from the local-machine hive into a map keyed by
 * lower-case drive letter. lookup wraps a copy of that map in a function that lower-cases its
 * letter before looking it up.
 */
#include "ConfiguredDriveTypes.h"

#include "Registry.h"

namespace kx::platform {

ConfiguredDriveTypes ConfiguredDriveTypes::fromEnvironment()
{
    Registry registry(RegistryLocation::cleanerTarget(), false);
    const RegistryKey key =
        registry.openKey(RegistryRoot::LocalMachine, QStringLiteral("Software\\Wine\\Drives"));
    QMap<QChar, QString> types;
    if (!key.isValid())
        return ConfiguredDriveTypes(types);
    for (const QString &name : key.valueNames()) {
        // Values are named "c:" (any case); anything else is not a drive.
        if (name.size() != 2 || name.at(1) != u':' || !name.at(0).isLetter())
            continue;
        // Values that do not read as strings are skipped. "c:" and "C:" share the key 'c', so the
        // later one read replaces the earlier.
        if (const std::optional<QString> type = key.readString(name))
            types.insert(name.at(0).toLower(), *type);
    }
    return ConfiguredDriveTypes(types);
}

ConfiguredDriveTypes::ConfiguredDriveTypes(QMap<QChar, QString> types) : m_types(std::move(types)) {}

WineDriveTypes ConfiguredDriveTypes::lookup() const
{
    // The map is captured by value, so the function stays usable after this object is gone.
    return [types = m_types](QChar letter) -> std::optional<QString> {
        const auto found = types.constFind(letter.toLower());
        if (found == types.cend())
            return std::nullopt;
        return *found;
    };
}

} // namespace kx::platform
