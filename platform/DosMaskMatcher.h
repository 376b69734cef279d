#pragma once
// Name matchers over the program's DOS wildcard masks (kx::DosMaskSet).

#include "NameMatcher.h"

namespace kx {
class DosMaskSet;
}

namespace kx::platform {

// Matches a name against masks in order: the index of the first that matches.
NameMatcher dosMaskMatcher(const QStringList &masks);
NameMatcher dosMaskMatcher(const kx::DosMaskSet &masks);

// Compiles mask lists into dosMaskMatcher()s.
MaskCompiler dosMaskCompiler();

} // namespace kx::platform
