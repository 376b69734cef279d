/*
 * Finds and loads on-demand module libraries: folderFor picks the module folder for an
 * executable's location, and resolve builds "lib<name>.so" in that folder, loads it with QLibrary
 * and looks up one symbol.
 */
#include "LoadableModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace kx::platform {

QString LoadableModule::folderFor(const QString &executableFolder, const QString &buildTree,
                                  const QString &buildModuleFolder)
{
    const QString folder = QDir::cleanPath(executableFolder);
    const QString tree = QDir::cleanPath(buildTree);
    // The "/" after tree keeps a sibling such as "/b/tree2" from counting as inside "/b/tree"; an
    // empty build tree never matches, so every executable then uses the installed layout.
    if (!tree.isEmpty() && (folder == tree || folder.startsWith(tree + u'/')))
        return QDir::cleanPath(buildModuleFolder);
    // Example: "/opt/k/bin" gives "/opt/k/lib/kestrix99".
    return QDir::cleanPath(folder + QStringLiteral("/../lib/kestrix99"));
}

QFunctionPointer LoadableModule::resolve(const QString &name, const char *symbol)
{
    const QString folder = folderFor(QCoreApplication::applicationDirPath(), QStringLiteral(KX_BUILD_TREE),
                                     QStringLiteral(KX_BUILD_MODULE_DIR));
    // Never unloaded: objects the module made may outlive any one caller.
    QLibrary library(folder + QStringLiteral("/lib") + name + QStringLiteral(".so"));
    // A failed load gives nullptr, and resolve gives nullptr when the symbol is absent.
    return library.load() ? library.resolve(symbol) : nullptr;
}

} // namespace kx::platform
