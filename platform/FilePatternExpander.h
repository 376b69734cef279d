#pragma once
// Lists what a file pattern of the command line names: a DOS path or a host path
// ("/...", "./...", "../...") whose last part may hold wildcards. A DOS path without a
// drive letter or leading "\" ("*.log", "logs\*.tmp") starts in the current folder
// (and names nothing when no drive holds that folder).
// Entries of every attribute are listed except folders and symlinks to folders, so a
// folder never reaches a delete list. A host path without wildcards names exactly the
// file of that spelling, never its case twin.

#include "DosMaskMatcher.h"
#include "DosPathResolver.h"
#include "FilePatternMatches.h"
#include "NameMatcher.h"

namespace kx::platform {

class FilePatternExpander
{
public:
    // compiler turns the file pattern's last part into a matcher (the program's DOS
    // wildcard rules by default); DOS paths without a drive letter are on defaultDrive.
    explicit FilePatternExpander(const DriveTable &drives, const MaskCompiler &compiler = dosMaskCompiler(),
                              QChar defaultDrive = QLatin1Char('C'));

    FilePatternMatches expand(const QString &fileSpec) const;

    // A DOS name without wildcards names the file of its exact spelling first (see above).
    void setExactNamesFirst(bool exactFirst) { m_exactNamesFirst = exactFirst; }

    // True when fileSpec is written as a host path.
    static bool isHostSpec(const QString &fileSpec);
    // True when fileSpec is a DOS path relative to the current folder: no drive
    // letter, no leading "\", not a host path.
    static bool isRelativeDosSpec(const QString &fileSpec);

private:
    static void keepExactName(FilePatternMatches &matches, const QString &dosName);

    DosPathResolver m_resolver;
    MaskCompiler m_compiler;
    QChar m_defaultDrive;
    bool m_exactNamesFirst = false;
};

} // namespace kx::platform
