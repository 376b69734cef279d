/*
 * Turns INI file bytes into text by trying three decodings in order: an encoding named by a byte
 * order mark other than UTF-8, then strict UTF-8, then a byte-per-character Windows-1252 mapping
 * that cannot fail.
 */
#include "ProfileText.h"

#include <QStringDecoder>

#include <array>
#include <optional>

namespace kx::settings {

namespace {

// Windows-1252 bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

std::optional<QString> decodeStrictly(QStringConverter::Encoding encoding, const QByteArray &bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // Any invalid sequence rejects the whole decoding instead of keeping replacement characters,
    // so the caller moves on to the next encoding.
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

QString decodeProfileText(const QByteArray &bytes)
{
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
    if (marked && *marked != QStringConverter::Utf8) {
        if (std::optional<QString> text = decodeStrictly(*marked, bytes))
            return *text;
    }
    if (std::optional<QString> text = decodeStrictly(QStringConverter::Utf8, bytes))
        return *text;
    return decodeWindows1252(bytes);
}

QString decodeWindows1252(const QByteArray &bytes)
{
    // Each byte gives one UTF-16 unit, so the text has exactly the byte count; it is left
    // uninitialised because the loop writes every unit.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        // Only bytes 0x80 to 0x9F use the table, indexed from 0: byte 0x85 reads entry 5, and
        // every other byte keeps its own value.
        const auto code = static_cast<unsigned char>(byte);
        *out++ = (code >= 0x80 && code < 0xA0) ? QChar(HighControlRange[code - 0x80]) : QChar(code);
    }
    return text;
}

} // namespace kx::settings
