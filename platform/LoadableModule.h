#pragma once
// Parts of the program that bring big libraries with them (the mail client, the sound
// system) are built as modules of their own and loaded when first used, so starting the
// program never loads those libraries.
//
// Modules live in <executableFolder>/../lib/kestrix99 (an installation, wherever its
// prefix was moved), or, for an executable inside the build tree (the program, its test
// and benchmark programs), in the build tree's module folder.

#include <QFunctionPointer>
#include <QString>

namespace kx::platform {

class LoadableModule
{
public:
    // The module folder for an executable in executableFolder (see above).
    static QString folderFor(const QString &executableFolder, const QString &buildTree,
                             const QString &buildModuleFolder);

    // The function named symbol in module name (file lib<name>.so); nullptr when the
    // module or the function is missing. A module stays loaded once loaded.
    static QFunctionPointer resolve(const QString &name, const char *symbol);
};

} // namespace kx::platform
