/*
 * Tests the platform file layer end to end through Qt Test, against a scratch tree and Wine prefix
 * that TestEnvironment::current() provides to every slot. The slots cover building the drive table
 * from a prefix's dosdevices folder, from the program's own folder or from a mount table, and
 * mapping DOS paths to host paths and back. They also cover reading and walking folders, replacing
 * files whole with AtomicFileWriter, counting space from extents, DOS attributes, and expanding
 * file specifications. Drives a slot adds live in the shared environment, so each such slot
 * removes them again through a scope guard. Data-driven slots pair a `_data` slot that fills rows
 * with a test slot that reads them through QFETCH.
 */
#include "AtomicFileWriter.h"
#include "DosMaskMatcher.h"
#include "ExtentSpace.h"
#include "DosPathResolver.h"
#include "DriveSpace.h"
#include "DriveTable.h"
#include "FileAttributes.h"
#include "FilePatternExpander.h"
#include "FolderReader.h"
#include "FolderWalker.h"
#include "FullDisk.h"
#include "HostFileInfo.h"
#include "HostNames.h"
#include "MountDrives.h"
#include "MountTable.h"
#include "RawFiles.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fiemap.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace kx::platform;
using kx::test::TestEnvironment;

using Extents = std::vector<ExtentSpace::Extent>;
// Registers the extent vector with Qt's meta-type system, which QTest::addColumn<Extents> in
// extentSpace_data requires before a row can carry it.
Q_DECLARE_METATYPE(Extents)

namespace {

using kx::test::writeFile;

// The one environment shared by all slots; drives, files and folders one slot makes stay for the
// slots after it unless that slot undoes them.
TestEnvironment &env() { return TestEnvironment::current(); }

// The scratch root in the byte form that raw calls such as symlink, chmod and setxattr take, so
// names that are not valid UTF-8 survive.
QByteArray rootBytes() { return encodeHostName(env().root()); }

void makeFolders(const QByteArray &path)
{
    // On failure QVERIFY returns from this helper only; the failure is still recorded against the
    // running slot.
    QVERIFY(QDir().mkpath(decodeHostName(path)));
}

// A matcher for tests: the index of the first name suffix that the name ends with.
NameMatcher suffixMatcher(const QStringList &suffixes)
{
    // Captures the list by value so the matcher outlives the caller's argument; the returned index
    // becomes an entry's maskIndex, e.g. "b.bak" against {".tmp", ".bak"} gives 1, and
    // case-insensitivity lets "B.TMP" match ".tmp".
    return [suffixes](QStringView name) {
        for (qsizetype i = 0; i < suffixes.size(); ++i) {
            if (name.endsWith(suffixes.at(i), Qt::CaseInsensitive))
                return int(i);
        }
        // -1 tells the reader the name matches no suffix, so it is left out of the matches.
        return -1;
    };
}

// Decoded names of the entries, sorted so that comparisons do not depend on the order the folder
// was read in.
QStringList namesOf(const std::vector<FolderEntry> &entries)
{
    QStringList names;
    for (const FolderEntry &entry : entries)
        names.append(entry.name());
    names.sort();
    return names;
}

// Looks up by raw bytes rather than by decoded name, so names that are not valid UTF-8 are found
// exactly; returns nullptr when no entry has that name.
const FolderEntry *findEntry(const std::vector<FolderEntry> &entries, const QByteArray &rawName)
{
    const auto it = std::find_if(entries.cbegin(), entries.cend(),
                                 [&](const FolderEntry &entry) { return entry.rawName == rawName; });
    return it == entries.cend() ? nullptr : &*it;
}

// Every folder a walk enters, as host paths.
QList<QByteArray> walkedFolders(const QString &root, FolderReader &reader)
{
    QList<QByteArray> folders;
    // An empty NameMatcher makes the reader list sub-folders only; returning true from the visitor
    // lets the walk go on into every folder.
    FolderWalker(reader).walk(root, NameMatcher(), [&](const QByteArray &folder, FolderListing &) {
        folders.append(folder);
        return true;
    });
    return folders;
}

bool isMountPoint(const QString &path)
{
    // Reads the live mount table on each call, so a mount made after an earlier call is seen.
    const QList<MountEntry> mounts = MountTable::read();
    return std::any_of(mounts.cbegin(), mounts.cend(),
                       [&](const MountEntry &mount) { return mount.mountPoint == path; });
}

// Mounts a tmpfs at mountPoint in a mount namespace of this process only.
bool mountPrivateTmpfs(const QByteArray &mountPoint)
{
    // Unsharing gives the process its own mount namespace, and marking "/" recursively private
    // stops the tmpfs mount from propagating out of it; the chain stops at the first failing call,
    // which leaves errno set for the caller's skip message.
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
        && ::mount("kx-test", mountPoint.constData(), "tmpfs", 0, "mode=0755") == 0;
}

WineDriveTypes typesFrom(const QMap<QChar, QString> &types)
{
    // Letters missing from the map give std::nullopt, meaning no configured type, so the table
    // falls back to its own choice for that letter.
    return [types](QChar letter) -> std::optional<QString> {
        if (!types.contains(letter))
            return std::nullopt;
        return types.value(letter);
    };
}

} // namespace

// Each private slot is one test case that QTest runs in declaration order; slots that change the
// shared environment put it back before they return.
class TestPlatformFiles : public QObject
{
    Q_OBJECT

private slots:
    // --- drives ---------------------------------------------------------------

    void drivesFromWinePrefix()
    {
        // addDrive makes a dosdevices entry for the letter; A, D and E point at fresh folders
        // under the scratch root.
        const QString floppy = env().addDrive('A', "floppy");
        const QString cd = env().addDrive('D', "cdrom");
        const QString labelled = env().addDrive('E', "hd");
        // A .windows-label file in a drive's root supplies its label, which displayName later
        // shows as "Backup (E:)".
        writeFile(encodeHostName(labelled) + "/.windows-label", "Backup\n");
        const QString missing = env().root() + "/no-such-folder";
        // F and G point at a folder that does not exist, to show how a missing root is handled per
        // drive type.
        env().addDrive('F', "cdrom", missing);
        env().addDrive('G', "hd", missing);
        // The guard removes the added drives even when a QCOMPARE returns early, so later slots
        // see only the default C:.
        const auto cleanUp = qScopeGuard([] {
            for (const char letter : {'A', 'D', 'E', 'F', 'G'})
                env().removeDrive(QLatin1Char(letter));
        });

        // Types are keyed by lower-case letter here, yet the checks below ask for upper-case
        // letters; E and G have no entry.
        const QMap<QChar, QString> configured{{'a', "floppy"}, {'c', "hd"}, {'d', "cdrom"}, {'f', "cdrom"}};
        const DriveTable table = DriveTable::fromEnvironment(typesFrom(configured));
        QCOMPARE(DriveTable::dosDevicesFolder(), QDir::cleanPath(env().winePrefix() + "/dosdevices"));

        QStringList letters;
        for (const Drive &drive : table.drives())
            letters.append(drive.letter);
        // Letters come out in alphabetical order, and B is absent because the prefix has no entry
        // for it.
        QCOMPARE(letters, QStringList({"A", "C", "D", "E", "F", "G"}));

        QCOMPARE(table.drive('a')->type, DriveType::Removable);
        QVERIFY(table.drive('A')->floppy);
        QCOMPARE(table.drive('A')->rootPath, floppy);
        QCOMPARE(table.drive('C')->type, DriveType::Fixed);
        QCOMPARE(table.drive('C')->rootPath, env().drivePath('C'));
        // With no label file, displayName puts the given fallback before the letter: "Local Disk"
        // becomes "Local Disk (C:)".
        QCOMPARE(table.drive('C')->displayName(QStringLiteral("Local Disk")), QStringLiteral("Local Disk (C:)"));
        QCOMPARE(table.drive('D')->type, DriveType::CdRom);
        QCOMPARE(table.drive('D')->rootPath, cd);
        // E has no configured type, so it takes Fixed.
        QCOMPARE(table.drive('E')->type, DriveType::Fixed); // no configured type
        QCOMPARE(table.drive('E')->displayName(QStringLiteral("Local Disk")), QStringLiteral("Backup (E:)"));
        // An empty CD drive is listed; a fixed disk without its folder is not.
        QCOMPARE(table.drive('F')->type, DriveType::CdRom);
        // G's folder is missing and it is not a CD drive, so it gets NoRoot.
        QCOMPARE(table.drive('G')->type, DriveType::NoRoot);
        QVERIFY(!table.drive('B'));

        QStringList listed;
        for (const Drive &drive : table.listedDrives())
            listed.append(drive.letter);
        // listedDrives drops G (NoRoot) but keeps F, a CD drive whose folder is absent, as an
        // empty drive.
        QCOMPARE(listed, QStringList({"A", "C", "D", "E", "F"}));
    }

    // Without any configured type, B is still treated as a removable floppy because of its letter,
    // while C stays Fixed.
    void aAndBAreFloppiesByDefault()
    {
        env().addDrive('B');
        const auto cleanUp = qScopeGuard([] { env().removeDrive('B'); });
        // A type source that knows no letter.
        const auto nothingConfigured = [](QChar) { return std::optional<QString>(); };
        const DriveTable table = DriveTable::fromEnvironment(nothingConfigured);
        QCOMPARE(table.drive('B')->type, DriveType::Removable);
        QVERIFY(table.drive('B')->floppy);
        QCOMPARE(table.drive('C')->type, DriveType::Fixed);
    }

    // Calling fromEnvironment with no argument reads types from the prefix registry, and the "hd"
    // given there for B overrides the floppy default that aAndBAreFloppiesByDefault shows.
    void typesConfiguredInThePrefixRegistry()
    {
        // The test prefix's system.reg holds [Software\\Wine\\Drives] "b:"="hd", "e:"="cdrom".
        env().addDrive('B', "hd");
        env().addDrive('E', "cdrom");
        const auto cleanUp = qScopeGuard([] {
            env().removeDrive('B');
            env().removeDrive('E');
        });
        const DriveTable table = DriveTable::fromEnvironment();
        QCOMPARE(table.drive('B')->type, DriveType::Fixed);
        QVERIFY(!table.drive('B')->floppy);
        QCOMPARE(table.drive('E')->type, DriveType::CdRom);
    }

    void drivesWithoutWinePrefix()
    {
        // The current value is kept so the guard can put it back after the slot has unset it.
        const QByteArray prefix = qgetenv("WINEPREFIX");
        const auto restore = qScopeGuard([&] { qputenv("WINEPREFIX", prefix); });
        qunsetenv("WINEPREFIX");

        // No prefix and no folder of our own: the mounted file systems, "/" as C:.
        QCOMPARE(DriveTable::dosDevicesFolder(), QString());
        // With no dosdevices folder the table is built from the mounted file systems, and the test
        // expects "/" first as C:.
        const DriveTable mounted = DriveTable::fromEnvironment();
        QVERIFY(!mounted.drives().isEmpty());
        QCOMPARE(mounted.drives().first().letter, QChar('C'));
        QCOMPARE(mounted.drives().first().rootPath, QStringLiteral("/"));

        // The program's own dosdevices folder.
        const QString own = env().configHome() + "/kestrix99/dosdevices";
        QVERIFY(QDir().mkpath(own));
        const auto removeOwn = qScopeGuard([&] { QDir(own).removeRecursively(); });
        const QString folder = env().makeFolder("own-drive");
        // A link named "k:" becomes drive K; the table then holds only this one drive, so the
        // mount table is not used while this folder exists.
        QVERIFY(QFile::link(folder, own + "/k:"));
        QCOMPARE(DriveTable::dosDevicesFolder(), own);
        const DriveTable table = DriveTable::fromEnvironment();
        QCOMPARE(table.drives().size(), 1);
        QCOMPARE(table.drive('K')->rootPath, folder);
        QCOMPARE(table.drive('K')->type, DriveType::Fixed);
    }

    void drivesFromMountTable()
    {
        // Fake sysfs and udev folders: sdb is removable, its partition sdb1 is "My Stick".
        const QByteArray probe = rootBytes() + "/probe";
        // A fake sysfs tree: removable 1 under sdb and 0 under sda, with one partition folder
        // each, which MountDrives reads through MountProbePaths instead of the real /sys.
        makeFolders(probe + "/devices/sdb/sdb1");
        writeFile(probe + "/devices/sdb/removable", "1\n");
        writeFile(probe + "/devices/sdb/sdb1/partition", "1\n");
        makeFolders(probe + "/devices/sda/sda2");
        writeFile(probe + "/devices/sda/removable", "0\n");
        writeFile(probe + "/devices/sda/sda2/partition", "2\n");
        makeFolders(probe + "/dev-block");
        // Link names take the major:minor form of the device field in the mount lines below, so a
        // mount's device number leads to its sysfs folder.
        QCOMPARE(::symlink("../devices/sdb/sdb1", probe + "/dev-block/8:17"), 0);
        QCOMPARE(::symlink("../devices/sda/sda2", probe + "/dev-block/8:2"), 0);
        writeFile(probe + "/sdb1");
        writeFile(probe + "/sda2");
        makeFolders(probe + "/by-label");
        // The label link escapes the space as \x20 in its name and points at the probe sdb1 file
        // named as the mount source, so the label "My Stick" is found for that device.
        QCOMPARE(::symlink("../sdb1", probe + "/by-label/My\\x20Stick"), 0);
        const QByteArray fileMount = probe + "/hosts";
        // A regular file used as a mount point, like a file bound into a container; it must not
        // become a drive.
        writeFile(fileMount);

        // Text in /proc/self/mountinfo form: sixteen lines, the last malformed, mixing pseudo file
        // systems, a second mount of the same partition, network, tmpfs, overlay, FUSE and a file
        // mount.
        const QByteArray info =
            "21 27 0:20 / /proc rw - proc proc rw\n"
            "22 27 0:21 / /sys rw - sysfs sysfs rw\n"
            "23 27 0:6 / /dev rw - devtmpfs devtmpfs rw\n"
            "25 23 0:23 / /dev/shm rw - tmpfs tmpfs rw\n"
            "27 1 8:2 / / rw,relatime shared:1 - ext4 " + probe + "/sda2 rw\n"
            "28 27 8:17 / /media/My\\040Stick rw shared:2 master:1 - vfat " + probe + "/sdb1 rw\n"
            "29 27 8:17 /photos /srv/photos rw - vfat " + probe + "/sdb1 rw\n"
            "30 27 0:40 / /mnt/cd ro - iso9660 /dev/sr0 ro\n"
            "31 27 0:41 / /net/share rw - nfs4 server:/export rw\n"
            "32 27 0:42 / /tmp rw - tmpfs tmpfs rw\n"
            "33 22 0:43 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"
            "34 27 0:44 / /var/lib/docker/overlay2/x/merged rw - overlay overlay rw\n"
            "35 27 8:33 /containers/x/hosts " + fileMount + " rw - ext4 /dev/sdc1 rw\n"
            "36 27 0:45 / /run/user/0 rw - tmpfs tmpfs rw\n"
            "37 27 0:46 / /home/me/remote rw - fuse.sshfs me@host: rw\n"
            "malformed line\n";
        const QList<MountEntry> mounts = MountTable::parse(info);
        // The malformed line is dropped, so sixteen lines give fifteen entries.
        QCOMPARE(mounts.size(), 15);
        // The mountinfo escape \040 in the sixth entry's mount point is decoded to a space.
        QCOMPARE(mounts.at(5).mountPoint, QStringLiteral("/media/My Stick"));

        MountProbePaths paths;
        paths.sysDevBlock = decodeHostName(probe + "/dev-block");
        paths.diskByLabel = decodeHostName(probe + "/by-label");
        // Letters are handed out from C in mount order; the expected list leaves out proc, sysfs,
        // devtmpfs, cgroup2 and overlay, /dev/shm and /run/user/0, the second mount of sdb1 at
        // /srv/photos, and the file mount.
        const QList<Drive> drives = MountDrives(paths).drives(mounts);

        QStringList shown;
        for (const Drive &drive : drives)
            shown.append(QStringLiteral("%1 %2 %3 %4").arg(drive.letter).arg(int(drive.type)).arg(drive.rootPath, drive.displayName(QStringLiteral("Local Disk"))));
        const QStringList expected{
            "C 3 / Local Disk (C:)",
            "D 2 /media/My Stick My Stick (D:)",
            "E 5 /mnt/cd Local Disk (E:)",
            "F 4 /net/share Local Disk (F:)",
            "G 6 /tmp Local Disk (G:)",
            "H 4 /home/me/remote Local Disk (H:)",
        };
        QCOMPARE(shown, expected);
    }

    void driveSpace()
    {
        // Space of C:'s folder must be valid with free bytes between zero and the total.
        const DriveSpace space = DriveSpace::of(env().drivePath('C'));
        QVERIFY(space.isValid());
        QVERIFY(space.totalBytes > 0);
        QVERIFY(space.freeBytes >= 0 && space.freeBytes <= space.totalBytes);
        // A path that does not exist gives an invalid result whose freeBytes is -1.
        const DriveSpace none = DriveSpace::of(env().root() + "/not-there");
        QVERIFY(!none.isValid());
        QCOMPARE(none.freeBytes, qint64(-1));
    }

    // --- DOS paths --------------------------------------------------------------

    void dosPathToHost_data()
    {
        QTest::addColumn<QString>("dosPath");
        // Expected paths are relative to C:'s host root, an empty string means that root itself,
        // and "-" means toHost must give no result.
        QTest::addColumn<QString>("expected"); // below C:'s root; "-" for no result

        // Setup.TMP and setup.tmp both exist; a spelling that matches one exactly goes to that
        // one.
        QTest::newRow("exact") << "C:\\Paths\\Setup.TMP" << "Paths/Setup.TMP";
        QTest::newRow("other spelling, exact") << "C:\\Paths\\setup.tmp" << "Paths/setup.tmp";
        // Parts that differ only in case resolve to the names on disk: "PATHS" to "Paths", "Deep"
        // to "deep".
        QTest::newRow("folder case-insensitive") << "c:\\PATHS\\Deep\\ReadMe.TXT" << "Paths/deep/readme.txt";
        QTest::newRow("forward slashes") << "c:/paths/deep/readme.txt" << "Paths/deep/readme.txt";
        QTest::newRow("root") << "C:\\" << "";
        QTest::newRow("bare drive") << "C:" << "";
        // A path with no drive letter, rooted or relative, is taken on C:.
        QTest::newRow("no drive") << "\\Paths\\deep" << "Paths/deep";
        QTest::newRow("relative to the drive") << "Paths\\deep" << "Paths/deep";
        QTest::newRow("dot parts") << "C:\\Paths\\.\\deep\\..\\deep\\readme.txt" << "Paths/deep/readme.txt";
        // ".." at the drive root stays at the root, so the four ".." parts leave only x.txt under
        // C:.
        QTest::newRow("dot-dot stays on the drive") << "C:\\..\\..\\Paths\\..\\..\\x.txt" << "x.txt";
        // Trailing dots and blanks are stripped from the last part, as DOS does.
        QTest::newRow("trailing dots and blanks") << "C:\\Paths\\deep\\readme.txt. . " << "Paths/deep/readme.txt";
        // A part with no match on disk is kept as written, so a path to a file about to be created
        // still resolves.
        QTest::newRow("missing parts kept") << "C:\\Paths\\New Folder\\A.txt" << "Paths/New Folder/A.txt";
        QTest::newRow("unknown drive") << "Q:\\x" << "-";
        QTest::newRow("network path") << "\\\\server\\share\\x" << "-";
        // A NUL inside the path makes it unresolvable.
        QTest::newRow("NUL inside") << QString("C:\\Paths\\Setup.TMP" + QString(QChar(0)) + ".txt") << "-";
    }

    void dosPathToHost()
    {
        QFETCH(QString, dosPath);
        QFETCH(QString, expected);
        // The files are written again for every row; both spellings of Setup.TMP must exist for
        // the exact-match rows.
        const QByteArray c = encodeHostName(env().drivePath('C'));
        writeFile(c + "/Paths/Setup.TMP", "upper");
        writeFile(c + "/Paths/setup.tmp", "lower");
        writeFile(c + "/Paths/deep/readme.txt");

        // A fresh resolver per row, built from the drive table as it stands at that point.
        const DosPathResolver resolver(DriveTable::fromEnvironment());
        const std::optional<QString> host = resolver.toHost(dosPath);
        if (expected == QLatin1String("-")) {
            QVERIFY(!host);
            return;
        }
        QVERIFY(host);
        // An empty expected part compares against the root itself, with no trailing slash.
        QCOMPARE(*host, expected.isEmpty() ? env().drivePath('C') : env().drivePath('C') + '/' + expected);
    }

    void caseCollisionsStayApart()
    {
        const QByteArray c = encodeHostName(env().drivePath('C'));
        writeFile(c + "/Twins/Setup.TMP", "upper");
        writeFile(c + "/Twins/setup.tmp", "lower");
        const DosPathResolver resolver(DriveTable::fromEnvironment());
        // Each exact spelling must reach its own file, shown by reading the content written to it.
        QFile upper(*resolver.toHost("C:\\Twins\\Setup.TMP"));
        QFile lower(*resolver.toHost("C:\\twins\\setup.tmp"));
        QVERIFY(upper.open(QIODevice::ReadOnly) && lower.open(QIODevice::ReadOnly));
        QCOMPARE(upper.readAll(), QByteArray("upper"));
        QCOMPARE(lower.readAll(), QByteArray("lower"));
        // A third spelling reaches one of the two, and always the same one.
        const QString other = *resolver.toHost("C:\\TWINS\\SETUP.tmp");
        QVERIFY(other.endsWith("/Setup.TMP") || other.endsWith("/setup.tmp"));
        QCOMPARE(*resolver.toHost("C:\\TWINS\\SETUP.tmp"), other);
    }

    void hostPathToDos()
    {
        const QString c = env().drivePath('C');
        // D:'s dosdevices entry points at a symlink to its folder: the link is resolved
        // in the root, but paths inside the drive keep their own links.
        const QString d = env().makeFolder("real-d");
        const QString linkToD = env().root() + "/link-to-d";
        QVERIFY(QFile::link(d, linkToD));
        env().addDrive('D', "hd", linkToD);
        const auto cleanUp = qScopeGuard([] { env().removeDrive('D'); });
        // alias is a link to a "real" folder that does not exist; it is only used as a name in a
        // path.
        QVERIFY(QFile::link(d + "/real", d + "/alias"));

        const DosPathResolver resolver(DriveTable::fromEnvironment());
        // The root of a drive maps to "C:\", with the trailing backslash.
        QCOMPARE(resolver.toDos(c).value_or("-"), QStringLiteral("C:\\"));
        // Dot parts are collapsed even though Dir does not exist on disk.
        QCOMPARE(resolver.toDos(c + "/Dir/./x/../File.txt").value_or("-"), QStringLiteral("C:\\Dir\\File.txt"));
        // A link inside the drive is kept as a name rather than followed, so the result is
        // "D:\alias\x".
        QCOMPARE(resolver.toDos(d + "/alias/x").value_or("-"), QStringLiteral("D:\\alias\\x"));
        // Reaching D through the link to its root gives the same letter as the real folder.
        QCOMPARE(resolver.toDos(linkToD + "/x").value_or("-"), QStringLiteral("D:\\x"));
        QCOMPARE(resolver.toDos(d + "/").value_or("-"), QStringLiteral("D:\\"));
        // C:'s path followed by "-not-c" only shares a prefix with C: and lies on no drive, so
        // there is no result.
        QCOMPARE(resolver.toDos(c + "-not-c/x").value_or("-"), QStringLiteral("-"));
        QCOMPARE(resolver.toDos(QStringLiteral("/usr/bin")).value_or("-"), QStringLiteral("-"));
        // A relative host path is taken from the current folder.
        const QString previous = QDir::currentPath();
        const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });
        QVERIFY(QDir::setCurrent(c));
        // With the current folder at C:'s root, "sub/file.txt" maps to "C:\sub\file.txt".
        QCOMPARE(resolver.toDos(QStringLiteral("sub/file.txt")).value_or("-"), QStringLiteral("C:\\sub\\file.txt"));
    }

    void bytesThatAreNotUtf8SurviveTheRoundTrip()
    {
        const QByteArray c = encodeHostName(env().drivePath('C'));
        // A name holding bytes that are not valid UTF-8.
        const QByteArray rawName = "caf\xe9 \xff.tmp";
        writeFile(c + "/Bytes/" + rawName, "latin-1");
        // A backslash is legal in a host name but is the DOS separator, so it must not split the
        // name on the way to DOS.
        writeFile(c + "/Bytes/back\\slash.tmp", "slash");

        const FolderHandle folder = FolderHandle::openRoot(decodeHostName(c + "/Bytes"));
        FolderReader reader;
        FolderListing listing;
        // Both files end in ".tmp", so both are matched.
        QVERIFY(reader.read(folder, suffixMatcher({".tmp"}), listing));
        QCOMPARE(listing.matches.size(), std::size_t(2));
        const FolderEntry *entry = findEntry(listing.matches, rawName);
        QVERIFY(entry);
        // The decoded name of the entry marks the bytes that could not be decoded.
        QVERIFY(hasEscapedBytes(entry->name()));
        // Seven is the length of the "latin-1" content.
        QCOMPARE(entry->size, qint64(7));

        const DosPathResolver resolver(DriveTable::fromEnvironment());
        for (const QByteArray &name : {rawName, QByteArray("back\\slash.tmp")}) {
            const QString dos = *resolver.toDos(decodeHostName(c + "/Bytes/" + name));
            // Exactly two backslashes (after "C:" and "Bytes") show the name became one DOS part,
            // including the file with a backslash in its name.
            QVERIFY2(dos.startsWith("C:\\Bytes\\") && dos.count('\\') == 2, qPrintable(dos));
            const QString host = *resolver.toHost(dos);
            // Encoding the resolved host path gives back the original bytes.
            QCOMPARE(encodeHostName(host), c + "/Bytes/" + name);
            const std::optional<FolderEntry> described = describeHostFile(host);
            QVERIFY(described);
            QCOMPARE(described->rawName, name);
            QVERIFY(described->isRegularFile());
        }
        // The case-insensitive look-up works on such names too.
        QCOMPARE(encodeHostName(*resolver.toHost(decodeHostName("C:\\BYTES\\CAF\xe9 \xff.TMP"))),
                 c + "/Bytes/" + rawName);
    }

    // --- enumeration --------------------------------------------------------------

    void readerMatchesAndListsSubFolders()
    {
        // Real files, a folder named like a match, a sub-folder, and links to a folder, a file and
        // a missing target.
        const QByteArray base = rootBytes() + "/reader";
        writeFile(base + "/a.tmp", "12345");
        writeFile(base + "/b.bak");
        writeFile(base + "/keep.txt");
        makeFolders(base + "/x.tmp");
        makeFolders(base + "/sub");
        QCOMPARE(::symlink("sub", base + "/folder-link.tmp"), 0);
        QCOMPARE(::symlink("a.tmp", base + "/file-link.bak"), 0);
        QCOMPARE(::symlink("missing", base + "/dangling.tmp"), 0);

        FolderReader reader;
        FolderListing listing;
        QVERIFY(reader.read(FolderHandle::openRoot(decodeHostName(base)), suffixMatcher({".tmp", ".bak"}), listing));
        // Links, the dangling one included, and the folder x.tmp are matches by name; keep.txt
        // matches no suffix.
        QCOMPARE(namesOf(listing.matches), QStringList({"a.tmp", "b.bak", "dangling.tmp", "file-link.bak",
                                                        "folder-link.tmp", "x.tmp"}));
        // Sub-folders are real folders only: folder-link.tmp is left out, and x.tmp is both a
        // match and a sub-folder.
        QCOMPARE(namesOf(listing.subFolders), QStringList({"sub", "x.tmp"}));

        const FolderEntry *file = findEntry(listing.matches, "a.tmp");
        QCOMPARE(file->maskIndex, 0);
        QCOMPARE(file->size, qint64(5));
        QCOMPARE(file->attributes & FileAttribute::Archive, FileAttribute::Archive);
        QVERIFY(file->lastWriteTime().isValid());
        QCOMPARE(findEntry(listing.matches, "b.bak")->maskIndex, 1);
        // Symlinks are the links themselves, never their targets.
        const FolderEntry *fileLink = findEntry(listing.matches, "file-link.bak");
        QVERIFY(fileLink->isSymlink() && !fileLink->isFolder());
        // A link's size is the length of its target text, five for "a.tmp", as lstat reports.
        QCOMPARE(fileLink->size, qint64(std::strlen("a.tmp")));
        const FolderEntry *folderLink = findEntry(listing.matches, "folder-link.tmp");
        QVERIFY(folderLink->isSymlink() && !folderLink->isFolder());
        QCOMPARE(findEntry(listing.matches, "x.tmp")->attributes & FileAttribute::Directory, FileAttribute::Directory);

        // Without a matcher only sub-folders are listed; without sub-folders, only matches.
        QVERIFY(reader.read(FolderHandle::openRoot(decodeHostName(base)), NameMatcher(), listing));
        QVERIFY(listing.matches.empty());
        QCOMPARE(listing.subFolders.size(), std::size_t(2));
        // The setting stays on the reader for later reads.
        reader.setListSubFolders(false);
        QVERIFY(reader.read(FolderHandle::openRoot(decodeHostName(base)), suffixMatcher({"keep.txt"}), listing));
        QCOMPARE(namesOf(listing.matches), QStringList({"keep.txt"}));
        QVERIFY(listing.subFolders.empty());
    }

    void walkNeverFollowsFolderSymlinks()
    {
        // Under one: a plain sub-folder two, a link back up (a loop), a link to a folder outside,
        // and a link to a file.
        const QByteArray base = rootBytes() + "/walk";
        writeFile(base + "/top.tmp");
        writeFile(base + "/one/two/deep.tmp");
        writeFile(base + "/elsewhere/outside.tmp");
        QCOMPARE(::symlink("..", base + "/one/two/loop"), 0);        // a loop
        QCOMPARE(::symlink(base + "/elsewhere", base + "/one/away"), 0); // a folder outside
        QCOMPARE(::symlink("deep.tmp", base + "/one/two/link.tmp"), 0);   // a file

        QStringList found;
        FolderReader reader;
        QList<QByteArray> folders;
        const bool complete = FolderWalker(reader).walk(decodeHostName(base + "/one"), suffixMatcher({".tmp"}),
                                                        [&](const QByteArray &folder, FolderListing &listing) {
            folders.append(folder);
            for (const FolderEntry &entry : listing.matches)
                found.append(decodeHostName(folder) + '/' + entry.name() + (entry.isSymlink() ? " (link)" : ""));
            return true;
        });
        QVERIFY(complete);
        // Only real folders are entered, parent before child; neither the loop nor away is
        // followed.
        QCOMPARE(folders, QList<QByteArray>({base + "/one", base + "/one/two"}));
        found.sort();
        const QString two = decodeHostName(base + "/one/two/");
        // A link to a file is still reported as a match.
        QCOMPARE(found, QStringList({two + "deep.tmp", two + "link.tmp (link)"}));

        // A symlinked folder cannot be opened as a child either.
        const FolderHandle one = FolderHandle::openRoot(decodeHostName(base + "/one"));
        QVERIFY(one.isOpen());
        QVERIFY(one.openChild(QByteArray("two")).isOpen());
        // openChild refuses both a link to a folder and "..", so a walk cannot leave the starting
        // folder through either.
        QVERIFY(!one.openChild(QByteArray("away")).isOpen());
        QVERIFY(!one.openChild(QByteArray("..")).isOpen());
    }

    void walkStopsWhenTheVisitorSaysSo()
    {
        const QByteArray base = rootBytes() + "/stop";
        makeFolders(base + "/a/b/c");
        int visited = 0;
        FolderReader reader;
        const bool complete = FolderWalker(reader).walk(decodeHostName(base), NameMatcher(),
                                                        [&](const QByteArray &, FolderListing &) { return ++visited < 2; });
        // walk returns false when the visitor ended it early.
        QVERIFY(!complete);
        QCOMPARE(visited, 2);
        // A starting folder that cannot be opened makes walk return false too.
        QVERIFY(!FolderWalker(reader).walk(env().root() + "/no-such", NameMatcher(),
                                           [](const QByteArray &, FolderListing &) { return true; }));
    }

    void walkStaysOnItsFileSystem()
    {
        // The check needs a separate file system mounted below /dev; without one there is nothing
        // to show.
        if (!isMountPoint(QStringLiteral("/dev/shm")) && !isMountPoint(QStringLiteral("/dev/pts")))
            QSKIP("/dev holds no other file system here");
        FolderReader reader;
        const QList<QByteArray> folders = walkedFolders(QStringLiteral("/dev"), reader);
        QVERIFY(folders.contains("/dev"));
        for (const QByteArray &folder : folders) {
            // Each folder either lies outside /dev/shm or /dev/shm is not a mount point; the same
            // holds for /dev/pts below.
            QVERIFY2(!folder.startsWith("/dev/shm") || !isMountPoint("/dev/shm"), folder.constData());
            QVERIFY2(!folder.startsWith("/dev/pts") || !isMountPoint("/dev/pts"), folder.constData());
        }
    }

    void walkStaysOffMountedFolders()
    {
        const QByteArray base = rootBytes() + "/mounts";
        writeFile(base + "/tmpfs/.keep");
        writeFile(base + "/bind/.keep");
        writeFile(base + "/source/inside/file.txt");
        if (!mountPrivateTmpfs(base + "/tmpfs"))
            QSKIP(qPrintable(QStringLiteral("cannot mount here: %1").arg(QString::fromLocal8Bit(std::strerror(errno)))));
        // MNT_DETACH unmounts even if something still has the mount open; unmounting bind when it
        // was never mounted just fails.
        const auto unmount = qScopeGuard([&] {
            ::umount2((base + "/tmpfs").constData(), MNT_DETACH);
            ::umount2((base + "/bind").constData(), MNT_DETACH);
        });
        // Written after mounting, so the file lies on the tmpfs, not in the folder beneath it.
        writeFile(base + "/tmpfs/sub/file.txt");
        // A bind mount shares the device of its source, yet is another mount.
        QCOMPARE(::mount((base + "/source").constData(), (base + "/bind").constData(), nullptr, MS_BIND, nullptr), 0);

        FolderReader reader;
        // The order of entries in a folder is not fixed, so the list is sorted before it is
        // compared.
        QList<QByteArray> folders = walkedFolders(decodeHostName(base), reader);
        std::sort(folders.begin(), folders.end());
        // Both mounts are left out, the bind mount too although it shares its source's device,
        // while source and its child are walked.
        QCOMPARE(folders, QList<QByteArray>({base, base + "/source", base + "/source/inside"}));
        // Started inside the tmpfs, the walk covers it.
        QCOMPARE(walkedFolders(decodeHostName(base + "/tmpfs"), reader).size(), 2);
    }

    // --- replacing a file whole --------------------------------------------------

    // On a full disk nothing is replaced: the old file keeps every byte, no temporary
    // is left, and the failure is the system's.
    void fullDiskLeavesTheOldFile()
    {
        // A small file system that can be filled; the slot skips when it cannot be mounted.
        kx::test::FullDisk disk(env().root() + QStringLiteral("/full"));
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.mountError()));
        const QString target = disk.path(QStringLiteral("Saved.kdl"));
        // The static replace writes the old content before the disk is filled.
        QVERIFY(AtomicFileWriter::replace(target, "old\r\n"));
        QVERIFY(disk.fill());

        AtomicFileWriter writer(target);
        QVERIFY(writer.open());
        // Writing 64 KiB to a full disk must fail, and commit must then refuse.
        QVERIFY(!writer.write(QByteArray(65536, 'n')));
        QVERIFY(!writer.commit());
        // The failure records the step and errno, and reason() is the system's own text for that
        // errno.
        QCOMPARE(writer.failure().step, AtomicFileWriter::Step::Write);
        QCOMPARE(writer.failure().code, ENOSPC);
        QCOMPARE(writer.reason(), QString::fromLocal8Bit(std::strerror(ENOSPC)));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old\r\n"));
        // Only the filler and the target remain, so the writer's temporary file was removed.
        QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({".filler", "Saved.kdl"}));
    }

    // The program's read-only rule holds for root too; hives, which Wine owns as
    // much as we do, are replaced with their mode kept.
    void readOnlyTarget_data()
    {
        QTest::addColumn<bool>("refuse");
        QTest::newRow("refused") << true;
        QTest::newRow("replaced") << false;
    }
    void readOnlyTarget()
    {
        QFETCH(bool, refuse);
        // The data tag is part of the file name so the two rows do not touch the same file.
        const QByteArray target = rootBytes() + "/readonly/" + QTest::currentDataTag() + ".klg";
        writeFile(target, "old");
        QCOMPARE(::chmod(target.constData(), 0444), 0);
        AtomicFileWriter::Failure failure;
        AtomicFileWriter::Rules rules;
        // replaceReadOnly is the switch under test; the refused row leaves it false.
        rules.replaceReadOnly = !refuse;
        const bool replaced = AtomicFileWriter::replace(decodeHostName(target), "new", rules, &failure);
        QCOMPARE(replaced, !refuse);
        QFile file(decodeHostName(target));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), refuse ? QByteArray("old") : QByteArray("new"));
        struct stat info;
        QCOMPARE(::stat(target.constData(), &info), 0);
        // Either way the file keeps mode 0444, so a replaced file has its mode carried over.
        QCOMPARE(info.st_mode & 07777, 0444u);
        if (refuse)
            QCOMPARE(failure.code, EACCES);
    }

    // A FIFO or a device where a file is to go is refused (a report written as root
    // must not replace /dev/null), unless the caller's own folder holds it.
    void specialFileTarget_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("refused") << false;
        QTest::newRow("replaced") << true;
    }
    void specialFileTarget()
    {
        QFETCH(bool, replace);
        makeFolders(rootBytes() + "/special");
        // The data tag keeps the two rows' FIFOs apart.
        const QByteArray target = rootBytes() + "/special/" + QTest::currentDataTag() + ".kdl";
        QCOMPARE(::mkfifo(target.constData(), 0600), 0);
        AtomicFileWriter::Rules rules;
        rules.replaceSpecialFile = replace;
        QCOMPARE(AtomicFileWriter::replace(decodeHostName(target), "list", rules), replace);
        struct stat info;
        // lstat looks at the path itself, not at what it might point to.
        QCOMPARE(::lstat(target.constData(), &info), 0);
        // The path becomes a regular file only when the rules allowed replacing the FIFO.
        QCOMPARE(S_ISREG(info.st_mode), replace);
    }

    // --- space on disk ----------------------------------------------------------------

    // Compressed extents count with their physical length, and only where the file
    // system gives it.
    void extentSpace_data()
    {
        QTest::addColumn<Extents>("extents");
        QTest::addColumn<qint64>("bytes"); // -1: not known
        // Each extent is {logical length, physical length, flags}; the first number counts for a
        // plain extent and the second for an encoded extent marked HasPhysicalLength.
        const std::uint32_t encoded = FIEMAP_EXTENT_ENCODED;
        // Plain extents add their lengths: 4096 + 8192 = 12288.
        QTest::newRow("plain extents") << Extents{{4096, 0, 0}, {8192, 0, FIEMAP_EXTENT_LAST}} << qint64(12288);
        // The compressed extent counts its 4096 physical bytes instead of 131072, plus the plain
        // 4096: 8192.
        QTest::newRow("compressed, physical length given")
            << Extents{{131072, 4096, encoded | ExtentSpace::HasPhysicalLength}, {4096, 0, FIEMAP_EXTENT_LAST}}
            << qint64(8192);
        // One encoded extent without a physical length makes the whole total unknown.
        QTest::newRow("compressed, physical length not given") << Extents{{4096, 0, 0}, {131072, 0, encoded}}
                                                               << qint64(-1);
        // A delayed-allocation extent has no place on disk yet, so the total is unknown.
        QTest::newRow("not yet on disk") << Extents{{4096, 0, FIEMAP_EXTENT_DELALLOC}} << qint64(-1);
        // A file with no extents takes no space.
        QTest::newRow("no extents") << Extents{} << qint64(0);
    }
    void extentSpace()
    {
        QFETCH(Extents, extents);
        QFETCH(qint64, bytes);
        // value_or(-1) lets an unknown result be compared against the -1 rows.
        QCOMPARE(ExtentSpace::of(extents).value_or(-1), bytes);
    }

    // --- attributes ---------------------------------------------------------------

    void attributes_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("setup");
        // The raw value stored in the DOS attribute extended attribute; an empty one means none is
        // set.
        QTest::addColumn<QByteArray>("dosAttrib"); // empty: none
        QTest::addColumn<quint32>("expected");

        using namespace FileAttribute;
        // A plain file is Archive only.
        QTest::newRow("plain file") << QByteArray("plain.txt") << "" << QByteArray() << Archive;
        QTest::newRow("read-only file") << QByteArray("ro.txt") << "read-only" << QByteArray() << (ReadOnly | Archive);
        // A name starting with a dot adds Hidden.
        QTest::newRow("hidden file") << QByteArray(".dot.txt") << "" << QByteArray() << (Hidden | Archive);
        // Folders get Directory and no Archive.
        QTest::newRow("folder") << QByteArray("folder") << "folder" << QByteArray() << Directory;
        QTest::newRow("hidden read-only folder") << QByteArray(".folder") << "read-only folder" << QByteArray()
                                                 << (Directory | Hidden | ReadOnly);
        // A stored value replaces the bits worked out from the mode and name, so this row has no
        // Archive.
        QTest::newRow("stored hidden+system") << QByteArray("stored.txt") << "" << QByteArray("0x6") << (Hidden | System);
        // Once a value is stored, the read-only mode no longer adds ReadOnly.
        QTest::newRow("stored archive on read-only") << QByteArray("ro2.txt") << "read-only" << QByteArray("0x20")
                                                     << Archive;
        // A NUL after the text of the value is accepted.
        QTest::newRow("stored with NUL") << QByteArray("nul.txt") << "" << QByteArray("0x21\0", 5) << (ReadOnly | Archive);
        // A stored value longer than its text part must still give the bits in the expected
        // column.
        QTest::newRow("Samba record") << QByteArray("samba.txt") << ""
                                      << QByteArray("0x22\0\0\x04\0\x04\0\0\0\x22\0\0\0", 16) << (Hidden | Archive);
        QTest::newRow("stored on folder") << QByteArray("sysdir") << "folder" << QByteArray("0x4") << (Directory | System);
        // A value that cannot be read is ignored, and the bits come from the file as for any
        // other.
        QTest::newRow("unreadable value ignored") << QByteArray("junk.txt") << "" << QByteArray("\x01\x02zz") << Archive;
    }

    void attributes()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, setup);
        QFETCH(QByteArray, dosAttrib);
        QFETCH(quint32, expected);

        const QByteArray folder = rootBytes() + "/attributes";
        const QByteArray path = folder + '/' + name;
        // The setup text picks what to make: a folder or a file, and whether it is read-only.
        if (setup.contains("folder"))
            makeFolders(path);
        else
            writeFile(path, "x");
        if (setup.startsWith("read-only"))
            QCOMPARE(::chmod(path.constData(), setup.contains("folder") ? 0555 : 0444), 0);
        // Some file systems refuse user extended attributes, which would leave the stored-value
        // rows meaningless, so the slot skips instead.
        if (!dosAttrib.isEmpty()
            && ::setxattr(path.constData(), kDosAttribName, dosAttrib.constData(), dosAttrib.size(), 0) != 0)
            QSKIP("this file system keeps no user extended attributes");

        // Through the enumeration and through the single-file look-up alike.
        FolderReader reader;
        FolderListing listing;
        QVERIFY(reader.read(FolderHandle::openRoot(decodeHostName(folder)),
                            [&](QStringView n) { return n == decodeHostName(name) ? 0 : -1; }, listing));
        QCOMPARE(listing.matches.size(), std::size_t(1));
        QCOMPARE(listing.matches.front().attributes, expected);
        // The single-file look-up must agree with the enumeration.
        QCOMPARE(describeHostFile(decodeHostName(path))->attributes, expected);
        ::chmod(path.constData(), 0755);
    }

    void systemFiles()
    {
        const QByteArray folder = rootBytes() + "/system";
        writeFile(folder + "/daemon.txt");
        writeFile(folder + "/mine.txt");
        // Only root can give a file to uid 1; any other run skips.
        if (::geteuid() != 0 || ::chown((folder + "/daemon.txt").constData(), 1, 1) != 0)
            QSKIP("needs root to give a file to a system account");
        const auto attributesOf = [&](const char *name) {
            return describeHostFile(decodeHostName(folder + '/' + name))->attributes;
        };
        // A file owned by uid 1 is marked System as well as Archive.
        QCOMPARE(attributesOf("daemon.txt"), FileAttribute::System | FileAttribute::Archive);
        // Root runs the tests: its own files are not system files.
        QCOMPARE(attributesOf("mine.txt"), FileAttribute::Archive);
    }

    void attributeRules()
    {
        // The comment line is skipped and tabs around the value are allowed, giving 500.
        QCOMPARE(AttributeRules::firstLoginUidFrom("# UID_MIN 1\nUID_MIN\t\t 500\nUID_MAX 60000\n"), uid_t(500));
        // SYS_UID_MIN is not UID_MIN, so the result is the default of 1000.
        QCOMPARE(AttributeRules::firstLoginUidFrom("SYS_UID_MIN 100\n"), uid_t(1000));
        const AttributeRules rules(1000, 1001);
        // Owner uid 2 is below 1000, so the file is a system file.
        QCOMPARE(rules.attributes(S_IFREG | 0644, 2, false), FileAttribute::System | FileAttribute::Archive);
        QCOMPARE(rules.attributes(S_IFREG | 0644, 1000, false), FileAttribute::Archive);
        // When the last argument is true, a link owned by the second uid gets Hidden only, with no
        // Archive.
        QCOMPARE(rules.attributes(S_IFLNK | 0777, 1001, true), FileAttribute::Hidden);
        // A folder owned by uid 0 gets no System bit with 0 as the second uid, and the next line
        // shows the same with 1001.
        QCOMPARE(AttributeRules(1000, 0).attributes(S_IFDIR | 0755, 0, false), FileAttribute::Directory);
        QCOMPARE(rules.attributes(S_IFDIR | 0755, 0, false), FileAttribute::Directory);
    }

    // --- file specifications ----------------------------------------------------------

    void fileSpecsNeverYieldFolders_data()
    {
        // The placeholder is replaced with C:'s host root before the row is used.
        QTest::addColumn<QString>("fileSpec"); // "<C>" stands for C:'s host root
        QTest::addColumn<QString>("pathPart");
        QTest::addColumn<QStringList>("paths");

        // link.tmp links to c.txt and counts as a file; the folder sub.tmp is never among the
        // results.
        const QStringList tmpFiles{"C:\\Picks\\a.tmp", "C:\\Picks\\B.TMP", "C:\\Picks\\link.tmp"};
        QTest::newRow("wildcards") << "C:\\Picks\\*.tmp" << "C:\\Picks\\" << tmpFiles;
        QTest::newRow("other case") << "c:\\PICKS\\*.TMP" << "c:\\PICKS\\"
                                    << QStringList{"c:\\PICKS\\a.tmp", "c:\\PICKS\\B.TMP", "c:\\PICKS\\link.tmp"};
        // "*.*" also takes .hidden and c.txt, but neither folder.
        QTest::newRow("every name") << "C:\\Picks\\*.*" << "C:\\Picks\\"
                                    << (tmpFiles + QStringList{"C:\\Picks\\.hidden", "C:\\Picks\\c.txt"});
        QTest::newRow("one file") << "C:\\Picks\\c.txt" << "C:\\Picks\\" << QStringList{"C:\\Picks\\c.txt"};
        // Naming a folder exactly yields nothing.
        QTest::newRow("a folder by name") << "C:\\Picks\\sub.tmp" << "C:\\Picks\\" << QStringList();
        // A specification ending in a separator names a folder and yields nothing.
        QTest::newRow("folder with separator") << "C:\\Picks\\" << "C:\\Picks\\" << QStringList();
        QTest::newRow("no such folder") << "C:\\Nothing\\*.*" << "C:\\Nothing\\" << QStringList();
        // "C:Picks.*" is relative to C:'s current folder; the path part is "C:" alone and nothing
        // matches there.
        QTest::newRow("drive only") << "C:Picks.*" << "C:" << QStringList();
        // A host path is expanded too, with its results as host paths.
        QTest::newRow("host path") << "<C>/Picks/*.tmp" << "<C>/Picks/"
                                   << QStringList{"<C>/Picks/B.TMP", "<C>/Picks/a.tmp", "<C>/Picks/link.tmp"};
    }

    void fileSpecsNeverYieldFolders()
    {
        QFETCH(QString, fileSpec);
        QFETCH(QString, pathPart);
        QFETCH(QStringList, paths);
        const QString c = env().drivePath('C');
        const QByteArray picks = encodeHostName(c) + "/Picks";
        writeFile(picks + "/a.tmp");
        writeFile(picks + "/B.TMP");
        writeFile(picks + "/c.txt");
        writeFile(picks + "/.hidden");
        makeFolders(picks + "/sub.tmp");
        makeFolders(picks + "/sub.dir");
        ::symlink("c.txt", (picks + "/link.tmp").constData());

        // Swaps the placeholder for the real root in the specification and in both expected
        // values.
        fileSpec.replace("<C>", c);
        pathPart.replace("<C>", c);
        paths.replaceInStrings("<C>", c);

        const FilePatternMatches matches = FilePatternExpander(DriveTable::fromEnvironment()).expand(fileSpec);
        QCOMPARE(matches.pathPart, pathPart);
        QStringList found = matches.paths();
        // Both lists are sorted case-insensitively because folder order is not fixed and the names
        // mix cases.
        found.sort(Qt::CaseInsensitive);
        paths.sort(Qt::CaseInsensitive);
        QCOMPARE(found, paths);
        for (const FolderEntry &entry : matches.entries)
            QVERIFY(!entry.isFolder());
        // For a host specification, DOS forms of the path part and of every result are given as
        // well.
        if (matches.hostSpec) {
            QCOMPARE(matches.dosPathPart, QStringLiteral("C:\\Picks\\"));
            QCOMPARE(matches.dosPaths().size(), paths.size());
        }
    }
};

KX_TEST_MAIN(TestPlatformFiles)
#include "test_platform_files.moc"
