/*
 * Maps the fields of a reloaded Saved.kdl line back to a file on disk, or to nothing. resolve uses
 * byIdentity when the line carries a readable identity field. Otherwise it uses byCaption, which
 * lists the host folder of the line's DOS folder and looks for a single file whose loose name,
 * size and modification minute match. Both refuse any folder that inTrash reports. inTrash caches
 * each folder's answer in m_trashFolders for the resolver's lifetime.
 */
#include "SavedEntryResolver.h"

#include "HostNames.h"
#include "LocalMinutes.h"
#include "SavedFileIdentity.h"

namespace kx::duplicates {

namespace {

constexpr int CaptionField = 0;
// Sub-item positions follow the caption at index 0; fields 2 and 4 are not read here.
constexpr int SizeField = 1;
constexpr int ModifiedField = 3;
constexpr int FolderField = 5;

QString folderOf(const QString &hostPath)
{
    const qsizetype slash = hostPath.lastIndexOf(u'/');
    // A path with no slash, or with only the leading one, gives "/". For example, "/a" gives "/"
    // and "/a/b" gives "/a".
    return slash <= 0 ? QStringLiteral("/") : hostPath.left(slash);
}

// The name with all that an older list may have lost of it disregarded: case, blanks
// at either end, trailing dots, and bytes that are not UTF-8 (written as "?").
QString looseName(QStringView name)
{
    QString loose = name.toString().toLower().trimmed();
    // trimmed() has already removed outer whitespace; this loop strips dots and blanks in any mix,
    // so "x. ." becomes "x".
    while (loose.endsWith(u'.') || loose.endsWith(u' '))
        loose.chop(1);
    for (QChar &c : loose) {
        if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF)
            c = u'?';
    }
    return loose;
}

} // namespace

SavedEntryResolver::SavedEntryResolver(const platform::DriveTable &drives)
    : m_resolver(drives), m_trash(platform::TrashFolders::forDrives(drives))
{
    // byCaption only looks at the matched entries of one folder.
    m_reader.setListSubFolders(false);
}

std::optional<kx::scan::FoundFile> SavedEntryResolver::resolve(const QStringList &fields)
{
    const QString dosFolder = fields.value(FolderField).trimmed();
    // A field that parses as an identity decides alone, even when it then finds nothing. A field
    // that fails to parse falls through to the caption lookup.
    if (fields.size() > IdentityField) {
        const QString identity = fields.at(IdentityField).trimmed();
        if (SavedFileIdentity::fromField(identity))
            return byIdentity(dosFolder, identity);
    }
    const QString caption = fields.value(CaptionField).trimmed();
    if (caption.isEmpty() || dosFolder.isEmpty())
        return std::nullopt;
    return byCaption(dosFolder, caption, fields.value(SizeField).trimmed(), fields.value(ModifiedField).trimmed());
}

std::optional<kx::scan::FoundFile> SavedEntryResolver::byIdentity(const QString &dosFolder,
                                                                  const QString &identityField)
{
    const std::optional<SavedFileIdentity> identity = SavedFileIdentity::fromField(identityField);
    // An identity without a stamp gives no entry, so its line is dropped.
    const std::optional<platform::FolderEntry> entry = identity ? identity->unchangedEntry() : std::nullopt;
    if (!entry)
        return std::nullopt;
    const QString hostFolder = folderOf(platform::decodeHostName(identity->hostPath()));
    if (inTrash(hostFolder))
        return std::nullopt;
    // The saved folder text could not hold bytes that are not UTF-8: made anew then.
    QString shownFolder = dosFolder;
    if (shownFolder.isEmpty() || platform::hasEscapedBytes(hostFolder))
        shownFolder = m_resolver.toDos(hostFolder).value_or(dosFolder);
    return kx::scan::FoundFile::fromEntry(shownFolder, hostFolder, *entry);
}

std::optional<kx::scan::FoundFile> SavedEntryResolver::byCaption(const QString &dosFolder, const QString &caption,
                                                                 const QString &sizeText,
                                                                 const QString &modifiedText)
{
    bool sizeValid = false;
    const qlonglong size = sizeText.toLongLong(&sizeValid);
    const std::optional<QString> hostFolder = m_resolver.toHostFolder(dosFolder);
    // A size that does not parse, a folder with no host mapping, or a folder in the trash drops
    // the line before any folder is read.
    if (!sizeValid || !hostFolder || inTrash(*hostFolder))
        return std::nullopt;

    const QString wanted = looseName(caption);
    // The matcher answers 0 for a name equal to the wanted one under looseName and -1 otherwise.
    const platform::NameMatcher matcher = [&wanted](QStringView name) { return looseName(name) == wanted ? 0 : -1; };
    platform::FolderListing listing;
    if (!m_reader.read(platform::FolderHandle::openRoot(*hostFolder), matcher, listing))
        return std::nullopt;
    const platform::FolderEntry *found = nullptr;
    for (const platform::FolderEntry &entry : listing.matches) {
        if (entry.isFolder())
            continue;
        // A second non-folder match means the caption cannot single out one file.
        if (found)
            return std::nullopt; // two files could have given the caption
        found = &entry;
    }
    if (!found || found->size != size)
        return std::nullopt;
    kx::scan::LocalMinutes minutes;
    bool secondsPast = false;
    const std::int64_t modified = minutes.fromUtc(found->modified, &secondsPast);
    // The minute is turned back into text the same way and compared as text, so any difference in
    // minute or in the seconds-past mark drops the line.
    if (kx::scan::LocalMinutes::text(modified, secondsPast) != modifiedText)
        return std::nullopt;
    return kx::scan::FoundFile::fromEntry(dosFolder, *hostFolder, *found);
}

bool SavedEntryResolver::inTrash(const QString &hostFolder)
{
    // Each host folder is checked against the trash folders once; repeated lines from one folder
    // reuse the cached answer.
    const auto known = m_trashFolders.constFind(hostFolder);
    if (known != m_trashFolders.constEnd())
        return *known;
    const bool inside = m_trash.holds(platform::encodeHostName(hostFolder));
    m_trashFolders.insert(hostFolder, inside);
    return inside;
}

} // namespace kx::duplicates
