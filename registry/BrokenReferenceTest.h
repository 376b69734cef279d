#pragma once
// Decides whether a registry text names a file or folder that no longer exists on a
// fixed drive: "C:\dir" or "C:\dir\file.ext", without blanks, commas or semicolons,
// on drives C to Z. The cheap text rules come first; the file system is asked only
// for texts that pass them, and only a clear "missing" makes a reference broken. A
// missing file inside a trash folder is no broken reference: it is the trash's.

#include "DosPathResolver.h"
#include "RegistryPathProbe.h"
#include "TrashFolders.h"

#include <QHash>
#include <QString>

namespace kx::registry {

class BrokenReferenceTest
{
public:
    explicit BrokenReferenceTest(kx::platform::RegistryPathProbe probe);

    // True when text is a path on a fixed drive whose folder, or whose file in an
    // existing folder, is missing.
    bool IsBrokenReference(const QString &text);

    // True when text looks like a path worth testing (rules 1 to 4: three characters
    // or more, a drive letter C to Z, ":\", no blank, comma or semicolon).
    static bool looksLikePath(const QString &text);

    // The existence rules alone, for a path "X:\..." that may hold blanks and commas:
    // true when its drive is a fixed one from C to Z and the folder, or the file with
    // an extension in an existing folder, is missing, outside any trash folder.
    bool isMissingPath(const QString &dosPath);
    // True when dosPath names an existing file (not a folder).
    bool isExistingFile(const QString &dosPath);
    // How many folders were looked up to tell whether they lie in a trash folder.
    int trashFolderLookups() const { return int(m_trashByFolder.size()); }

private:
    // True when the deepest existing folder of dosPath is a trash folder or lies in one.
    // Decided once per folder of a scan: many missing names in one big folder would
    // otherwise have that folder read for each of them.
    bool isInTrash(const QString &dosPath);
    bool folderIsInTrash(const QString &dosFolder) const;

    kx::platform::RegistryPathProbe m_probe;
    kx::platform::DosPathResolver m_resolver;
    kx::platform::TrashFolders m_trash;
    QHash<QString, bool> m_trashByFolder; // upper-cased DOS folder -> in a trash folder
};

} // namespace kx::registry
