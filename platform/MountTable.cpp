/*
 * Turns the text of a mountinfo file into MountEntry records. read opens the file and hands all of
 * its bytes to parse, which splits them into lines and keeps only those parseLine accepts.
 * parseLine takes the fixed fields by position before the lone "-" separator and the type and
 * source fields right after it. Each path-like field goes through unescapeField, which undoes the
 * kernel's three-digit octal escapes before the bytes are decoded as a host name.
 */
#include "MountTable.h"

#include "HostNames.h"

#include <QFile>

namespace kx::platform {

namespace {

bool isOctal(char c) { return c >= '0' && c <= '7'; }

// The kernel writes blank, tab, newline and backslash in paths as \ooo.
QString unescapeField(const QByteArray &field)
{
    QByteArray bytes;
    bytes.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // Only a backslash followed by three octal digits is an escape: "a\040b" becomes "a b"
        // (octal 040 is 32, a blank). A backslash with fewer than three digits after it is copied
        // as it stands.
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) && isOctal(field[i + 2])
            && isOctal(field[i + 3])) {
            bytes += char(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0'));
            i += 3;
        } else {
            bytes += field[i];
        }
    }
    return decodeHostName(bytes);
}

bool parseLine(const QByteArray &line, MountEntry &entry)
{
    const QList<QByteArray> fields = line.split(' ');
    // id parent major:minor root mount-point options [optional...] - type source super-options
    const qsizetype separator = fields.indexOf(QByteArray("-"), 6);
    if (fields.size() < 10 || separator < 0 || separator + 2 >= fields.size())
        return false;
    bool idOk = false, parentOk = false, majorOk = false, minorOk = false;
    entry.id = fields[0].toInt(&idOk);
    entry.parentId = fields[1].toInt(&parentOk);
    const QList<QByteArray> numbers = fields[2].split(':');
    if (numbers.size() != 2)
        return false;
    entry.major = numbers[0].toUInt(&majorOk);
    entry.minor = numbers[1].toUInt(&minorOk);
    if (!idOk || !parentOk || !majorOk || !minorOk)
        return false;
    entry.root = unescapeField(fields[3]);
    entry.mountPoint = unescapeField(fields[4]);
    entry.fsType = unescapeField(fields[separator + 1]);
    entry.source = unescapeField(fields[separator + 2]);
    // A line whose mount point is not absolute is dropped, the same as a malformed one.
    return entry.mountPoint.startsWith(QLatin1Char('/'));
}

} // namespace

QList<MountEntry> MountTable::parse(const QByteArray &mountInfo)
{
    QList<MountEntry> entries;
    for (const QByteArray &line : mountInfo.split('\n')) {
        MountEntry entry;
        if (!line.isEmpty() && parseLine(line, entry))
            entries.append(entry);
    }
    return entries;
}

QList<MountEntry> MountTable::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Files under /proc report a size of 0: read until the end.
    return parse(file.readAll());
}

} // namespace kx::platform
