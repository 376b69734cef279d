/*
 * Compiles a DOS mask text into MaskPattern tokens and precomputes three shortcuts. These are a
 * second pattern for dotless names when the mask ends in ".*" or ".", a flag for masks that match
 * every name, and the literal extension of "*.ext" masks. matches tries the flag first, then the
 * main pattern, then the dotless pattern.
 */
#include "DosMask.h"

#include <algorithm>

namespace kx {

namespace {

std::u32string tokensOf(const QString &mask)
{
    // The mask is folded like the names it is matched against, so literal tokens compare to name
    // characters by plain equality.
    const FoldedName folded(mask);
    std::u32string tokens;
    tokens.reserve(folded.size());
    for (qsizetype i = 0; i < folded.size(); ++i) {
        const char32_t c = folded.at(i);
        if (c == U'*') {
            // Repeated stars merge into one AnyRun, so "**.*" gives the same tokens as "*.*",
            // which tokensMatchEveryName then recognizes.
            if (tokens.empty() || tokens.back() != MaskPattern::AnyRun)
                tokens += MaskPattern::AnyRun;
        } else if (c == U'?') {
            tokens += MaskPattern::OneOrNone;
        } else {
            tokens += c;
        }
    }
    return tokens;
}

// The tokens that a name without a dot must match, when the mask ends in ".*" or ".".
std::optional<std::u32string> dotlessTokensOf(const std::u32string &tokens)
{
    const std::size_t n = tokens.size();
    // Example: "~*.*" gives the tokens ~, AnyRun, '.', AnyRun. Its dotless pattern is ~, AnyRun,
    // which matches "~lock".
    if (n >= 2 && tokens[n - 2] == U'.' && tokens[n - 1] == MaskPattern::AnyRun)
        return tokens.substr(0, n - 2);
    if (n >= 1 && tokens[n - 1] == U'.')
        return tokens.substr(0, n - 1);
    return std::nullopt;
}

bool tokensMatchEveryName(const std::u32string &tokens)
{
    constexpr char32_t Star = MaskPattern::AnyRun;
    return tokens == std::u32string{Star} || tokens == std::u32string{Star, U'.', Star};
}

std::optional<std::u32string> literalExtensionOf(const std::u32string &tokens)
{
    // At least one extension character is needed, so "*." yields no literal extension.
    if (tokens.size() < 3 || tokens[0] != MaskPattern::AnyRun || tokens[1] != U'.')
        return std::nullopt;
    const std::u32string extension = tokens.substr(2);
    const bool literal = std::none_of(extension.begin(), extension.end(), [](char32_t c) {
        return c == U'.' || c == MaskPattern::AnyRun || c == MaskPattern::OneOrNone;
    });
    return literal ? std::optional(extension) : std::nullopt;
}

} // namespace

DosMask::DosMask(const QString &mask)
    : DosMask(mask, tokensOf(mask))
{
}

DosMask::DosMask(const QString &mask, const std::u32string &tokens)
    : m_text(mask)
    , m_pattern(tokens)
{
    if (const auto dotless = dotlessTokensOf(tokens))
        m_dotlessPattern.emplace(*dotless);
    m_matchesEveryName = tokensMatchEveryName(tokens);
    m_literalExtension = literalExtensionOf(tokens);
}

bool DosMask::matches(QStringView name) const
{
    return matches(FoldedName(name));
}

bool DosMask::matches(const FoldedName &name) const
{
    if (m_matchesEveryName)
        return true;
    if (m_pattern.matches(name))
        return true;
    // The dotless pattern applies only to names with no dot at all; a name with a dot must match
    // the full mask.
    return m_dotlessPattern && !name.hasDot() && m_dotlessPattern->matches(name);
}

} // namespace kx
