#pragma once
// Small shared vocabulary of the registry API: the roots, the value type numbers as
// Windows numbers them, and one entry of a value listing.

#include <QString>
#include <QtGlobal>

#include <optional>

namespace kx::platform {

// The predefined keys a path starts from.
enum class RegistryRoot {
    CurrentUser,   // HKEY_CURRENT_USER  = user.reg
    Users,         // HKEY_USERS: ".Default" (userdef.reg) and the current user's key (user.reg)
    LocalMachine,  // HKEY_LOCAL_MACHINE = system.reg
    CurrentConfig, // HKEY_CURRENT_CONFIG: live keys only, kept in memory, never saved
};

// Registry value type numbers (REG_*), as stored in hive files.
namespace RegType {
constexpr quint32 None = 0;
constexpr quint32 String = 1;       // REG_SZ
constexpr quint32 ExpandString = 2; // REG_EXPAND_SZ
constexpr quint32 Binary = 3;       // REG_BINARY
constexpr quint32 Dword = 4;        // REG_DWORD (little endian)
constexpr quint32 DwordBigEndian = 5;
constexpr quint32 Link = 6;
constexpr quint32 MultiString = 7;  // REG_MULTI_SZ
constexpr quint32 Qword = 11;
} // namespace RegType

// The three kinds the registry cleaner tells apart.
enum class RegistryValueKind { String, ExpandString, Other };

inline RegistryValueKind registryValueKind(quint32 type)
{
    if (type == RegType::String)
        return RegistryValueKind::String;
    if (type == RegType::ExpandString)
        return RegistryValueKind::ExpandString;
    return RegistryValueKind::Other;
}

// One value of a key, as listed by RegistryKey::values(). The default value has an
// empty name.
struct RegistryValueInfo
{
    QString name;
    quint32 type = RegType::None;
    RegistryValueKind kind() const { return registryValueKind(type); }
};

// "HKEY_CURRENT_USER", "HKEY_USERS", "HKEY_LOCAL_MACHINE", "HKEY_CURRENT_CONFIG".
QString registryRootName(RegistryRoot root);

// The root named by one of the names above (also the short forms HKCU, HKU, HKLM,
// HKCC), case-insensitively; nullopt for any other text.
std::optional<RegistryRoot> registryRootFromName(const QString &name);

} // namespace kx::platform
