/*
 * Builds the variable table from defaults and three registry keys, then resolves values that refer
 * to other variables, and expands "%NAME%" in texts by upper-cased lookup. Because set overwrites,
 * the order of calls in fromRegistry decides which source wins; expandValues must run after every
 * set so that later values can name earlier ones.
 */
#include "EnvironmentStrings.h"

#include "Registry.h"

namespace kx::registry {

using kx::platform::Registry;
using kx::platform::RegistryKey;
using kx::platform::RegistryRoot;

namespace {

// Caps expandValues; a value naming itself, such as a PATH holding "%PATH%", would otherwise grow
// with every round.
constexpr int kExpansionRounds = 8;

QString stringOr(const RegistryKey &key, const QString &name, const QString &fallback)
{
    // An invalid key, a value that cannot be read as a string, and an empty string all give the
    // fallback.
    const std::optional<QString> text = key.isValid() ? key.readString(name) : std::nullopt;
    return text && !text->isEmpty() ? *text : fallback;
}

void takeStrings(EnvironmentStrings &environment, const RegistryKey &key)
{
    if (!key.isValid())
        return;
    for (const kx::platform::RegistryValueInfo &value : key.values()) {
        // Skips values of kind Other and values with an empty name, which name no variable.
        if (value.kind() == kx::platform::RegistryValueKind::Other || value.name.isEmpty())
            continue;
        if (const std::optional<QString> text = key.readString(value.name))
            environment.set(value.name, *text);
    }
}

} // namespace

EnvironmentStrings EnvironmentStrings::fromRegistry(Registry &registry, const QString &userName)
{
    EnvironmentStrings environment;
    const RegistryKey windows = registry.openKey(RegistryRoot::LocalMachine,
                                                 QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion"));
    const RegistryKey windowsNt = registry.openKey(RegistryRoot::LocalMachine,
                                                   QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion"));
    const RegistryKey profile = registry.openKey(
        RegistryRoot::LocalMachine,
        QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList\\") + Registry::currentUserSid);
    // The prefix's own folders feed the derived defaults: with SystemRoot "C:\windows",
    // SystemDrive becomes "C:".
    const QString systemRoot = stringOr(windowsNt, QStringLiteral("SystemRoot"), QStringLiteral("C:\\windows"));
    const QString programFiles = stringOr(windows, QStringLiteral("ProgramFilesDir"), QStringLiteral("C:\\Program Files"));
    const QString programFiles32 = stringOr(windows, QStringLiteral("ProgramFilesDir (x86)"),
                                            QStringLiteral("C:\\Program Files (x86)"));
    // The fallback builds on the ProgramFilesDir read above, not on the fixed default.
    const QString commonFiles = stringOr(windows, QStringLiteral("CommonFilesDir"), programFiles + "\\Common Files");
    const QString commonFiles32 = stringOr(windows, QStringLiteral("CommonFilesDir (x86)"),
                                           programFiles32 + "\\Common Files");
    const QString userProfile = stringOr(profile, QStringLiteral("ProfileImagePath"), "C:\\users\\" + userName);
    const QList<std::pair<QString, QString>> defaults = {
        {"SystemDrive", systemRoot.left(2)},
        {"SystemRoot", systemRoot},
        {"windir", systemRoot},
        {"ProgramFiles", programFiles},
        {"ProgramW6432", programFiles},
        {"ProgramFiles(x86)", programFiles32},
        {"CommonProgramFiles", commonFiles},
        {"CommonProgramW6432", commonFiles},
        {"CommonProgramFiles(x86)", commonFiles32},
        {"ProgramData", "C:\\ProgramData"},
        {"ALLUSERSPROFILE", "C:\\ProgramData"},
        {"PUBLIC", "C:\\users\\Public"},
        {"USERNAME", userName},
        {"USERPROFILE", userProfile},
        {"HOMEDRIVE", userProfile.left(2)},
        {"HOMEPATH", userProfile.mid(2)},
        {"APPDATA", userProfile + "\\AppData\\Roaming"},
        {"LOCALAPPDATA", userProfile + "\\AppData\\Local"},
        {"TEMP", userProfile + "\\AppData\\Local\\Temp"},
        {"TMP", userProfile + "\\AppData\\Local\\Temp"},
    };
    for (const auto &[name, value] : defaults)
        environment.set(name, value);
    takeStrings(environment, registry.openKey(RegistryRoot::LocalMachine,
                                              QStringLiteral("System\\CurrentControlSet\\Control\\Session Manager\\Environment")));
    takeStrings(environment, registry.openKey(RegistryRoot::CurrentUser, QStringLiteral("Volatile Environment")));
    takeStrings(environment, registry.openKey(RegistryRoot::CurrentUser, QStringLiteral("Environment")));
    // Runs last so that a registry value such as "%USERPROFILE%\bin" picks up the final
    // USERPROFILE.
    environment.expandValues();
    return environment;
}

void EnvironmentStrings::set(const QString &name, const QString &value)
{
    // Upper-casing the key makes "windir" and "WINDIR" one variable; a second set replaces the
    // first.
    m_values.insert(name.toUpper(), value);
}

QString EnvironmentStrings::value(const QString &name) const
{
    // QHash::value gives an empty QString for a missing name.
    return m_values.value(name.toUpper());
}

void EnvironmentStrings::expandValues()
{
    for (int round = 0; round < kExpansionRounds; ++round) {
        bool changed = false;
        // Values are rewritten in place, so one expanded earlier in a round may already feed a
        // later one; since hash order is unspecified, rounds repeat until nothing changes.
        for (auto it = m_values.begin(); it != m_values.end(); ++it) {
            const QString expanded = expand(it.value());
            if (expanded != it.value()) {
                it.value() = expanded;
                changed = true;
            }
        }
        if (!changed)
            return;
    }
}

QString EnvironmentStrings::expand(const QString &text, bool view32) const
{
    QString result;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = text.indexOf(u'%', at);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'%', open + 1);
        // An unmatched "%" ends the scan, and the rest is copied as written.
        if (close < 0) {
            result += QStringView(text).sliced(at);
            break;
        }
        result += QStringView(text).sliced(at, open - at);
        QString name = text.mid(open + 1, close - open - 1).toUpper();
        // A 32-bit program sees ProgramFiles as ProgramFiles(x86); the name is already
        // upper-cased, so it matches the stored key.
        if (view32 && (name == u"PROGRAMFILES" || name == u"COMMONPROGRAMFILES"))
            name += QStringLiteral("(X86)");
        const auto found = m_values.constFind(name);
        if (found == m_values.cend()) {
            // Not a variable: the second "%" may open the next one.
            result += u'%';
            // Only the first "%" is copied: in "50%%TEMP%" the empty name between indexes 2 and 3
            // is unknown, so the scan restarts at 3 and "%TEMP%" expands.
            at = open + 1;
            continue;
        }
        result += *found;
        at = close + 1;
    }
    return result;
}

} // namespace kx::registry
