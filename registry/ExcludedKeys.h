#pragma once
// The keys whose values the registry scan never lists, in either mode, nor walks:
// Wine's own settings (Software\Wine of the machine, of the user and of the default
// user, also in the 32-bit view) and this program's own key. Their paths are Wine's
// and ours to keep, not leftovers of a removed program.

#include "RegistryTypes.h"

#include <QString>

namespace kx::registry {

class ExcludedKeys
{
public:
    // True when the key at path (below root, without a leading backslash) is one of
    // them or lies below one.
    static bool contains(kx::platform::RegistryRoot root, const QString &path);
};

} // namespace kx::registry
