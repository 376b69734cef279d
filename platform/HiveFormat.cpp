/*
 * Converts between Wine registry text and value bytes: readValueData turns the text after a
 * value's '=' into a type and little-endian data, readEscaped decodes quoted or bracketed names,
 * and valueText with appendEscaped writes them back in Wine's style. String values are held as
 * UTF-16LE with a terminating zero unit, which stringData adds and stringFromData stops at.
 * Readers take a raw char buffer with an explicit length and report malformed text by returning
 * false.
 */
#include "HiveFormat.h"

#include "HexDigit.h"
#include "HostNames.h"
#include "RegistryTypes.h"

#include <QtEndian>

namespace kx::platform::hiveformat {

using kx::hexDigitValue;

namespace {

bool isOctalDigit(char16_t c) { return c >= '0' && c <= '7'; }
bool isAsciiHexDigit(char16_t c) { return c < 128 && hexDigitValue(char(c)) >= 0; }
// Newline is left out because it ends a value; callers test for '\n' on their own.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Zero means "no control letter", so callers fall through to the \x, octal and literal escape
// forms.
char16_t controlEscape(char c)
{
    switch (c) {
    case 'a': return 0x07;
    case 'b': return 0x08;
    case 't': return 0x09;
    case 'n': return 0x0a;
    case 'v': return 0x0b;
    case 'f': return 0x0c;
    case 'r': return 0x0d;
    case 'e': return 0x1b;
    default: return 0;
    }
}

// Units without a letter get zero here and are written in octal instead.
char controlLetter(char16_t unit)
{
    switch (unit) {
    case 0x07: return 'a';
    case 0x08: return 'b';
    case 0x09: return 't';
    case 0x0a: return 'n';
    case 0x0b: return 'v';
    case 0x0c: return 'f';
    case 0x0d: return 'r';
    case 0x1b: return 'e';
    default: return 0;
    }
}

const char kHexDigits[] = "0123456789abcdef";

// Digits are collected least significant first and emitted reversed; zero still gives "0".
// Example: 0x1f with minimumDigits 4 gives "001f". Eight digits cover any quint32.
void appendHex(QByteArray &out, quint32 number, int minimumDigits)
{
    char buffer[8];
    int count = 0;
    do {
        buffer[count++] = kHexDigits[number & 0xf];
        number >>= 4;
    } while (number != 0 && count < 8);
    for (int i = count; i < minimumDigits; ++i)
        out += '0';
    while (count > 0)
        out += buffer[--count];
}

// Pads to three digits only when pad is set: unit 1 gives "1", or "001" with pad.
void appendOctal(QByteArray &out, char16_t unit, bool pad)
{
    char buffer[6];
    int count = 0;
    do {
        buffer[count++] = char('0' + (unit & 7));
        unit >>= 3;
    } while (unit != 0);
    for (int i = count; pad && i < 3; ++i)
        out += '0';
    while (count > 0)
        out += buffer[--count];
}

// Reads "(N)" in hex after str or hex; pos is on '('.
bool readTypeNumber(const char *text, qsizetype length, qsizetype &pos, quint32 *type)
{
    // At most 8 digits, so the quint64 sum always fits the quint32 type. On success pos is left
    // just past ')'.
    if (pos >= length || text[pos] != '(')
        return false;
    ++pos;
    quint64 number = 0;
    int digits = 0;
    for (; pos < length && hexDigitValue(text[pos]) >= 0; ++pos, ++digits)
        number = number * 16 + quint64(hexDigitValue(text[pos]));
    if (digits == 0 || digits > 8 || pos >= length || text[pos] != ')')
        return false;
    ++pos;
    *type = quint32(number);
    return true;
}

// Lets a value be followed only by spaces, tabs, CRs and newlines, so nothing else may trail it on
// its line.
bool onlySpaceFrom(const char *text, qsizetype length, qsizetype pos)
{
    for (; pos < length; ++pos) {
        if (!isSpace(text[pos]) && text[pos] != '\n')
            return false;
    }
    return true;
}

// pos is on the opening quote; readEscaped leaves pos past the closing one, and text such as "abc"
// x then fails.
bool readStringData(const char *text, qsizetype length, qsizetype pos, QByteArray *data)
{
    if (pos >= length || text[pos] != '"')
        return false;
    ++pos;
    QString value;
    if (!readEscaped(text, length, pos, '"', &value) || !onlySpaceFrom(text, length, pos))
        return false;
    *data = stringData(value);
    return true;
}

// One to eight hex digits, with no space before them, stored as four little-endian bytes:
// "0000000a" gives 0a 00 00 00.
bool readDwordData(const char *text, qsizetype length, qsizetype pos, QByteArray *data)
{
    quint32 number = 0;
    int digits = 0;
    for (; pos < length && hexDigitValue(text[pos]) >= 0; ++pos, ++digits)
        number = number * 16 + quint32(hexDigitValue(text[pos]));
    if (digits == 0 || digits > 8 || !onlySpaceFrom(text, length, pos))
        return false;
    data->resize(4);
    qToLittleEndian(number, data->data());
    return true;
}

// Bytes as two-digit hex numbers separated by commas; a backslash at the end of a
// line continues the list on the next one.
bool readHexData(const char *text, qsizetype length, qsizetype pos, QByteArray *data)
{
    data->clear();
    // A byte must come first or after a comma, so a leading comma or two commas in a row fail; a
    // trailing comma and an empty list are accepted.
    bool expectByte = true;
    while (pos < length) {
        const char c = text[pos];
        if (isSpace(c)) {
            ++pos;
        } else if (c == '\\') {
            ++pos;
            while (pos < length && isSpace(text[pos]))
                ++pos;
            if (pos >= length || text[pos] != '\n')
                return false;
            ++pos;
        } else if (c == '\n') {
            return onlySpaceFrom(text, length, pos);
        } else if (c == ',') {
            if (expectByte)
                return false;
            expectByte = true;
            ++pos;
        } else {
            // A lone digit is a whole byte: "a" gives 0x0a.
            const int high = hexDigitValue(c);
            if (high < 0 || !expectByte)
                return false;
            int value = high;
            ++pos;
            if (pos < length && hexDigitValue(text[pos]) >= 0)
                value = value * 16 + hexDigitValue(text[pos++]);
            data->append(char(value));
            expectByte = false;
        }
    }
    return true;
}

bool startsWith(const char *text, qsizetype length, qsizetype pos, const char *prefix)
{
    for (; *prefix; ++prefix, ++pos) {
        if (pos >= length || text[pos] != *prefix)
            return false;
    }
    return true;
}

} // namespace

// pos starts just after the opening character and, on success, ends just past endChar.
bool readEscaped(const char *text, qsizetype length, qsizetype &pos, char endChar, QString *out)
{
    // Plain ASCII up to the end character is the common case: one copy.
    qsizetype scan = pos;
    while (scan < length && text[scan] != endChar && text[scan] != '\\' && text[scan] != '\n'
           && static_cast<unsigned char>(text[scan]) < 0x80)
        ++scan;
    // The scan stopped on endChar, so the text held no escapes or non-ASCII bytes.
    if (scan < length && text[scan] == endChar) {
        *out = QString::fromLatin1(text + pos, scan - pos);
        pos = scan + 1;
        return true;
    }

    QString result;
    result.reserve(scan - pos + 16);
    // Anything else falls to the slow path, which keeps the plain prefix already scanned.
    result += QLatin1StringView(text + pos, scan - pos);
    qsizetype p = scan;
    while (p < length) {
        const char c = text[p];
        if (c == endChar) {
            *out = result;
            pos = p + 1;
            return true;
        }
        // An unescaped newline, like running out of text, means the string never closed.
        if (c == '\n')
            return false;
        if (c == '\\') {
            if (++p >= length)
                return false;
            const char e = text[p++];
            if (const char16_t control = controlEscape(e)) {
                result += QChar(control);
            } else if (e == 'x') {
                quint32 unit = 0;
                int digits = 0;
                for (; digits < 4 && p < length && hexDigitValue(text[p]) >= 0; ++digits, ++p)
                    unit = unit * 16 + quint32(hexDigitValue(text[p]));
                result += digits ? QChar(char16_t(unit)) : QChar(u'x');
            } else if (e >= '0' && e <= '7') {
                quint32 unit = quint32(e - '0');
                for (int digits = 1; digits < 3 && p < length && text[p] >= '0' && text[p] <= '7'; ++digits, ++p)
                    unit = unit * 8 + quint32(text[p] - '0');
                result += QChar(char16_t(unit));
            } else if (e == '\n') {
                return false;
            } else {
                result += QChar::fromLatin1(e);
            }
        } else if (static_cast<unsigned char>(c) < 0x80) {
            result += QChar::fromLatin1(c);
            ++p;
        } else {
            // A whole run of bytes at or above 0x80 goes to decodeHostName in one call, so a
            // multi-byte sequence is never split.
            qsizetype end = p;
            while (end < length && static_cast<unsigned char>(text[end]) >= 0x80)
                ++end;
            result += decodeHostName(text + p, end - p);
            p = end;
        }
    }
    return false;
}

void appendEscaped(QByteArray &out, QStringView text, bool keyName)
{
    const qsizetype count = text.size();
    for (qsizetype i = 0; i < count; ++i) {
        const char16_t unit = text[i].unicode();
        const char16_t next = i + 1 < count ? text[i + 1].unicode() : 0;
        const bool hasNext = i + 1 < count;
        // The reader takes up to four hex digits, so when the next character is a hex digit the
        // number is padded to four: U+00E9 before 'a' gives "\x00e9a", not "\xe9a", which would
        // read back as 0x0e9a.
        if (unit > 0x7f) {
            out += "\\x";
            appendHex(out, unit, hasNext && isAsciiHexDigit(next) ? 4 : 1);
        } else if (unit < 0x20) {
            out += '\\';
            if (const char letter = controlLetter(unit))
                out += letter;
            else
                appendOctal(out, unit, hasNext && isOctalDigit(next));
        } else {
            // Key names escape brackets, while value names and string data escape the double
            // quote.
            const bool special = unit == '\\' || (keyName ? (unit == '[' || unit == ']') : unit == '"');
            if (special)
                out += '\\';
            out += char(unit);
        }
    }
}

// text starts after the '='. Accepted forms are a quoted string, str or str(N) with a colon and a
// quoted string, dword:, and hex or hex(N) with a colon; str defaults to String and hex to Binary.
bool readValueData(const char *text, qsizetype length, quint32 *type, QByteArray *data)
{
    qsizetype pos = 0;
    while (pos < length && isSpace(text[pos]))
        ++pos;
    if (pos < length && text[pos] == '"') {
        *type = RegType::String;
        return readStringData(text, length, pos, data);
    }
    if (startsWith(text, length, pos, "str")) {
        pos += 3;
        *type = RegType::String;
        if (pos < length && text[pos] == '(' && !readTypeNumber(text, length, pos, type))
            return false;
        if (pos >= length || text[pos] != ':')
            return false;
        return readStringData(text, length, pos + 1, data);
    }
    if (startsWith(text, length, pos, "dword:")) {
        *type = RegType::Dword;
        return readDwordData(text, length, pos + 6, data);
    }
    if (startsWith(text, length, pos, "hex")) {
        pos += 3;
        *type = RegType::Binary;
        if (pos < length && text[pos] == '(' && !readTypeNumber(text, length, pos, type))
            return false;
        if (pos >= length || text[pos] != ':')
            return false;
        return readHexData(text, length, pos + 1, data);
    }
    return false;
}

QByteArray valueText(const QString &name, quint32 type, const QByteArray &data)
{
    QByteArray out;
    out.reserve(name.size() + data.size() * 3 + 32);
    // An empty name is the key's default value, written as "@".
    if (name.isEmpty()) {
        out += "@=";
    } else {
        out += '"';
        appendEscaped(out, name, false);
        out += "\"=";
    }

    const bool stringType = type == RegType::String || type == RegType::ExpandString
                            || type == RegType::MultiString;
    const qsizetype units = data.size() / 2;
    const auto unitAt = [&data](qsizetype i) {
        return qFromLittleEndian<char16_t>(data.constData() + 2 * i);
    };
    // String types are written as text only when the data is an even number of bytes ending in a
    // zero unit; that terminator is dropped, inner zero units come out as octal escapes, and other
    // data falls through to hex.
    if (stringType && data.size() >= 2 && data.size() % 2 == 0 && unitAt(units - 1) == 0) {
        if (type != RegType::String) {
            out += "str(";
            appendHex(out, type, 1);
            out += "):";
        }
        out += '"';
        QString text(units - 1, Qt::Uninitialized);
        for (qsizetype i = 0; i + 1 < units; ++i)
            text[i] = QChar(unitAt(i));
        appendEscaped(out, text, false);
        out += "\"\n";
        return out;
    }
    // A dword needs exactly four bytes and is always written with eight digits.
    if (type == RegType::Dword && data.size() == 4) {
        out += "dword:";
        appendHex(out, qFromLittleEndian<quint32>(data.constData()), 8);
        out += '\n';
        return out;
    }

    if (type == RegType::Binary) {
        out += "hex:";
    } else {
        out += "hex(";
        appendHex(out, type, 1);
        out += "):";
    }
    // column counts from the start of the line, name included; once a comma takes it past 76 the
    // list continues after a backslash on a new line indented by two spaces.
    qsizetype column = out.size();
    for (qsizetype i = 0; i < data.size(); ++i) {
        appendHex(out, static_cast<unsigned char>(data[i]), 2);
        column += 2;
        if (i + 1 < data.size()) {
            out += ',';
            if (++column > 76) {
                out += "\\\n  ";
                column = 2;
            }
        }
    }
    out += '\n';
    return out;
}

QByteArray stringData(const QString &text)
{
    // The text plus a zero unit: "ab" gives 61 00 62 00 00 00.
    QByteArray data((text.size() + 1) * 2, Qt::Uninitialized);
    char *target = data.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        qToLittleEndian(text[i].unicode(), target + 2 * i);
    qToLittleEndian(char16_t(0), target + 2 * text.size());
    return data;
}

QString stringFromData(const QByteArray &data)
{
    // A trailing odd byte is ignored, and the text ends at the first zero unit.
    const qsizetype units = data.size() / 2;
    QString text;
    text.reserve(units);
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t unit = qFromLittleEndian<char16_t>(data.constData() + 2 * i);
        if (unit == 0)
            break;
        text += QChar(unit);
    }
    return text;
}

} // namespace kx::platform::hiveformat
