#pragma once
// The environment variables a program of a Wine prefix sees, for expanding "%VAR%" in
// expandable registry strings: Wine's defaults (SystemRoot, windir, ProgramFiles,
// CommonProgramFiles, ProgramData, USERPROFILE, APPDATA, ...), taken from the prefix's
// own settings where it has them, then the machine's environment
// (HKLM\System\CurrentControlSet\Control\Session Manager\Environment), the user's
// volatile environment and the user's Environment key, each later one winning. Values
// that name other variables are expanded in turn. Names compare without regard to case.

#include <QHash>
#include <QString>

namespace kx::platform {
class Registry;
}

namespace kx::registry {

class EnvironmentStrings
{
public:
    EnvironmentStrings() = default;
    // userName: the Windows user's name for the profile folder when the prefix names none.
    static EnvironmentStrings fromRegistry(kx::platform::Registry &registry, const QString &userName);

    void set(const QString &name, const QString &value);
    // The value of a variable; empty when it is not set.
    QString value(const QString &name) const;

    // text with every "%NAME%" of a set variable replaced by its value; unknown
    // variables stay as written. view32: as a 32-bit program of a 64-bit prefix sees
    // ProgramFiles and CommonProgramFiles (their "(x86)" folders).
    QString expand(const QString &text, bool view32 = false) const;

private:
    void expandValues();

    QHash<QString, QString> m_values; // upper-cased name -> value
};

} // namespace kx::registry
