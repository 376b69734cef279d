// libFuzzer entry for the mount table (/proc/self/mountinfo; /proc/mounts text too, whose
// lines it must leave out): every entry kept writes out as a mountinfo line that reads
// back as the same entry, and the drives lettered from the entries start with C: on "/",
// go up in letter order and never give two letters one folder.

#include "HostNames.h"
#include "MountDrives.h"
#include "MountTable.h"

#include <QSet>

#include <cstdint>
#include <cstdlib>

using kx::platform::MountEntry;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// As the kernel writes a path: blank, tab, newline and backslash as \ooo.
QByteArray escaped(const QString &field)
{
    QByteArray out;
    for (const char c : kx::platform::encodeHostName(field)) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\\')
            out += '\\' + QByteArray::number(static_cast<unsigned char>(c), 8).rightJustified(3, '0');
        else
            out += c;
    }
    return out;
}

QByteArray lineOf(const MountEntry &entry)
{
    return QByteArray::number(entry.id) + ' ' + QByteArray::number(entry.parentId) + ' '
        + QByteArray::number(entry.major) + ':' + QByteArray::number(entry.minor) + ' ' + escaped(entry.root) + ' '
        + escaped(entry.mountPoint) + " rw,relatime shared:1 - " + escaped(entry.fsType) + ' '
        + escaped(entry.source) + " rw\n";
}

bool sameEntry(const MountEntry &a, const MountEntry &b)
{
    return a.id == b.id && a.parentId == b.parentId && a.major == b.major && a.minor == b.minor && a.root == b.root
        && a.mountPoint == b.mountPoint && a.fsType == b.fsType && a.source == b.source;
}

void checkDrives(const QList<MountEntry> &entries)
{
    // No block device is looked up: the probes point at a folder that is not there.
    kx::platform::MountProbePaths nowhere;
    nowhere.sysDevBlock = nowhere.diskByLabel = QStringLiteral("/nonexistent/fuzz");
    const QList<kx::platform::Drive> drives = kx::platform::MountDrives(nowhere).drives(entries);
    check(!drives.isEmpty() && drives.first().letter == u'C' && drives.first().rootPath == QLatin1String("/"));
    QSet<QString> roots;
    for (qsizetype i = 0; i < drives.size(); ++i) {
        check(drives.at(i).letter.unicode() == u'C' + i && drives.at(i).letter <= u'Z');
        check(drives.at(i).rootPath.startsWith(u'/'));
        check(!roots.contains(drives.at(i).rootPath));
        roots.insert(drives.at(i).rootPath);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<MountEntry> entries = kx::platform::MountTable::parse(text);
    QByteArray written;
    for (const MountEntry &entry : entries) {
        check(entry.mountPoint.startsWith(u'/'));
        written += lineOf(entry);
    }
    const QList<MountEntry> again = kx::platform::MountTable::parse(written);
    check(again.size() == entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        check(sameEntry(entries.at(i), again.at(i)));
    checkDrives(entries);
    return 0;
}
