#pragma once
// An ordered list of DOS wildcard masks (see DosMask) that tells, for a file name, the
// first mask in list order that matches it. A folder read once can so be listed as if
// it had been searched once per mask: for each mask in order, the entries it claims.
// Each name is decoded and case-folded once, however many masks it is tried against;
// the "*.ext" masks, most of any junk list, cost one lookup of the name's extension.

#include "DosMask.h"

#include <QStringList>

#include <string>
#include <vector>

namespace kx {

class DosMaskSet
{
public:
    DosMaskSet() = default;
    explicit DosMaskSet(const QStringList &masks);

    qsizetype count() const { return qsizetype(m_masks.size()); }
    bool isEmpty() const { return m_masks.empty(); }
    const DosMask &at(qsizetype index) const { return m_masks[std::size_t(index)]; }
    QStringList texts() const;

    // The index of the first mask, in list order, that matches name; -1 when none does.
    qsizetype indexOfFirstMatch(QStringView name) const;
    // True when some mask matches name.
    bool matchesAny(QStringView name) const { return indexOfFirstMatch(name) >= 0; }

private:
    struct Extension
    {
        std::u32string text; // folded
        qsizetype firstMask = 0;
    };

    qsizetype firstExtensionMatch(const FoldedName &name) const;

    std::vector<DosMask> m_masks;
    std::vector<Extension> m_extensions; // sorted by text, one entry per extension
    std::vector<qsizetype> m_otherMasks; // the masks not in m_extensions, in list order
    qsizetype m_firstMatchingEveryName = -1; // masks after it are never the first match
};

} // namespace kx
