/*
 * Decodes the name into code points, a surrogate pair as one, upper-cases each with
 * upcaseForNames, and records the last dot's index among the decoded characters.
 */
#include "FoldedName.h"

namespace kx {

FoldedName::FoldedName(QStringView name)
{
    const qsizetype length = name.size();
    m_chars.reserve(length);
    for (qsizetype i = 0; i < length; ++i) {
        char32_t c = name[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < length && name[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), name[++i].unicode());
        if (c == U'.')
            m_lastDot = m_chars.size();
        m_chars.append(upcaseForNames(c));
    }
}

} // namespace kx
