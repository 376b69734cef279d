#pragma once
// One compiled DOS wildcard pattern over case-folded code points, as DosMask uses it.
// "*" matches any run of characters, also an empty one; "?" matches one character, or
// none where the name ends or where its last dot (the one before the extension)
// follows. The literal text before the first and after the last wildcard is checked
// first, so "*.tmp", "backup*.wbk" and literal names cost a few comparisons; what lies
// between must contain the literal runs of the mask in order ("*.?~?" needs a "~" after
// a "."), and only a name that passes this runs through a small state machine.

#include "FoldedName.h"

#include <string>
#include <vector>

namespace kx {

class MaskPattern
{
public:
    static constexpr char32_t AnyRun = 0xFFFFFFFF; // "*"
    static constexpr char32_t OneOrNone = 0xFFFFFFFE; // "?"

    // tokens: folded code points, with AnyRun and OneOrNone for the wildcards.
    explicit MaskPattern(const std::u32string &tokens);

    // True when the pattern matches the whole name.
    bool matches(const FoldedName &name) const;
    // True for "*" (after merging repeated stars).
    bool matchesEveryName() const;

private:
    bool literalsMatch(const FoldedName &name) const;
    bool runsOccurInOrder(const FoldedName &name, qsizetype from, qsizetype to) const;
    bool middleMatches(const FoldedName &name, qsizetype from, qsizetype to) const;

    std::u32string m_prefix; // literal text before the first wildcard
    std::u32string m_suffix; // literal text after the last wildcard
    std::u32string m_middle; // from the first to the last wildcard; empty without one
    std::vector<std::u32string> m_middleRuns; // the literal runs inside m_middle, in order
};

} // namespace kx
