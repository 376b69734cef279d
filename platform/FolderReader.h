#pragma once
// Reads one open folder in one pass: every name is matched in memory, and only the
// entries that matched or that may be sub-folders are stat'ed (the file system's entry
// type spares the others). Reuse one reader for a whole walk: its buffers are kept.
// Trash folders are never listed as sub-folders (see TrashFolders).

#include "EntryDetails.h"
#include "FileAttributes.h"
#include "FolderHandle.h"
#include "FolderListing.h"
#include "NameMatcher.h"
#include "TrashFolders.h"

#include <QVarLengthArray>

#include <vector>

namespace kx::platform {

class FolderReader
{
public:
    explicit FolderReader(const AttributeRules &rules = AttributeRules::current());

    void setDetails(const EntryDetails &details);
    // When false, sub-folders are neither stat'ed nor listed (one-folder look-ups).
    void setListSubFolders(bool list) { m_listSubFolders = list; }
    // The trash folders to pass over; the home trash and the tops of file systems
    // until set. A scan sets them afresh when it starts.
    void setTrashFolders(const TrashFolders &trash) { m_trash = trash; }
    const TrashFolders &trashFolders() const { return m_trash; }

    // Fills listing (after clearing it) from the folder. True when the whole folder
    // was read; on false the listing holds what was read before the failure.
    bool read(const FolderHandle &folder, const NameMatcher &matcher, FolderListing &listing);

private:
    QStringView decodeForMatching(const char *name, std::size_t length);

    AttributeRules m_rules;
    EntryDetails m_details;
    EntryDetails m_folderDetails; // for sub-folders that did not match
    bool m_listSubFolders = true;
    TrashFolders m_trash;
    std::vector<char> m_buffer;
    QVarLengthArray<char16_t, 256> m_nameUnits;
    QString m_decodedName;
};

} // namespace kx::platform
