#include "MaskPattern.h"

#include <QVarLengthArray>

#include <algorithm>

namespace kx {

namespace {

bool isWildcard(char32_t token)
{
    return token == MaskPattern::AnyRun || token == MaskPattern::OneOrNone;
}

bool equalAt(const FoldedName &name, qsizetype from, const std::u32string &literal)
{
    return std::equal(literal.begin(), literal.end(), name.data() + from);
}

// The set of pattern positions the matcher may stand at: one bit per position.
class StateSet
{
public:
    explicit StateSet(qsizetype states)
        : m_words((states + 63) / 64, 0)
    {
    }
    bool test(qsizetype i) const { return m_words[i / 64] & (quint64(1) << (i % 64)); }
    void set(qsizetype i) { m_words[i / 64] |= quint64(1) << (i % 64); }
    void reset() { std::fill(m_words.begin(), m_words.end(), 0); }
    bool isEmpty() const
    {
        return std::all_of(m_words.begin(), m_words.end(), [](quint64 w) { return w == 0; });
    }

private:
    QVarLengthArray<quint64, 2> m_words;
};

} // namespace

MaskPattern::MaskPattern(const std::u32string &tokens)
{
    const auto first = std::find_if(tokens.begin(), tokens.end(), isWildcard);
    if (first == tokens.end()) {
        m_prefix = tokens;
        return;
    }
    const auto last = std::find_if(tokens.rbegin(), tokens.rend(), isWildcard).base();
    m_prefix.assign(tokens.begin(), first);
    m_middle.assign(first, last);
    m_suffix.assign(last, tokens.end());

    std::u32string run;
    for (const char32_t token : m_middle) {
        if (!isWildcard(token)) {
            run += token;
        } else if (!run.empty()) {
            m_middleRuns.push_back(run);
            run.clear();
        }
    }
}

bool MaskPattern::matchesEveryName() const
{
    return m_prefix.empty() && m_suffix.empty() && m_middle.size() == 1 && m_middle[0] == AnyRun;
}

bool MaskPattern::matches(const FoldedName &name) const
{
    if (!literalsMatch(name))
        return false;
    if (m_middle.empty())
        return name.size() == qsizetype(m_prefix.size());
    if (m_middle.size() == 1 && m_middle[0] == AnyRun)
        return true;
    const qsizetype from = qsizetype(m_prefix.size());
    const qsizetype to = name.size() - qsizetype(m_suffix.size());
    return runsOccurInOrder(name, from, to) && middleMatches(name, from, to);
}

// A quick test that every match must pass: each literal run of the middle consumes
// characters of its own, after those of the run before it.
bool MaskPattern::runsOccurInOrder(const FoldedName &name, qsizetype from, qsizetype to) const
{
    const char32_t *position = name.data() + from;
    const char32_t *end = name.data() + to;
    for (const std::u32string &run : m_middleRuns) {
        position = std::search(position, end, run.begin(), run.end());
        if (position == end)
            return false;
        position += run.size();
    }
    return true;
}

bool MaskPattern::literalsMatch(const FoldedName &name) const
{
    const qsizetype prefixLength = qsizetype(m_prefix.size());
    const qsizetype suffixLength = qsizetype(m_suffix.size());
    if (name.size() < prefixLength + suffixLength)
        return false;
    return equalAt(name, name.size() - suffixLength, m_suffix) && equalAt(name, 0, m_prefix);
}

// Runs the middle tokens over name[from, to); positions are those of the whole name,
// since where "?" may match nothing depends on the name's end.
bool MaskPattern::middleMatches(const FoldedName &name, qsizetype from, qsizetype to) const
{
    const qsizetype tokenCount = qsizetype(m_middle.size());
    StateSet first(tokenCount + 1);
    StateSet second(tokenCount + 1);
    StateSet *current = &first;
    StateSet *next = &second;

    // Adds the positions reachable without consuming a character at name position i.
    const auto close = [&](StateSet &states, qsizetype i) {
        // As in the Windows directory search, "?" never consumes a dot: at a dot or at
        // the end of the name it matches nothing instead.
        const bool questionMayBeEmpty = i == name.size() || name.at(i) == U'.';
        for (qsizetype t = 0; t < tokenCount; ++t) {
            if (!states.test(t))
                continue;
            const char32_t token = m_middle[t];
            if (token == AnyRun || (token == OneOrNone && questionMayBeEmpty))
                states.set(t + 1);
        }
    };

    current->set(0);
    close(*current, from);
    for (qsizetype i = from; i < to; ++i) {
        const char32_t c = name.at(i);
        next->reset();
        for (qsizetype t = 0; t < tokenCount; ++t) {
            if (!current->test(t))
                continue;
            const char32_t token = m_middle[t];
            if (token == AnyRun)
                next->set(t);
            else if ((token == OneOrNone && c != U'.') || token == c)
                next->set(t + 1);
        }
        if (next->isEmpty())
            return false;
        close(*next, i + 1);
        std::swap(current, next);
    }
    return current->test(tokenCount);
}

} // namespace kx
