#pragma once
// A file name prepared for wildcard matching: decoded into code points (a surrogate
// pair is one character, a lone surrogate from an undecodable byte is one character of
// its own) and upper-cased code point by code point, with the position of its
// last dot. Names of up to 256 characters need no allocation.

#include <QStringView>
#include <QVarLengthArray>

namespace kx {

// Simple case folding of one code point, with a quick path for ASCII (sort orders).
inline char32_t foldCase(char32_t c)
{
    if (c < 0x80)
        return (c >= U'A' && c <= U'Z') ? c + 0x20 : c;
    return QChar::toCaseFolded(c);
}

// The form in which two file names compare without regard to case: the simple upper
// case of each code point, as Windows file systems compare names ("a" equals "A", "ä"
// equals "Ä"). A character outside ASCII never equals an ASCII letter, so the Kelvin
// sign, the dotless i and the long s do not match masks written with k, i or s.
inline char32_t upcaseForNames(char32_t c)
{
    if (c < 0x80)
        return (c >= U'a' && c <= U'z') ? c - 0x20 : c;
    const char32_t upper = QChar::toUpper(c);
    return upper < 0x80 ? c : upper;
}

class FoldedName
{
public:
    explicit FoldedName(QStringView name);

    qsizetype size() const { return m_chars.size(); }
    char32_t at(qsizetype i) const { return m_chars[i]; }
    const char32_t *data() const { return m_chars.constData(); }
    // Position of the last dot, or -1 when the name has none.
    qsizetype lastDot() const { return m_lastDot; }
    bool hasDot() const { return m_lastDot >= 0; }

private:
    QVarLengthArray<char32_t, 256> m_chars;
    qsizetype m_lastDot = -1;
};

} // namespace kx
