#pragma once
// One DOS wildcard mask, compiled once and matched against many file names.
//
// Rules: case-insensitive (see upcaseForNames); "*" matches any run of characters,
// dots included, also an empty one; "?" matches one character other than a dot, or
// none where the name ends or a dot follows, as the Windows directory search does, so
// "ab?.txt" matches "ab.txt" and "*.bk?" matches "x.bk". Every other character matches
// itself only; a lone surrogate (an undecodable byte of a host name) is an ordinary
// character that only "?" and "*" match.
// Names without any dot: a mask ending in ".*" also matches them when the mask without
// its ".*" does ("~*.*" matches "~lock", "*.*" every name), and likewise a mask ending
// in "." when the mask without that dot does ("*." lists the names without extension,
// as it did on DOS). An empty mask matches nothing.

#include "FoldedName.h"
#include "MaskPattern.h"

#include <QString>

#include <optional>

namespace kx {

class DosMask
{
public:
    explicit DosMask(const QString &mask);

    const QString &text() const { return m_text; }

    // True when the mask matches the whole name.
    bool matches(QStringView name) const;
    bool matches(const FoldedName &name) const;
    // True when the mask matches whatever name is given ("*", "*.*").
    bool matchesEveryName() const { return m_matchesEveryName; }
    // For a mask "*.ext" (ext without dots or wildcards): ext, folded. Such a mask
    // matches exactly the names whose last dot is followed by ext.
    const std::optional<std::u32string> &literalExtension() const { return m_literalExtension; }

private:
    DosMask(const QString &mask, const std::u32string &tokens);

    QString m_text;
    MaskPattern m_pattern;
    std::optional<MaskPattern> m_dotlessPattern; // used for names without a dot
    std::optional<std::u32string> m_literalExtension;
    bool m_matchesEveryName = false;
};

} // namespace kx
