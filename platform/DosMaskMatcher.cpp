/*
 * Wraps a DOS mask set in a NameMatcher callable; the mask-list overload and the compiler both
 * build the set and go through the set overload.
 */
#include "DosMaskMatcher.h"

#include "DosMaskSet.h"

#include <memory>

namespace kx::platform {

NameMatcher dosMaskMatcher(const kx::DosMaskSet &masks)
{
    // The masks are copied once into shared ownership, so every copy of the returned matcher uses
    // the same set.
    auto shared = std::make_shared<const kx::DosMaskSet>(masks);
    return [shared](QStringView name) { return int(shared->indexOfFirstMatch(name)); };
}

NameMatcher dosMaskMatcher(const QStringList &masks)
{
    return dosMaskMatcher(kx::DosMaskSet(masks));
}

MaskCompiler dosMaskCompiler()
{
    return [](const QStringList &masks) { return dosMaskMatcher(masks); };
}

} // namespace kx::platform
