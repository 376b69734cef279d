/*
 * Turns one file's facts into the texts of the properties dialog. read() looks the file up by its
 * host path, works out the folder to show, and hands both to fromFacts(). fromFacts() fills each
 * field through the shared formatters for sizes, times and types, and through the version resource
 * parser.
 */
#include "FileProperties.h"

#include "DosPathResolver.h"
#include "FileAttributes.h"
#include "FormatFileSize.h"
#include "FormatFileTime.h"
#include "UiLanguage.h"
#include "UiTextTable.h"

#include <QDir>
#include <QMimeDatabase>

namespace kx::dialogs {

namespace {

using platform::FileAttribute::Archive;
using platform::FileAttribute::Hidden;
using platform::FileAttribute::ReadOnly;
using platform::FileAttribute::System;

// The folder part of a path with its trailing separator.
QString folderWithSeparator(const QString &path, QChar separator)
{
    // With no separator lastIndexOf gives -1, so the result is empty; "C:\A\b.txt" gives "C:\A\".
    return path.left(path.lastIndexOf(separator) + 1);
}

QString locationOf(const QString &hostPath, const platform::DosPathResolver &drives)
{
    // A relative path is made absolute against the current folder and cleaned of "." and ".."
    // before the drive mapping sees it.
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(hostPath));
    if (const std::optional<QString> dos = drives.toDos(absolute))
        return folderWithSeparator(*dos, QLatin1Char('\\'));
    return folderWithSeparator(absolute, QLatin1Char('/'));
}

} // namespace

QString FileProperties::shellTypeOf(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    static const QMimeDatabase database;
    // Only the part from the last dot decides the type. Prefixing "x" gives the database a name
    // with that extension alone, so ".profile" is looked up as "x.profile".
    const QMimeType mime = database.mimeTypeForFile(QStringLiteral("x") + fileName.mid(dot), QMimeDatabase::MatchExtension);
    // The database's fallback type counts as no type, so an unknown extension falls through to
    // typeText()'s own wording.
    return mime.isValid() && !mime.isDefault() ? mime.comment() : QString();
}

QString FileProperties::typeText(const QString &shellType, const QString &fileName)
{
    if (!shellType.isEmpty())
        return shellType;
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A name that ends in a dot has an empty extension and takes the no-type text, like a name
    // without a dot.
    const QString extension = dot < 0 ? QString() : fileName.mid(dot + 1);
    if (extension.isEmpty())
        return settings::uiText(settings::UiTextKey::lng_prop_notype);
    return settings::uiText(settings::UiTextKey::lng_prop_filetype).arg(extension.toUpper());
}

FileProperties FileProperties::fromFacts(const platform::FileFacts &facts, const QString &location,
                                         const QLocale &locale, quint16 uiLanguage)
{
    const platform::FolderEntry &entry = facts.entry;
    FileProperties properties;
    properties.name = entry.name();
    properties.caption = settings::uiText(settings::UiTextKey::lng_prop_caption).arg(properties.name);
    properties.type = typeText(shellTypeOf(properties.name), properties.name);
    properties.location = location;
    properties.size = FormatFileSize(entry.size, locale);
    properties.dosName = properties.name;
    // A birth time of 0 is what some file systems report when they keep none.
    const bool hasBirth = facts.birth && *facts.birth != platform::FileTime();
    properties.created = FormatFileTime(hasBirth ? fileTimeOf(*facts.birth) : 0, locale);
    properties.modified = FormatFileTime(fileTimeOf(entry.modified), locale);
    properties.accessed = FormatFileDate(fileTimeOf(entry.accessed), locale);
    properties.readOnly = entry.attributes & ReadOnly;
    properties.archive = entry.attributes & Archive;
    properties.hidden = entry.attributes & Hidden;
    properties.system = entry.attributes & System;
    properties.compressed = facts.isCompressed();
    // The compressed size is capped at the file's size, so it never reads larger than the Size
    // line.
    if (properties.compressed && facts.compressedBytes)
        properties.compressedSize = FormatFileSize(std::min(*facts.compressedBytes, entry.size), locale);
    // A version block that does not parse leaves version empty, the same as a file without one.
    if (facts.versionBlock) {
        if (const auto resource = platform::VersionResource::parse(*facts.versionBlock))
            properties.version = VersionItems::read(*resource, uiLanguage);
    }
    return properties;
}

std::optional<FileProperties> FileProperties::read(const QString &hostPath, const platform::DosPathResolver &drives,
                                                   const QLocale &locale)
{
    const std::optional<platform::FileFacts> facts = platform::FileFacts::lookUp(hostPath);
    if (!facts)
        return std::nullopt;
    return fromFacts(*facts, locationOf(hostPath, drives), locale, UiLanguage::current());
}

} // namespace kx::dialogs
