/*
 * Converts between host file-name bytes and QString without loss. Decoding reads each valid UTF-8
 * sequence as a code point, written as a surrogate pair above U+FFFF. Every other byte becomes
 * U+DC00 plus the byte. Encoding writes UTF-8 again and turns those units back into their bytes.
 * hasEscapedBytes() uses the same pairing rule as encodeHostName().
 */
#include "HostNames.h"

namespace kx::platform {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the valid UTF-8 sequence at data[i], or 0 when it is not valid.
int validSequenceLength(const unsigned char *data, qsizetype i, qsizetype length, char32_t &codePoint)
{
    const unsigned char lead = data[i];
    int count;
    char32_t minimum;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        // For example, lead 0xC3 then 0xA9 gives (0x03 << 6) | 0x29 = 0xE9. The minimum rejects
        // overlong forms such as 0xC0 0x80, which would decode to 0.
        count = 2; minimum = 0x80; codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        count = 3; minimum = 0x800; codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        count = 4; minimum = 0x10000; codePoint = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the data is invalid, so its lead byte is escaped alone
    // and the scan goes on at the next byte.
    if (i + count > length)
        return 0;
    for (int k = 1; k < count; ++k) {
        if (!isContinuation(data[i + k]))
            return 0;
        codePoint = (codePoint << 6) | (data[i + k] & 0x3F);
    }
    // Overlong forms, encoded surrogates and values past U+10FFFF are not valid UTF-8.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return count;
}

} // namespace

QString decodeHostName(const char *bytes, qsizetype length)
{
    QString result;
    result.reserve(length);
    const auto *data = reinterpret_cast<const unsigned char *>(bytes);
    for (qsizetype i = 0; i < length;) {
        char32_t codePoint = 0;
        const int count = validSequenceLength(data, i, length, codePoint);
        if (count == 0) {
            // Every byte below 0x80 is valid alone, so only bytes 0x80..0xFF land here. The unit
            // is therefore always in U+DC80..U+DCFF, the range encodeHostName() turns back into
            // bytes.
            result.append(QChar(char16_t(kEscapeBase + data[i])));
            ++i;
            continue;
        }
        if (codePoint >= 0x10000) {
            // For example, U+1F600 gives v = 0xF600, and so the units 0xD83D and 0xDE00.
            const char32_t v = codePoint - 0x10000;
            result.append(QChar(char16_t(0xD800 + (v >> 10))));
            result.append(QChar(char16_t(0xDC00 + (v & 0x3FF))));
        } else {
            result.append(QChar(char16_t(codePoint)));
        }
        i += count;
    }
    return result;
}

QString decodeHostName(const QByteArray &bytes)
{
    return decodeHostName(bytes.constData(), bytes.size());
}

QByteArray encodeHostName(const QString &name)
{
    QByteArray out;
    out.reserve(name.size());
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t unit = name.at(i).unicode();
        char32_t codePoint = unit;
        // A valid pair is joined first, so a low surrogate inside a pair is never taken for an
        // escaped byte.
        if (QChar::isHighSurrogate(unit) && i + 1 < n && QChar::isLowSurrogate(name.at(i + 1).unicode())) {
            codePoint = QChar::surrogateToUcs4(unit, name.at(i + 1).unicode());
            ++i;
        } else if (unit >= 0xDC80 && unit <= 0xDCFF) {
            out.append(char(unit - kEscapeBase));
            continue;
        }
        if (codePoint < 0x80) {
            out.append(char(codePoint));
        } else if (codePoint < 0x800) {
            out.append(char(0xC0 | (codePoint >> 6)));
            out.append(char(0x80 | (codePoint & 0x3F)));
        } else if (codePoint < 0x10000) {
            out.append(char(0xE0 | (codePoint >> 12)));
            out.append(char(0x80 | ((codePoint >> 6) & 0x3F)));
            out.append(char(0x80 | (codePoint & 0x3F)));
        } else {
            out.append(char(0xF0 | (codePoint >> 18)));
            out.append(char(0x80 | ((codePoint >> 12) & 0x3F)));
            out.append(char(0x80 | ((codePoint >> 6) & 0x3F)));
            out.append(char(0x80 | (codePoint & 0x3F)));
        }
    }
    return out;
}

bool hasEscapedBytes(const QString &name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name.at(i).unicode();
        // Pairs are skipped whole, matching encodeHostName(), so only lone units in the escape
        // range count.
        if (QChar::isHighSurrogate(unit) && i + 1 < name.size() && QChar::isLowSurrogate(name.at(i + 1).unicode())) {
            ++i;
            continue;
        }
        if (unit >= 0xDC80 && unit <= 0xDCFF)
            return true;
    }
    return false;
}

} // namespace kx::platform
