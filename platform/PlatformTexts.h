#pragma once
// The sentences the platform layer puts into its error texts (file, hive and trash
// failures), which reach the user in logs and messages. They are English until the
// program gives the words of its language (setPlatformTexts); the system's own reason
// inside them stays as the caller passes it.

#include <QString>

#include <functional>

namespace kx::platform {

enum class PlatformText {
    CannotRead,
    NotARegistryFile,
    TheHive,
    CannotRemove,
    CannotFollowLink,
    NotRegularFile,
    CannotCreateTemporary,
    CannotWrite,
    CannotSetMode,
    CannotFlush,
    CannotReplace,
    NotChanged,
    IsAFolder,
    ReadOnlyFile,
    KeyMissing,
    UsersKeysOnly,
    CannotChangeRegistry,
    CannotCreateFolder,
    ValueMissing,
    NotAString,
    NotADword,
    StringTypeOnly,
    KeyNotOpen,
    TrashNotAbsolute,
    TopFolderElsewhere,
    CannotUseTrash,
    NoFreeTrashName,
};

// The text in the language given, else in English.
QString platformText(PlatformText text);
// Where the words come from from now on; an empty text keeps the English one.
void setPlatformTexts(std::function<QString(PlatformText)> source);

} // namespace kx::platform
