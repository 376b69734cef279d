#pragma once
// The deep scan's test of a registry text: besides a bare path (as BrokenReferenceTest
// reads it), every path a command line, an icon or resource reference or a path with
// blanks names (PathsInText), after "%VAR%" in an expandable string is expanded with
// the prefix's environment. Each path is tested with the same existence rules.
//
// What counts: the text's first token (the program, the icon's file, the path itself)
// whatever it names; an argument only when it names a program, library, script or icon
// file (".exe", ".dll", ...): an argument naming a log or data file, or a folder, may
// well not exist yet while its program is installed. An unquoted path with blanks is
// not missing when one of its shorter readings up to a blank names an existing file,
// as Windows runs that file.

#include "EnvironmentStrings.h"

#include <QString>

#include <optional>

namespace kx::registry {

class BrokenReferenceTest;
struct NamedPath;

class DeepReferenceTest
{
public:
    DeepReferenceTest(BrokenReferenceTest &test, EnvironmentStrings environment);

    // The first path text names that is missing; nullopt when it names none.
    // expandable: text is an expandable string; view32: a 32-bit program's value
    // of a 64-bit prefix (Wow64View).
    std::optional<QString> missingPath(const QString &text, bool expandable, bool view32);

    // True when an argument with this path's extension counts.
    static bool isProgramFile(const QString &path);

private:
    bool isMissing(const NamedPath &named, const QString &path);

    BrokenReferenceTest &m_test;
    EnvironmentStrings m_environment;
};

} // namespace kx::registry
