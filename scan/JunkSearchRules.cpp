/*
 * Combines the three ignore options into one attribute mask; with only ignoreHidden set, the mask
 * is FileAttribute::Hidden.
 */
#include "JunkSearchRules.h"

#include "FileAttributes.h"

namespace kx::scan {

quint32 JunkSearchRules::attributeMask(bool ignoreReadOnly, bool ignoreHidden, bool ignoreSystem)
{
    namespace fa = platform::FileAttribute;
    return (ignoreReadOnly ? fa::ReadOnly : 0) | (ignoreSystem ? fa::System : 0) | (ignoreHidden ? fa::Hidden : 0);
}

} // namespace kx::scan
