/*
 * Converts between RegistryRoot values and their Windows key names; the reverse lookup upper-cases
 * its input first, so "hklm" and "Hkey_Local_Machine" both give LocalMachine.
 */
#include "RegistryTypes.h"

namespace kx::platform {

QString registryRootName(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::CurrentUser: return QStringLiteral("HKEY_CURRENT_USER");
    case RegistryRoot::Users: return QStringLiteral("HKEY_USERS");
    case RegistryRoot::LocalMachine: return QStringLiteral("HKEY_LOCAL_MACHINE");
    case RegistryRoot::CurrentConfig: return QStringLiteral("HKEY_CURRENT_CONFIG");
    }
    // Reached only for a value outside the four enumerators, which gets an empty name.
    return QString();
}

std::optional<RegistryRoot> registryRootFromName(const QString &name)
{
    const QString upper = name.toUpper();
    if (upper == u"HKEY_CURRENT_USER" || upper == u"HKCU")
        return RegistryRoot::CurrentUser;
    if (upper == u"HKEY_USERS" || upper == u"HKU")
        return RegistryRoot::Users;
    if (upper == u"HKEY_LOCAL_MACHINE" || upper == u"HKLM")
        return RegistryRoot::LocalMachine;
    if (upper == u"HKEY_CURRENT_CONFIG" || upper == u"HKCC")
        return RegistryRoot::CurrentConfig;
    return std::nullopt;
}

} // namespace kx::platform
