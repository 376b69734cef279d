/*
 * Lists one open folder into a FolderListing by calling getdents64 on the folder's own descriptor.
 * Each name is decoded only as far as the NameMatcher needs, and only entries that matched or may
 * be sub-folders are stat'ed. One reader keeps state for a whole walk: a 64 KiB record buffer,
 * scratch storage for decoded names, the attribute rules, the trash folders and two detail sets,
 * one for matched entries and one for sub-folders that did not match.
 */
#include "FolderReader.h"

#include "DriveTable.h"
#include "EntryStat.h"
#include "HostNames.h"

#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::platform {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
// The first stat only decides whether an entry is kept; full details are added later, and only for
// kept entries.
constexpr EntryDetails kNoDetails{false, false, false};

bool isDotOrDotDot(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

} // namespace

FolderReader::FolderReader(const AttributeRules &rules)
    : m_rules(rules), m_trash(TrashFolders::forDrives(DriveTable())), m_buffer(kBufferSize)
{
    setDetails(EntryDetails());
}

void FolderReader::setDetails(const EntryDetails &details)
{
    m_details = details;
    m_folderDetails = details;
    // Sub-folders listed only so they can be entered take the same details, except that their
    // stored attributes follow storedAttributesOfFolders.
    m_folderDetails.storedAttributes = details.storedAttributesOfFolders;
}

QStringView FolderReader::decodeForMatching(const char *name, std::size_t length)
{
    // Most names are ASCII: widen them in place without touching the heap.
    m_nameUnits.resize(qsizetype(length));
    for (std::size_t i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte >= 0x80) {
            // At the first byte at or above 0x80, the whole name is decoded through
            // decodeHostName. The returned view points into m_decodedName or m_nameUnits, so it
            // stays valid only until the next call.
            m_decodedName = decodeHostName(name, qsizetype(length));
            return m_decodedName;
        }
        m_nameUnits[qsizetype(i)] = char16_t(byte);
    }
    return QStringView(m_nameUnits.constData(), qsizetype(length));
}

bool FolderReader::read(const FolderHandle &folder, const NameMatcher &matcher, FolderListing &listing)
{
    listing.clear();
    if (!folder.isOpen())
        return false;
    const int fd = folder.fd();
    // The descriptor may have been read before; seeking to 0 restarts the listing at its first
    // entry.
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return false;

    // getdents64 is what readdir() runs on; calling it on the folder's own descriptor
    // spares a dup() and fdopendir() per folder and reuses one buffer for the walk.
    for (;;) {
        const ssize_t filled = ::getdents64(fd, m_buffer.data(), m_buffer.size());
        if (filled == 0)
            return true;
        if (filled < 0)
            return false;
        for (ssize_t offset = 0; offset < filled;) {
            const auto *record = reinterpret_cast<const struct dirent64 *>(m_buffer.data() + offset);
            // Records vary in length. d_reclen is added before any continue, so a skipped entry
            // still moves on to the next record.
            offset += record->d_reclen;
            const char *name = record->d_name;
            if (isDotOrDotDot(name))
                continue;
            const std::size_t length = std::strlen(name);
            const int maskIndex = matcher ? matcher(decodeForMatching(name, length)) : -1;
            const bool mayBeFolder = m_listSubFolders
                && (record->d_type == DT_DIR || record->d_type == DT_UNKNOWN);
            if (maskIndex < 0 && !mayBeFolder)
                continue;

            FolderEntry entry;
            EntryMount mount;
            if (!statEntryAt(fd, name, m_rules, kNoDetails, entry, &mount))
                continue; // gone since it was listed
            entry.rawName = QByteArray(name, qsizetype(length));
            const bool subFolder = m_listSubFolders && entry.isFolder()
                && folder.onWalkFileSystem(entry.device, mount.hasMountId, mount.mountId)
                && !m_trash.isTrashFolder(folder, entry);
            if (!subFolder && maskIndex < 0)
                continue;
            addEntryDetails(fd, name, maskIndex >= 0 ? m_details : m_folderDetails, entry);
            entry.maskIndex = maskIndex;
            // An entry that is both a sub-folder and a match is copied into subFolders before it
            // is moved into matches.
            if (subFolder)
                listing.subFolders.push_back(entry);
            if (maskIndex >= 0)
                listing.matches.push_back(std::move(entry));
        }
    }
}

} // namespace kx::platform
