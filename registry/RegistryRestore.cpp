/*
 * Writes backup values back into the registry hives and reports one result per value. restore
 * opens the log and asks RegistryClean::writeRefusal whether writing is allowed. It then rereads
 * the hive files, runs restoreOne on each value in list order, and saves once if anything changed.
 * Each value is compared with what its key holds at that moment, so an earlier value in the list
 * can change what a later one finds. logResult writes the lines only after the save, so they show
 * the final outcomes.
 */
#include "RegistryRestore.h"

#include "CleanLog.h"
#include "MessageBoxes.h"
#include "Registry.h"
#include "RegistryClean.h"
#include "RegistryTexts.h"

namespace kx::registry {

using kx::platform::Registry;
using kx::platform::RegistryKey;
using kx::platform::RegistryRoot;

namespace {

// A key text split at its first backslash: the root it names and the rest of the path.
struct KeyPlace
{
    RegistryRoot root;
    QString path;
};

// The root and path of a key text; HKEY_CURRENT_CONFIG holds no hive to write into.
std::optional<KeyPlace> keyPlace(const QString &keyText)
{
    // With no backslash, slash is -1 and left(-1) gives the whole text as the root name with an
    // empty path; "HKEY_CURRENT_USER\Software\App" gives the root name "HKEY_CURRENT_USER" and the
    // path "Software\App".
    const qsizetype slash = keyText.indexOf(u'\\');
    const std::optional<RegistryRoot> root = kx::platform::registryRootFromName(keyText.left(slash));
    if (!root || *root == RegistryRoot::CurrentConfig)
        return std::nullopt;
    return KeyPlace{*root, slash < 0 ? QString() : keyText.mid(slash + 1)};
}

} // namespace

QString RegistryRestore::valueText(const BackupValue &value)
{
    // An empty value name stands for the key's default value and is shown as "@", so key
    // "HKEY_CURRENT_USER\Software\App" with name "" gives "HKEY_CURRENT_USER\Software\App\@".
    return value.keyText + u'\\' + (value.valueName.isEmpty() ? QStringLiteral("@") : value.valueName);
}

QList<RestoreResult> RegistryRestore::restore(Registry &registry, const QList<BackupValue> &values,
                                              const OverwriteQuestion &overwrite)
{
    m_log.open();
    m_log.append(m_texts.restoreStarted);
    m_log.append(QString());
    QList<RestoreResult> results;
    // An empty list skips the refusal check. When writing is refused, every value fails with the
    // refusal text as its reason and the method returns before the hives are read, so the log
    // holds the refusal and no line per value.
    const QString blocked = values.isEmpty() ? QString() : RegistryClean::writeRefusal(registry, m_texts);
    if (!blocked.isEmpty()) {
        m_log.append(blocked);
        kx::platform::MessageBoxes::error(QStringLiteral("Kestrix 99"), blocked);
        for (const BackupValue &value : values)
            results.append({value, RestoreResult::Failed, blocked});
        return results;
    }
    // The hives as they are now: a change made meanwhile keeps the save from going over it.
    registry.readHiveFiles();
    for (const BackupValue &value : values)
        results.append(restoreOne(registry, value, overwrite));
    // There is no save when nothing was written, e.g. when every value was already there, kept or
    // failed. On a failed save only the Restored results change to Failed with the save's error;
    // AlreadyThere and KeptOther stay as they were.
    if (registry.isModified() && !registry.save()) {
        const QString error = registry.lastError();
        for (RestoreResult &result : results) {
            if (result.outcome == RestoreResult::Restored)
                result = {result.value, RestoreResult::Failed, error};
        }
        kx::platform::MessageBoxes::warning(QStringLiteral("Kestrix 99"), error);
    }
    for (const RestoreResult &result : std::as_const(results))
        logResult(result);
    return results;
}

RestoreResult RegistryRestore::restoreOne(Registry &registry, const BackupValue &value,
                                          const OverwriteQuestion &overwrite)
{
    // The checks run in this order: no usable root fails, a hive that did not load fails, and the
    // same type and bytes count as already there without asking. Other data is asked about, and a
    // missing key or value is written without asking.
    const std::optional<KeyPlace> place = keyPlace(value.keyText);
    if (!place)
        return {value, RestoreResult::Failed, QStringLiteral("no hive holds this key")};
    const QString loadError = registry.hiveLoadError(place->root, place->path);
    if (!loadError.isEmpty())
        return {value, RestoreResult::Failed, loadError};
    const RegistryKey existing = registry.openKey(place->root, place->path);
    quint32 type = 0;
    const std::optional<QByteArray> data = existing.isValid() ? existing.readData(value.valueName, &type)
                                                              : std::nullopt;
    if (data && type == value.type && *data == value.data)
        return {value, RestoreResult::AlreadyThere, QString()};
    // A null question counts as No, so the other data is kept.
    if (data && !(overwrite && overwrite(value)))
        return {value, RestoreResult::KeptOther, QString()};
    RegistryKey key = registry.openKey(place->root, place->path, true);
    if (!key.isValid() || !key.writeData(value.valueName, value.type, value.data))
        return {value, RestoreResult::Failed, registry.lastError()};
    return {value, RestoreResult::Restored, QString()};
}

void RegistryRestore::logResult(const RestoreResult &result)
{
    const QString text = valueText(result.value);
    switch (result.outcome) {
    // Each line is the outcome's text, a space and valueText. A failure adds its reason in
    // parentheses, e.g. notRestored then "HKEY_CURRENT_USER\Software\App\@ (no hive holds this
    // key)".
    case RestoreResult::Restored: m_log.append(m_texts.restored + u' ' + text); break;
    case RestoreResult::AlreadyThere: m_log.append(m_texts.alreadyThere + u' ' + text); break;
    case RestoreResult::KeptOther: m_log.append(m_texts.keptOther + u' ' + text); break;
    case RestoreResult::Failed:
        m_log.append(m_texts.notRestored + u' ' + text + QStringLiteral(" (") + result.reason + u')');
        break;
    }
}

} // namespace kx::registry
