/*
 * Matches a key path, without regard to case, against the excluded key list for its root; the list
 * is built on each call.
 */
#include "ExcludedKeys.h"

#include "Options.h"

#include <QStringList>

namespace kx::registry {

using kx::platform::RegistryRoot;

namespace {

bool isAtOrBelow(const QString &path, const QString &key)
{
    // Requires a '\' or the end of the path right after the prefix, so "Software\WineHQ" does not
    // match "Software\Wine".
    return path.startsWith(key, Qt::CaseInsensitive) && (path.size() == key.size() || path.at(key.size()) == u'\\');
}

} // namespace

bool ExcludedKeys::contains(RegistryRoot root, const QString &path)
{
    const QString wine = QStringLiteral("Software\\Wine");
    const QString wine32 = QStringLiteral("Software\\Wow6432Node\\Wine");
    const QString product = QString::fromLatin1(kx::settings::ProductKeyPath);
    QStringList keys;
    switch (root) {
    case RegistryRoot::LocalMachine: keys = {wine, wine32}; break;
    case RegistryRoot::CurrentUser: keys = {wine, wine32, product}; break;
    // Paths under this root carry the default user's ".Default\" prefix.
    case RegistryRoot::Users: keys = {".Default\\" + wine, ".Default\\" + wine32, ".Default\\" + product}; break;
    // No key is excluded under this root, so the loop finds nothing.
    case RegistryRoot::CurrentConfig: break;
    }
    for (const QString &key : std::as_const(keys)) {
        if (isAtOrBelow(path, key))
            return true;
    }
    return false;
}

} // namespace kx::registry
