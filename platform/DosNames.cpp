/*
 * Maps the eight characters that DOS names cannot hold into the range starting at U+F000 by adding
 * that base, and maps them back by subtracting it, leaving every other character unchanged.
 */
#include "DosNames.h"

#include <algorithm>

namespace kx::platform {

namespace {

constexpr char16_t kPrivateBase = 0xF000;

bool isInvalidInDosName(char16_t c)
{
    switch (c) {
    case u'\\': case u':': case u'*': case u'?': case u'"': case u'<': case u'>': case u'|':
        return true;
    default:
        return false;
    }
}

bool isMappedCharacter(char16_t c)
{
    // Only exact images of the eight characters map back: U+F03A (':' is 0x3A) becomes ':', while
    // U+F041 stays as it is because 'A' is valid, and U+F000 itself never changes.
    return c > kPrivateBase && c < kPrivateBase + 0x80 && isInvalidInDosName(char16_t(c - kPrivateBase));
}

// name with every character that `needs` picks replaced by `map` of it; shares the
// text when nothing changes.
template <typename Needs, typename Map>
QString replaced(const QString &name, Needs needs, Map map)
{
    const auto needsChange = [&](QChar c) { return needs(c.unicode()); };
    // The scan comes first so that a name needing no change is returned as the same string instead
    // of a modified copy.
    if (std::none_of(name.cbegin(), name.cend(), needsChange))
        return name;
    QString result = name;
    for (QChar &c : result) {
        if (needs(c.unicode()))
            c = QChar(map(c.unicode()));
    }
    return result;
}

} // namespace

QString dosNameFromHost(const QString &hostName)
{
    return replaced(hostName, isInvalidInDosName, [](char16_t c) { return char16_t(kPrivateBase + c); });
}

QString hostNameFromDos(const QString &dosName)
{
    return replaced(dosName, isMappedCharacter, [](char16_t c) { return char16_t(c - kPrivateBase); });
}

} // namespace kx::platform
