/*
 * Holds one process-wide text source in a function-local static, which exists from its first use.
 * platformText asks that source first and falls back to the built-in English sentences, and
 * setPlatformTexts replaces the source.
 */
#include "PlatformTexts.h"

namespace kx::platform {

namespace {

std::function<QString(PlatformText)> &source()
{
    // The function stays empty until setPlatformTexts is called. An empty std::function tests
    // false, and platformText relies on that.
    static std::function<QString(PlatformText)> words;
    return words;
}

QString english(PlatformText text)
{
    switch (text) {
    // Callers fill %1 and %2 with QString::arg, so a source's text for the same key needs the same
    // placeholders.
    case PlatformText::CannotRead: return QStringLiteral("Cannot read %1: %2");
    case PlatformText::NotARegistryFile: return QStringLiteral("%1 is not a registry file: its first line is not \"%2\". It is left untouched.");
    case PlatformText::TheHive: return QStringLiteral("The hive");
    case PlatformText::CannotRemove: return QStringLiteral("Cannot remove %1: %2");
    case PlatformText::CannotFollowLink: return QStringLiteral("Cannot follow the link %1: %2");
    case PlatformText::NotRegularFile: return QStringLiteral("%1 is not a regular file; not replaced.");
    case PlatformText::CannotCreateTemporary: return QStringLiteral("Cannot create a temporary file beside %1: %2");
    case PlatformText::CannotWrite: return QStringLiteral("Cannot write %1: %2");
    case PlatformText::CannotSetMode: return QStringLiteral("Cannot set the mode of %1: %2");
    case PlatformText::CannotFlush: return QStringLiteral("Cannot flush %1: %2");
    case PlatformText::CannotReplace: return QStringLiteral("Cannot replace %1: %2");
    // This text begins with a semicolon, so it reads as the tail of another sentence.
    case PlatformText::NotChanged: return QStringLiteral("; %1 was not changed.");
    case PlatformText::IsAFolder: return QStringLiteral("Is a folder");
    case PlatformText::ReadOnlyFile: return QStringLiteral("The file is read-only");
    case PlatformText::KeyMissing: return QStringLiteral("The key %1 does not exist.");
    case PlatformText::UsersKeysOnly: return QStringLiteral("Cannot create %1: only the users' keys exist under HKEY_USERS.");
    case PlatformText::CannotChangeRegistry: return QStringLiteral("Cannot change the registry: %1");
    case PlatformText::CannotCreateFolder: return QStringLiteral("Cannot create the folder %1.");
    case PlatformText::ValueMissing: return QStringLiteral("The value \"%1\" does not exist in %2.");
    case PlatformText::NotAString: return QStringLiteral("The value \"%1\" in %2 is not a string.");
    case PlatformText::NotADword: return QStringLiteral("The value \"%1\" in %2 is not a DWORD.");
    case PlatformText::StringTypeOnly: return QStringLiteral("A string value must be of the string or expandable string type.");
    case PlatformText::KeyNotOpen: return QStringLiteral("The key is not open.");
    case PlatformText::TrashNotAbsolute: return QStringLiteral("The trash folder is not an absolute path");
    case PlatformText::TopFolderElsewhere: return QStringLiteral("The top folder is on another file system");
    case PlatformText::CannotUseTrash: return QStringLiteral("Cannot use the trash folder %1: %2");
    case PlatformText::NoFreeTrashName: return QStringLiteral("No free name in the trash");
    }
    // Every enumerator returns above, so this line is reached only for a value outside the
    // enumeration.
    return QString();
}

} // namespace

QString platformText(PlatformText text)
{
    // The source is asked on every call and nothing is cached. An empty answer for one text, such
    // as one not yet translated, falls back to English for that text alone.
    if (source()) {
        const QString words = source()(text);
        if (!words.isEmpty())
            return words;
    }
    return english(text);
}

void setPlatformTexts(std::function<QString(PlatformText)> words)
{
    // Passing an empty function brings back the English texts everywhere.
    source() = std::move(words);
}

} // namespace kx::platform
