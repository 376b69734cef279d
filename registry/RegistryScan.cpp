/*
 * Walks HKEY_CURRENT_USER, HKEY_USERS and HKEY_LOCAL_MACHINE\Software key by key and appends to
 * the list each value whose name or text is a missing reference. ScanRegistry keeps the registry
 * and the tests in members for the run and clears them afterwards. scanHive sets the root and hive
 * name that ScanKeyTree and ScanKeyValues read while they recurse. stop() is only seen at the
 * points where the host processes events, and every level returns as soon as it sees it.
 */
#include "RegistryScan.h"

#include "BrokenReferenceTest.h"
#include "DeepReferenceTest.h"
#include "ExcludedKeys.h"
#include "HiveFormat.h"
#include "MessageBoxes.h"
#include "RegListModel.h"
#include "Registry.h"
#include "RegistryHost.h"
#include "RegistryTexts.h"
#include "Wow64View.h"

namespace kx::registry {

using kx::platform::Registry;
using kx::platform::RegistryKey;
using kx::platform::RegistryRoot;
using kx::platform::RegistryValueInfo;
using kx::platform::RegistryValueKind;

// "Software" becomes "\Software", "\Software" stays as it is, and "" becomes "\".
QString MakeAbsoluteKeyPath(const QString &path)
{
    return path.startsWith(u'\\') ? path : u'\\' + path;
}

RegistryScan::RegistryScan(RegistryHost &host, RegListModel &list, const RegistryTexts &texts)
    : m_host(host), m_list(list), m_texts(texts)
{
}

bool RegistryScan::ScanRegistry(Registry &registry, BrokenReferenceTest &test, DeepReferenceTest *deep)
{
    m_registry = &registry;
    m_test = &test;
    m_deep = deep;
    // The found count is not reset here, so it adds onto whatever count setRegFoundCount left.
    m_stopRequested = false;
    m_win64 = registry.machineArchitecture() == "win64";
    // Kept so the same key can be recognised when HKEY_USERS is walked.
    m_currentUserRoot = registry.openKey(RegistryRoot::CurrentUser, QString());
    bool completed = scanHive(RegistryRoot::CurrentUser, QStringLiteral("\\"));
    // A stopped or abandoned hive ends the walk; a stop still leaves completed true.
    if (completed && !m_stopRequested)
        completed = scanHive(RegistryRoot::Users, QStringLiteral("\\"));
    if (completed && !m_stopRequested)
        completed = scanHive(RegistryRoot::LocalMachine, QStringLiteral("\\Software"));
    m_registry = nullptr;
    m_test = nullptr;
    m_deep = nullptr;
    closingSteps(completed);
    return completed;
}

bool RegistryScan::scanHive(RegistryRoot root, const QString &path)
{
    m_root = root;
    m_hiveName = kx::platform::registryRootName(root);
    const RegistryKey key = m_registry->openKey(root, path);
    // A root key that does not open counts as walked to its end.
    return !key.isValid() || ScanKeyTree(key);
}

bool RegistryScan::ScanKeyTree(const RegistryKey &key)
{
    // The parent is reopened by this path after each child, once events have been processed; if it
    // no longer opens, the whole scan is abandoned with a message.
    const QString path = MakeAbsoluteKeyPath(key.path());
    RegistryKey current = key;
    for (const QString &name : key.subkeyNames()) {
        const RegistryKey child = current.openSubkey(name);
        // Under HKEY_USERS the child that is the current user's key is passed over, since that key
        // was walked already.
        const bool walked = m_root == RegistryRoot::Users && child.isSameKey(m_currentUserRoot);
        if (child.isValid() && !walked && !child.isLink() && !ExcludedKeys::contains(m_root, child.path())) {
            ScanKeyValues(child, name);
            // A stop returns true at every level, so it reads as a finished scan; only a failed
            // reopen returns false.
            if (m_stopRequested)
                return true;
            if (child.hasSubkeys() && !ScanKeyTree(child))
                return false;
        }
        m_host.processEvents();
        if (m_stopRequested)
            return true;
        current = m_registry->openKey(m_root, path);
        if (!current.isValid()) {
            kx::platform::MessageBoxes::error(QStringLiteral("Kestrix 99"),
                                              m_texts.cannotOpen + u' ' + path);
            return false;
        }
    }
    return true;
}

void RegistryScan::ScanKeyValues(const RegistryKey &key, const QString &name)
{
    // A 32-bit program's paths are tested as that program opens them.
    const bool view32 = m_win64 && Wow64View::isWow64Key(key.path());
    for (const RegistryValueInfo &value : key.values()) {
        // Values of kind Other are skipped before the status and event step, so events run once
        // per remaining value.
        if (value.kind() == RegistryValueKind::Other)
            continue;
        m_host.setStatusText(0, m_texts.analyzing);
        m_host.setStatusText(1, name);
        m_host.processEvents();
        if (m_stopRequested)
            return;
        quint32 type = 0;
        const std::optional<QByteArray> data = key.readData(value.name, &type);
        // A value whose data cannot be read is skipped.
        if (!data)
            continue;
        const QString text = kx::platform::hiveformat::stringFromData(*data);
        if (const std::optional<QString> missing = missingReference(value.name, text, type, view32)) {
            // Only the deep test fills the missing-path column; the plain test leaves it empty.
            m_list.append({m_hiveName + u'\\' + key.path(), key.lastWriteTime(), value.name, text, type, *data,
                           m_deep ? *missing : QString()});
            ++m_foundCount;
        }
    }
}

std::optional<QString> RegistryScan::missingReference(const QString &name, const QString &text, quint32 type,
                                                      bool view32)
{
    // The deep test checks the name first with false as the second argument, then the text,
    // passing true only for a REG_EXPAND_SZ value.
    if (m_deep) {
        if (std::optional<QString> missing = m_deep->missingPath(name, false, view32))
            return missing;
        return m_deep->missingPath(text, type == kx::platform::RegType::ExpandString, view32);
    }
    // In a 32-bit view the plain test redirects the candidate before testing it, but it reports
    // the name or text as it stands, not the redirected path.
    const auto isBroken = [this, view32](const QString &candidate) {
        return m_test->IsBrokenReference(view32 ? Wow64View::redirected(candidate) : candidate);
    };
    if (isBroken(name))
        return name;
    if (isBroken(text))
        return text;
    return std::nullopt;
}

// For example, 3 entries show invalidReferences followed by " 3". The none-found message also
// follows a stopped scan, because a stop leaves completed true.
void RegistryScan::closingSteps(bool completed)
{
    m_host.setStatusText(0, QString());
    m_host.setStatusText(1, m_texts.invalidReferences + u' ' + QString::number(m_foundCount));
    m_host.scanEnded();
    if (completed && m_foundCount == 0)
        kx::platform::MessageBoxes::information(QStringLiteral("Kestrix 99"), m_texts.noneFound);
}

} // namespace kx::registry
