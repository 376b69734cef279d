#pragma once
// Lists what a file file pattern of the command line names: a DOS path or a host path
// ("/...", "./...", "../...") whose last part may hold wildcards. Entries of every
// attribute are listed except folders, so a folder never reaches a delete list.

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

    // True when fileSpec is written as a host path.
    static bool isHostSpec(const QString &fileSpec);

private:
    DosPathResolver m_resolver;
    MaskCompiler m_compiler;
    QChar m_defaultDrive;
};

} // namespace kx::platform
