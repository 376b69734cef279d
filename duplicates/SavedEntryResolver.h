#pragma once
// Finds the file that a reloaded Saved.kdl line stands for, or tells that it is gone:
// an entry is offered again only when it reaches exactly the file that was saved,
// since Delete acts on it.
//
// A line with an identity field (SavedFileIdentity) names its file by its exact host
// path: the entry comes back when that file is still there with the same size,
// modification time, device and inode, and is dropped otherwise.
//
// A line without one (an older list) names its file by the lower-cased caption in the
// folder of its path field. The folder is looked up as any DOS path; in it, the file
// is taken only when it is the one entry whose name could have given that caption
// (case, leading and trailing blanks, trailing dots and the "?" that stood in for a
// byte that is not UTF-8 all disregarded), and when its size and modification minute
// are still those of the line. Anything less certain is dropped.
//
// Nothing inside a trash folder is ever offered.

#include "DosPathResolver.h"
#include "FolderReader.h"
#include "FoundFile.h"
#include "TrashFolders.h"

#include <QHash>
#include <QStringList>

#include <optional>

namespace kx::duplicates {

class SavedEntryResolver
{
public:
    explicit SavedEntryResolver(const platform::DriveTable &drives);

    // The file of a line's fields (the caption first, then the sub-items as
    // SavedDuplicateList::fieldsOf() gives them); nothing when it is dropped.
    std::optional<kx::scan::FoundFile> resolve(const QStringList &fields);

    // The field index of the identity, after the caption and the seven sub-items.
    static constexpr int IdentityField = 8;

private:
    std::optional<kx::scan::FoundFile> byIdentity(const QString &dosFolder, const QString &identityField);
    std::optional<kx::scan::FoundFile> byCaption(const QString &dosFolder, const QString &caption,
                                                 const QString &sizeText, const QString &modifiedText);
    bool inTrash(const QString &hostFolder);

    platform::DosPathResolver m_resolver;
    platform::TrashFolders m_trash;
    platform::FolderReader m_reader;
    QHash<QString, bool> m_trashFolders; // host folder -> inside a trash, looked up once
};

} // namespace kx::duplicates
