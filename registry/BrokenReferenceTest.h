#pragma once
// Decides whether a registry text names a file or folder that no longer exists on a
// fixed drive: "C:\dir" or "C:\dir\file.ext", without blanks, commas or semicolons,
// on drives C to Z. The cheap text rules come first; the file system is asked only
// for texts that pass them, and only a clear "missing" makes a reference broken.

#include "RegistryPathProbe.h"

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

private:
    kx::platform::RegistryPathProbe m_probe;
};

} // namespace kx::registry
