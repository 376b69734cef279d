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
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(QDir::homePath() + '/' + fallbackBelowHome);
}

} // namespace

QString resourceFolder()
{
    const QString besideExecutable = QCoreApplication::applicationDirPath();
    if (!besideExecutable.isEmpty() && QFileInfo(besideExecutable + "/languages").isDir())
        return besideExecutable;
    if (QFileInfo(QStringLiteral(KX_BUILD_RESOURCE_DIR "/languages")).isDir())
        return QStringLiteral(KX_BUILD_RESOURCE_DIR);
    return QStringLiteral("/usr/share/kestrix99");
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
