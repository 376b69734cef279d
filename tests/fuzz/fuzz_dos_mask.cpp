// libFuzzer entry for DOS wildcard masks as they are compiled from text: the first line
// of the input is a mask list as the settings store it or a user types it (comma text),
// every further line a file name (bytes, as a folder holds them). The first mask that
// matches a name, as the compiled set finds it, is the first that a plain backtracking
// matcher of the wildcard rules matches, in typed order and in stored (sorted) order.

#include "CommaText.h"
#include "DosMask.h"
#include "DosMaskSet.h"
#include "FoldedName.h"
#include "HostNames.h"
#include "SortedStringList.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr qsizetype MostMasks = 16;
constexpr qsizetype MostNames = 16;
// The plain matcher takes time in the product of the lengths.
constexpr qsizetype LongestText = 64;

constexpr char32_t Star = 0x110000;
constexpr char32_t Question = 0x110001;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

std::u32string tokensOf(const QString &mask)
{
    const kx::FoldedName folded(mask);
    std::u32string tokens;
    for (qsizetype i = 0; i < folded.size(); ++i) {
        const char32_t c = folded.at(i) == U'*' ? Star : folded.at(i) == U'?' ? Question : folded.at(i);
        if (c != Star || tokens.empty() || tokens.back() != Star)
            tokens += c;
    }
    return tokens;
}

// "*" any run, dots too; "?" one character other than a dot, or none at the end of
// the name or before a dot; anything else itself.
bool patternMatches(const std::u32string &tokens, const kx::FoldedName &name)
{
    const std::size_t t = tokens.size();
    const std::size_t n = std::size_t(name.size());
    // matches[i][j]: tokens from i match the name from j.
    std::vector<std::vector<char>> matches(t + 1, std::vector<char>(n + 1, 0));
    matches[t][n] = 1;
    for (std::size_t i = t; i-- > 0;) {
        for (std::size_t j = n + 1; j-- > 0;) {
            const bool more = j < n;
            const char32_t c = more ? name.at(qsizetype(j)) : 0;
            bool result = false;
            if (tokens[i] == Star)
                result = matches[i + 1][j] || (more && matches[i][j + 1]);
            else if (tokens[i] == Question)
                result = (more && c != U'.' && matches[i + 1][j + 1]) || ((!more || c == U'.') && matches[i + 1][j]);
            else
                result = more && c == tokens[i] && matches[i + 1][j + 1];
            matches[i][j] = result;
        }
    }
    return matches[0][0];
}

// A name without a dot also matches a mask ending in ".*" or "." when the mask
// without that ending matches it. An empty mask matches nothing.
bool maskMatches(const QString &mask, const kx::FoldedName &name)
{
    const std::u32string tokens = tokensOf(mask);
    if (tokens.empty())
        return false;
    if (patternMatches(tokens, name))
        return true;
    if (name.hasDot())
        return false;
    const std::size_t t = tokens.size();
    if (t >= 2 && tokens[t - 2] == U'.' && tokens[t - 1] == Star)
        return patternMatches(tokens.substr(0, t - 2), name);
    if (tokens[t - 1] == U'.')
        return patternMatches(tokens.substr(0, t - 1), name);
    return false;
}

void checkSet(const QStringList &masks, const QStringList &names)
{
    const kx::DosMaskSet set(masks);
    for (const QString &name : names) {
        const kx::FoldedName folded(name);
        qsizetype expected = -1;
        for (qsizetype i = 0; i < masks.size() && expected < 0; ++i) {
            if (maskMatches(masks.at(i), folded))
                expected = i;
        }
        check(set.indexOfFirstMatch(name) == expected);
        for (qsizetype i = 0; i < masks.size(); ++i)
            check(kx::DosMask(masks.at(i)).matches(name) == maskMatches(masks.at(i), folded));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype newline = input.indexOf('\n');
    const QString maskText = QString::fromUtf8(newline < 0 ? input : input.left(newline));
    QStringList names;
    if (newline >= 0) {
        for (const QByteArray &line : input.mid(newline + 1).split('\n')) {
            if (!line.isEmpty() && names.size() < MostNames)
                names << kx::platform::decodeHostName(line.left(LongestText));
        }
    }
    const auto shortened = [](QStringList masks) {
        masks = masks.mid(0, MostMasks);
        for (QString &mask : masks)
            mask.truncate(LongestText);
        return masks;
    };
    checkSet(shortened(kx::readCommaText(maskText)), names);
    kx::SortedStringList stored;
    stored.fromCommaText(maskText);
    checkSet(shortened(stored.toStringList()), names);
    return 0;
}
