/*
 * Finds the program's folders. resourceFolderFor tries the executable's own folder, then
 * ../share/kestrix99 beside it, then the build resource folder (only for an executable below it),
 * taking the first that holds a languages sub-folder. resourceFolder passes it the running
 * executable's folder and the compiled-in build path. The per-user data and configuration folders
 * follow the XDG variables, fall back below the home folder, and end in kestrix99.
 */
#include "AppFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kx::platform {

namespace {

QString xdgFolder(const char *variable, const QString &fallbackBelowHome)
{
    const QString value = qEnvironmentVariable(variable);
    // An empty or relative value is ignored, so the default below the home folder is used.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(QDir::homePath() + '/' + fallbackBelowHome);
}

bool hasLanguages(const QString &folder)
{
    return !folder.isEmpty() && QFileInfo(folder + QStringLiteral("/languages")).isDir();
}

} // namespace

QString resourceFolder()
{
    return resourceFolderFor(QCoreApplication::applicationDirPath(), QStringLiteral(KX_BUILD_RESOURCE_DIR));
}

QString resourceFolderFor(const QString &executableFolder, const QString &buildResourceFolder)
{
    const QString besideExecutable = QDir::cleanPath(executableFolder);
    // With no executable folder there is nothing to judge against, so the result is empty instead
    // of a guessed location.
    if (besideExecutable.isEmpty())
        return QString();
    const QString installed = QDir::cleanPath(besideExecutable + QStringLiteral("/../share/kestrix99"));
    if (hasLanguages(besideExecutable))
        return besideExecutable;
    if (hasLanguages(installed))
        return installed;
    const QString buildTree = QDir::cleanPath(buildResourceFolder);
    // The added slash keeps a sibling such as /b/res2/x from counting as inside /b/res. An
    // executable in buildTree itself was already taken by the first test.
    if (besideExecutable.startsWith(buildTree + u'/') && hasLanguages(buildTree))
        return buildTree;
    return installed;
}

QString userDataFolder()
{
    return xdgFolder("XDG_DATA_HOME", ".local/share") + "/kestrix99";
}

QString userConfigFolder()
{
    return xdgFolder("XDG_CONFIG_HOME", ".config") + "/kestrix99";
}

} // namespace kx::platform
