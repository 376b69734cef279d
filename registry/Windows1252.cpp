/*
 * Converts between text and Windows-1252 bytes. byteOf maps one character to its byte, or to -1,
 * and both the fit test and the encoder go through it. Decoding reads the same 32-entry table in
 * the other direction, so both directions agree on the range 0x80..0x9F.
 */
#include "Windows1252.h"

namespace kx::registry {

namespace {

// Bytes 0x80..0x9F; 0 where the code page has no character.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// The byte of one character, or -1.
int byteOf(char16_t c)
{
    // Below 0x80, and from 0xA0 to 0xFF, the code unit is itself the byte.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == c && c != 0)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

bool fitsWindows1252(QStringView text)
{
    for (const QChar c : text) {
        if (byteOf(c.unicode()) < 0)
            return false;
    }
    return true;
}

QByteArray toWindows1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const int byte = byteOf(c.unicode());
        bytes.append(byte < 0 ? '?' : char(byte));
    }
    return bytes;
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        // Any byte outside 0x80..0x9F becomes the character of the same code; a table gap becomes
        // U+FFFD.
        if (byte < 0x80 || byte >= 0xA0)
            text.append(QChar(char16_t(byte)));
        else
            text.append(QChar(kHighControls[byte - 0x80] ? kHighControls[byte - 0x80] : char16_t(0xFFFD)));
    }
    return text;
}

} // namespace kx::registry
