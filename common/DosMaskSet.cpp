/*
 * Builds three lookup structures over one vector of DosMask: the index of the first mask that
 * matches every name, a sorted and de-duplicated table from literal extension to the earliest
 * "*.ext" mask, and the remaining masks in list order. indexOfFirstMatch starts from the
 * every-name mask as its bound and lowers it by the extension lookup. It then tests the other
 * masks only while their index stays below that bound.
 */
#include "DosMaskSet.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace kx {

DosMaskSet::DosMaskSet(const QStringList &masks)
{
    m_masks.reserve(std::size_t(masks.size()));
    for (const QString &text : masks) {
        const DosMask &mask = m_masks.emplace_back(text);
        // The index is taken after the append, so it is this mask's position in list order.
        const qsizetype index = count() - 1;
        if (m_firstMatchingEveryName < 0 && mask.matchesEveryName())
            m_firstMatchingEveryName = index;
        if (mask.literalExtension())
            m_extensions.push_back(Extension{*mask.literalExtension(), index});
        else
            m_otherMasks.push_back(index);
    }
    // Stable, so of two equal extensions the earlier mask stays first and is kept.
    std::stable_sort(m_extensions.begin(), m_extensions.end(),
                     [](const Extension &a, const Extension &b) { return a.text < b.text; });
    // After the stable sort, unique keeps the first entry of each run of equal texts, which is the
    // lowest mask index. With "*.tmp" at 2 and "*.TMP" at 5, both fold alike and only index 2
    // stays.
    m_extensions.erase(std::unique(m_extensions.begin(), m_extensions.end(),
                                   [](const Extension &a, const Extension &b) { return a.text == b.text; }),
                       m_extensions.end());
}

QStringList DosMaskSet::texts() const
{
    QStringList result;
    result.reserve(count());
    for (const DosMask &mask : m_masks)
        result += mask.text();
    return result;
}

qsizetype DosMaskSet::indexOfFirstMatch(QStringView name) const
{
    constexpr qsizetype None = std::numeric_limits<qsizetype>::max();
    qsizetype best = m_firstMatchingEveryName >= 0 ? m_firstMatchingEveryName : None;
    // When mask 0 matches every name, the answer is 0 and the name is never folded. An empty set
    // falls through to -1.
    if (best > 0 && !m_masks.empty()) {
        const FoldedName folded(name);
        best = std::min(best, firstExtensionMatch(folded));
        for (const qsizetype index : m_otherMasks) {
            // A mask at or after best cannot be the first match, so the scan stops there. Because
            // m_otherMasks is in list order, the first hit found is the lowest index among them.
            if (index >= best)
                break;
            if (m_masks[std::size_t(index)].matches(folded)) {
                best = index;
                break;
            }
        }
    }
    return best == None ? -1 : best;
}

// The first "*.ext" mask whose extension is the name's, or the largest qsizetype.
qsizetype DosMaskSet::firstExtensionMatch(const FoldedName &name) const
{
    constexpr qsizetype None = std::numeric_limits<qsizetype>::max();
    if (m_extensions.empty() || !name.hasDot())
        return None;
    // The extension is the text after the last dot: "A.TAR.GZ" gives "GZ". A name ending in a dot
    // gives an empty view, which no stored extension equals, since each holds at least one
    // character.
    const std::u32string_view extension(name.data() + name.lastDot() + 1,
                                        std::size_t(name.size() - name.lastDot() - 1));
    const auto found = std::lower_bound(m_extensions.begin(), m_extensions.end(), extension,
                                        [](const Extension &e, std::u32string_view value) {
                                            // This compares by code point, as the sort at
                                            // construction did, which is what lower_bound
                                            // requires.
                                            return std::u32string_view(e.text) < value;
                                        });
    return (found != m_extensions.end() && found->text == extension) ? found->firstMask : None;
}

} // namespace kx
