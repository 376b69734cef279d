#include "WineShortName.h"

namespace kx::platform {

namespace {

constexpr char kHashDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";

// True for a character a short name never holds: beyond ASCII, control characters,
// blanks and the DOS separators and wildcards.
bool isForbiddenInShortName(char16_t c)
{
    if (c <= 0x20 || c >= 0x7F)
        return true;
    for (const char forbidden : {'*', '?', '<', '>', '|', '"', '+', '=', ',', ';', '[', ']', '/', '\\', ':'})
        if (c == char16_t(forbidden))
            return true;
    return false;
}

// A character as it is copied into a short name: upper case, or '_' where the name
// could not hold it (a point or a '~' among the first four would change its shape).
QChar shortNameCharacter(QChar c)
{
    const char16_t code = c.unicode();
    if (isForbiddenInShortName(code) || code == u'.' || code == u'~')
        return u'_';
    return c.toUpper();
}

// Sixteen bits over the name, lower case, each step mixing in one unit and the next.
quint16 nameHash(QStringView name)
{
    quint16 hash = 0xBEEF;
    const auto lower = [name](qsizetype i) { return quint16(name[i].toLower().unicode()); };
    const qsizetype last = name.size() - 1;
    for (qsizetype i = 0; i < last; ++i)
        hash = quint16((hash << 3) ^ (hash >> 5) ^ lower(i) ^ (lower(i + 1) << 8));
    return quint16((hash << 3) ^ (hash >> 5) ^ lower(last));
}

} // namespace

bool WineShortName::isValidShortName(QStringView name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    const qsizetype point = name.indexOf(u'.');
    const QStringView base = point < 0 ? name : name.first(point);
    const QStringView extension = point < 0 ? QStringView() : name.sliced(point + 1);
    if (base.isEmpty() || base.size() > 8 || extension.size() > 3 || (point >= 0 && extension.isEmpty()))
        return false;
    for (const QStringView part : {base, extension}) {
        for (const QChar c : part) {
            if (isForbiddenInShortName(c.unicode()) || c == u'.')
                return false;
        }
    }
    return true;
}

bool WineShortName::looksHashed(QStringView name)
{
    return name.size() >= 8 && name[4] == u'~' && isValidShortName(name);
}

QString WineShortName::of(QStringView longName)
{
    if (longName.isEmpty() || isValidShortName(longName))
        return QString();
    // The extension starts at the last point that is neither the first nor the last character.
    qsizetype extension = -1;
    for (qsizetype i = 1; i + 1 < longName.size(); ++i) {
        if (longName[i] == u'.')
            extension = i;
    }
    const qsizetype baseEnd = extension < 0 ? longName.size() : extension;
    QString shortName;
    for (qsizetype i = 0; i < std::min<qsizetype>(4, baseEnd); ++i)
        shortName += shortNameCharacter(longName[i]);
    while (shortName.size() < 5)
        shortName += u'~';
    const quint16 hash = nameHash(longName);
    for (const int shift : {10, 5, 0})
        shortName += QLatin1Char(kHashDigits[(hash >> shift) & 0x1F]);
    if (extension >= 0) {
        shortName += u'.';
        for (const QChar c : longName.sliced(extension + 1).first(std::min<qsizetype>(3, longName.size() - extension - 1)))
            shortName += shortNameCharacter(c);
    }
    return shortName;
}

} // namespace kx::platform
