/*
 * Turns the bytes of a .reg file into the values it would restore, plus a list of the lines it
 * could not use. read() decodes the bytes once and finds the header after any leading blank lines.
 * It then walks the remaining lines, remembering the last key seen. Each value line is split into
 * its name and the data after "=", and readData() turns that data into a type and Windows-style
 * bytes with the help of readQuoted(), hexNumber() and hexBytes(). No error stops the walk: each
 * bad line adds a "line N: why" entry and reading goes on with the next line.
 */
#include "RegBackupReader.h"

#include "HiveFormat.h"
#include "RegistryTypes.h"

#include <optional>

namespace kx::registry {

namespace RegType = kx::platform::RegType;

namespace {

const QString kRegedit4 = QStringLiteral("REGEDIT4");
const QString kVersion5 = QStringLiteral("Windows Registry Editor Version 5.00");

// A leading FF FE means UTF-16LE: the two mark bytes are skipped, and an odd trailing byte is
// dropped by the halving. Anything else is read as Latin-1, after removing a UTF-8 byte-order mark
// if there is one.
QString decoded(const QByteArray &bytes, bool *unicode)
{
    *unicode = bytes.startsWith("\xff\xfe");
    if (*unicode)
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    return QString::fromLatin1(bytes.startsWith("\xef\xbb\xbf") ? bytes.sliced(3) : bytes);
}

void skipBlanks(QStringView line, qsizetype &pos)
{
    while (pos < line.size() && (line[pos] == u' ' || line[pos] == u'\t'))
        ++pos;
}

// A quoted string from just after its opening quote; pos ends after the closing one.
std::optional<QString> readQuoted(QStringView line, qsizetype &pos)
{
    QString text;
    while (pos < line.size()) {
        const QChar c = line[pos++];
        if (c == u'"')
            return text;
        // A backslash as the last character is kept as text, and an unknown escape keeps its
        // backslash, so the four characters a\tb stay a\tb.
        if (c != u'\\' || pos >= line.size()) {
            text += c;
            continue;
        }
        const QChar escaped = line[pos++];
        if (escaped == u'n')
            text += u'\n';
        else if (escaped == u'r')
            text += u'\r';
        else if (escaped == u'\\' || escaped == u'"')
            text += escaped;
        else
            text += QString(u'\\') + escaped;
    }
    // Reaching the end of the line without a closing quote makes the string unreadable.
    return std::nullopt;
}

std::optional<quint32> hexNumber(QStringView text, qsizetype maxDigits)
{
    // maxDigits bounds the value, so the result always fits: 2 digits for a byte, 8 for a dword or
    // a hex(N) type. Empty text is rejected.
    if (text.isEmpty() || text.size() > maxDigits)
        return std::nullopt;
    bool ok = false;
    const uint number = text.toUInt(&ok, 16);
    // A leading sign is refused even when the conversion accepts it, so only bare hex digits pass.
    if (!ok || text.startsWith(u'+') || text.startsWith(u'-'))
        return std::nullopt;
    return quint32(number);
}

std::optional<QByteArray> hexBytes(QStringView text)
{
    QByteArray bytes;
    const QStringView trimmed = text.trimmed();
    // "hex:" with nothing after it is valid and gives empty data, not an error.
    if (trimmed.isEmpty())
        return bytes;
    // Each comma-separated part must be one or two hex digits: "41, 0" gives 41 00. An empty part,
    // such as after a trailing comma, fails the whole list.
    for (QStringView part : trimmed.split(u',')) {
        const std::optional<quint32> byte = hexNumber(part.trimmed(), 2);
        if (!byte)
            return std::nullopt;
        bytes.append(char(*byte));
    }
    return bytes;
}

// Code-page text bytes as Windows stores a string: UTF-16LE, NULs kept where they are.
QByteArray widened(const QByteArray &ansi)
{
    // Latin-1 maps each byte to the code unit of the same value. So REGEDIT4 "hex(2):41,00"
    // becomes 41 00 00 00, the UTF-16LE form of "A" and its NUL.
    const QString text = QString::fromLatin1(ansi);
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// The data after "=": type and bytes, or an error text.
std::optional<BackupValue> readData(QStringView data, bool unicode, QString *error)
{
    BackupValue value;
    if (data.startsWith(u'"')) {
        qsizetype pos = 1;
        const std::optional<QString> text = readQuoted(data, pos);
        skipBlanks(data, pos);
        // Only blanks may follow the closing quote; anything else, or a missing closing quote,
        // rejects the value.
        if (!text || pos != data.size()) {
            *error = QStringLiteral("unreadable string");
            return std::nullopt;
        }
        value.type = RegType::String;
        value.data = kx::platform::hiveformat::stringData(*text);
        return value;
    }
    if (data.startsWith(u"dword:", Qt::CaseInsensitive)) {
        // Takes up to eight hex digits, and the loop below stores them little-endian:
        // dword:12345678 gives the bytes 78 56 34 12.
        const std::optional<quint32> number = hexNumber(data.sliced(6).trimmed(), 8);
        if (!number) {
            *error = QStringLiteral("unreadable dword");
            return std::nullopt;
        }
        value.type = RegType::Dword;
        for (int shift = 0; shift < 32; shift += 8)
            value.data.append(char((*number >> shift) & 0xff));
        return value;
    }
    // colon stays -1 when the data has no recognised hex form, which sends it to the error branch
    // below.
    qsizetype colon = -1;
    if (data.startsWith(u"hex:", Qt::CaseInsensitive)) {
        value.type = RegType::Binary;
        // For "hex:" the colon is at index 3. For "hex(7):" close is 5, the type is 7 and the
        // colon is at 6.
        colon = 3;
    } else if (data.startsWith(u"hex(", Qt::CaseInsensitive)) {
        const qsizetype close = data.indexOf(u")");
        const std::optional<quint32> type = close < 0 ? std::nullopt : hexNumber(data.sliced(4, close - 4), 8);
        if (type && close + 1 < data.size() && data[close + 1] == u':') {
            value.type = *type;
            colon = close + 1;
        }
    }
    const std::optional<QByteArray> bytes = colon < 0 ? std::nullopt : hexBytes(data.sliced(colon + 1));
    if (!bytes) {
        *error = data == u"-" ? QStringLiteral("a deletion, nothing to restore") : QStringLiteral("unreadable data");
        return std::nullopt;
    }
    // In Version 5 files the hex(2) and hex(7) bytes are already UTF-16LE and are kept as they
    // are; only REGEDIT4 code-page bytes are widened.
    const bool codePageText = !unicode && (value.type == RegType::ExpandString || value.type == RegType::MultiString);
    value.data = codePageText ? widened(*bytes) : *bytes;
    return value;
}

} // namespace

BackupContents RegBackupReader::read(const QByteArray &bytes)
{
    BackupContents contents;
    bool unicode = false;
    const QString text = decoded(bytes, &unicode);
    const QStringList lines = text.split(u'\n');
    qsizetype index = 0;
    // Blank lines before the header are skipped. An all-blank file leaves an empty header and is
    // not recognised.
    while (index < lines.size() && lines.at(index).trimmed().isEmpty())
        ++index;
    const QString header = index < lines.size() ? lines.at(index).trimmed() : QString();
    // unicode follows the header, not the byte-order mark, and decides in readData whether hex(2)
    // and hex(7) bytes are widened.
    contents.unicode = header == kVersion5;
    if (header != kRegedit4 && header != kVersion5)
        return contents;
    contents.recognised = true;

    QString key;
    for (++index; index < lines.size(); ++index) {
        // Taken before continuation lines are joined, so a value spanning several lines is
        // reported at its first line.
        const int lineNumber = int(index) + 1;
        QString line = lines.at(index);
        if (line.endsWith(u'\r'))
            line.chop(1);
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        const auto problem = [&](const QString &why) {
            contents.problems.append(QStringLiteral("line %1: %2").arg(lineNumber).arg(why));
        };
        if (line.startsWith(u'[')) {
            const qsizetype close = line.lastIndexOf(u']');
            // The last "]" ends the key. So "[]", or a "[" line with no "]", gives an empty,
            // unreadable key.
            key = close > 0 ? line.mid(1, close - 1) : QString();
            if (key.startsWith(u'-')) {
                problem(QStringLiteral("a key deletion, nothing to restore"));
                // Clearing the key makes each value that follows under a deleted key be reported
                // as outside any key, instead of being collected.
                key.clear();
            } else if (key.isEmpty()) {
                problem(QStringLiteral("unreadable key"));
            }
            continue;
        }
        // A value's hex data may go on over lines ending in a backslash.
        while (line.endsWith(u'\\') && line.contains(QLatin1String("hex"), Qt::CaseInsensitive)
               && index + 1 < lines.size()) {
            line.chop(1);
            // Each continuation line is trimmed, so its indentation and its CR do not enter the
            // hex list.
            line += lines.at(++index).trimmed();
        }
        BackupValue value;
        qsizetype pos = 0;
        // "@" is the default value, so the name stays empty.
        if (line.startsWith(u'@')) {
            pos = 1;
        } else if (line.startsWith(u'"')) {
            pos = 1;
            const std::optional<QString> name = readQuoted(line, pos);
            if (!name) {
                problem(QStringLiteral("unreadable value name"));
                continue;
            }
            value.valueName = *name;
        } else {
            problem(QStringLiteral("not a key or a value"));
            continue;
        }
        skipBlanks(line, pos);
        if (pos >= line.size() || line.at(pos) != u'=') {
            problem(QStringLiteral("no \"=\" after the value name"));
            continue;
        }
        ++pos;
        skipBlanks(line, pos);
        QString error;
        // Data errors are reported before the key check, so a bad value with no key before it is
        // named for its own fault.
        const std::optional<BackupValue> data = readData(QStringView(line).sliced(pos), contents.unicode, &error);
        if (!data) {
            problem(error);
            continue;
        }
        if (key.isEmpty()) {
            problem(QStringLiteral("a value outside any key"));
            continue;
        }
        value.keyText = key;
        value.type = data->type;
        value.data = data->data;
        value.line = lineNumber;
        contents.values.append(value);
    }
    return contents;
}

} // namespace kx::registry
