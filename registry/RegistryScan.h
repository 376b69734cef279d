#pragma once
// The registry scan of the Reg mode: walks all of HKEY_CURRENT_USER, all of
// HKEY_USERS and HKEY_LOCAL_MACHINE\Software, in that order, and lists every string or
// expandable-string value whose name or data is a broken reference.
//
// Runs on the UI thread and lets the host process window events once per string value
// and once per key; stop() takes effect at the next of those points and the closing
// steps run as after a whole scan. HKEY_USERS holds the current user's key too, the
// very keys of HKEY_CURRENT_USER: it is passed over there, so each value is listed
// once. Link keys are not followed. In a 64-bit Wine prefix the values under a
// Wow6432Node key are 32-bit programs' and their paths are tested as those programs
// see them (Wow64View). Wine's own keys and the program's key are not walked
// (ExcludedKeys). A deep scan tests the texts with DeepReferenceTest instead and
// keeps the missing path of each entry.

#include "RegistryKey.h"

#include <QString>

namespace kx::platform {
class Registry;
}

namespace kx::registry {

class BrokenReferenceTest;
class DeepReferenceTest;
class RegistryHost;
class RegListModel;
struct RegistryTexts;

class RegistryScan
{
public:
    RegistryScan(RegistryHost &host, RegListModel &list, const RegistryTexts &texts);

    // Runs a whole scan into the list (which it does not clear). True when it ran to
    // its end (or was stopped); false when it was abandoned because a key could not be
    // reopened (the message has been shown).
    // deep: the deep scan's test, or null for the plain one.
    bool ScanRegistry(kx::platform::Registry &registry, BrokenReferenceTest &test, DeepReferenceTest *deep = nullptr);
    void stop() { m_stopRequested = true; }

    bool RegStopRequested() const { return m_stopRequested; }
    int RegFoundCount() const { return m_foundCount; }
    void setRegFoundCount(int count) { m_foundCount = count; }
    QString CurrentHiveName() const { return m_hiveName; }

private:
    bool scanHive(kx::platform::RegistryRoot root, const QString &path);
    bool ScanKeyTree(const kx::platform::RegistryKey &key);
    void ScanKeyValues(const kx::platform::RegistryKey &key, const QString &name);
    // The missing path a value's name or text names (the text itself for the plain
    // test); nullopt when it names none.
    std::optional<QString> missingReference(const QString &name, const QString &text, quint32 type, bool view32);
    // The status texts and looks after a scan; the "nothing found" message only after
    // a scan that was not abandoned.
    void closingSteps(bool completed);

    RegistryHost &m_host;
    RegListModel &m_list;
    const RegistryTexts &m_texts;
    kx::platform::Registry *m_registry = nullptr;
    BrokenReferenceTest *m_test = nullptr;
    DeepReferenceTest *m_deep = nullptr;
    kx::platform::RegistryKey m_currentUserRoot;
    kx::platform::RegistryRoot m_root = kx::platform::RegistryRoot::CurrentUser;
    QString m_hiveName;
    bool m_win64 = false; // system.reg says "#arch=win64"
    bool m_stopRequested = false;
    int m_foundCount = 0;
};

// A backslash put in front of a key path unless it has one; "" becomes "\".
QString MakeAbsoluteKeyPath(const QString &path);

} // namespace kx::registry
