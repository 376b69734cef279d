#pragma once
// How an enumeration asks which mask a name matches, without knowing the mask rules.
//
// A matcher takes the decoded name of an entry (a view that is valid only during the
// call) and returns the index of the first mask it matches, or -1. An empty matcher
// matches nothing. A compiler turns a list of mask texts into a matcher; the DOS
// wildcard rules live with whoever supplies it.

#include <QStringList>
#include <QStringView>

#include <functional>

namespace kx::platform {

using NameMatcher = std::function<int(QStringView name)>;
using MaskCompiler = std::function<NameMatcher(const QStringList &masks)>;

// A matcher that takes every name as matching mask 0.
inline NameMatcher matchEveryName()
{
    return [](QStringView) { return 0; };
}

} // namespace kx::platform
