#pragma once
// The pieces of Wine's registry text format: escaped strings (key names, value names
// and string data), value data of every kind, and the value lines Wine writes.
//
// Written text is pure ASCII: "\\" and "\"" (and "\[" "\]" in key names), \a \b \t \n
// \v \f \r \e for control characters, other ones in octal, and units above 0x7F as \x
// with the UTF-16 unit in hex. Octal and hex escapes are padded (to 3 and 4 digits)
// only when a digit that would be read as part of them follows. Reading takes up to 4
// hex digits after \x and up to 3 octal digits, reads any other \c as c, and decodes
// raw bytes above 0x7F as UTF-8 (bytes that are no valid UTF-8 as U+DC80..U+DCFF).

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace kx::platform::hiveformat {

// Reads an escaped string from text[pos] up to the first unescaped endChar. True when
// endChar was found: *out holds the text and pos points just after endChar.
bool readEscaped(const char *text, qsizetype length, qsizetype &pos, char endChar, QString *out);

// Appends text escaped; keyName adds the escapes of '[' and ']' and leaves '"' alone.
void appendEscaped(QByteArray &out, QStringView text, bool keyName);

// The data part of a value line, from just after '=' to the end of the value's text
// (continuation lines included). True when it could be read; *type and *data then hold
// the value as Windows stores it (strings as UTF-16LE with their NUL).
bool readValueData(const char *text, qsizetype length, quint32 *type, QByteArray *data);

// The full value line(s) Wine writes for a value, ending in a newline. An empty name
// is the default value ("@").
QByteArray valueText(const QString &name, quint32 type, const QByteArray &data);

// A string as value data: UTF-16LE units and a terminating NUL.
QByteArray stringData(const QString &text);
// The text of string data up to its first NUL (an odd last byte is ignored).
QString stringFromData(const QByteArray &data);

} // namespace kx::platform::hiveformat
