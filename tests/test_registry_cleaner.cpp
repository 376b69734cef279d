// The registry cleaner: broken references, the scan, the clean with its backup files
// and the deletion log.

#include "BackupFolder.h"
#include "BrokenReferenceTest.h"
#include "HiveFormat.h"
#include "MessageBoxes.h"
#include "MountTable.h"
#include "Options.h"
#include "RegBackupFile.h"
#include "Registry.h"
#include "RegistryCleaner.h"
#include "RegistryHost.h"
#include "RegistryFixture.h"
#include "RegistryPathProbe.h"
#include "ScriptedAnswerer.h"
#include "TestEnvironment.h"
#include "TfrmLog.h"
#include "UiTextTable.h"
#include "WineServer.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kx::platform;
using namespace kx::registry;
using kx::settings::UiTextKey;
using kx::settings::UiTextTable;
using kx::test::TestEnvironment;
using namespace kx::test;

namespace {

// One backup file read back with a parser of its own.
struct ParsedBackup
{
    // Set only at the very end of a successful parse, so any early return leaves it false and the
    // caller's QVERIFY(parsed.ok) fails.
    bool ok = false;
    // True when the file opens with the bytes FF FE, the UTF-16 little-endian byte order mark; the
    // rest of the file is then read as UTF-16.
    bool unicode = false;
    QString header;
    // The second line, kept whole so the caller can check its fixed opening text.
    QString notice;
    // The key text from the fourth line, without its surrounding brackets.
    QString key;
    // Stays empty for the default value, which the line writes as @.
    QString name;
    // String for quoted data, Binary for plain hex:, otherwise the hexadecimal number inside
    // hex(...), so hex(2) gives 2.
    quint32 type = 0;
    // The value's bytes as the registry holds them: UTF-16 for string types, whatever the file's
    // encoding.
    QByteArray data;
    // The fifth line verbatim, so a test can compare the exact escaping and hex layout.
    QString valueLine;
};

// Reads a quoted string with \\ and \" escapes from line at pos (just after the quote).
bool readQuoted(const QString &line, qsizetype &pos, QString *out)
{
    // Cleared first so a failed read never leaves part of an earlier string behind.
    out->clear();
    while (pos < line.size()) {
        const QChar c = line.at(pos++);
        // An unescaped quote ends the string; pos is left just past it, where the caller expects "
        // = " or the end of the line.
        if (c == u'"')
            return true;
        if (c == u'\\') {
            if (pos >= line.size() || (line.at(pos) != u'\\' && line.at(pos) != u'"'))
                return false;
            out->append(line.at(pos++));
        } else {
            out->append(c);
        }
    }
    // The line ended before a closing quote.
    return false;
}

// Accepts only the layout of a single-value backup: header, notice, an empty line, [key], one
// value line, then nothing but empty pieces. Any other shape returns ok false. For example
// "REGEDIT4\r\n;...\r\n\r\n[HKEY_CURRENT_USER\\Software\\App]\r\n\"Dll\" = \"C:\\\\A\"\r\n\r\n"
// splits into seven pieces, the last two empty.
ParsedBackup parseBackup(const QByteArray &bytes)
{
    ParsedBackup parsed;
    // Without the byte order mark the file is taken as REGEDIT4 text.
    parsed.unicode = bytes.startsWith("\xff\xfe");
    // REGEDIT4 is read in the restoring locale's code page: only ASCII is safe there.
    if (!parsed.unicode && std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return c & 0x80; }))
        return parsed;
    // The two BOM bytes are skipped; halving the remaining size counts UTF-16 units, so an odd
    // trailing byte is dropped.
    const QString text = parsed.unicode
        ? QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2)
        : QString::fromLatin1(bytes);
    // Lines are split on CR LF only, so a bare LF would stay inside its line and break the layout
    // checks below.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // Needs at least the four fixed lines plus the value line; the third must be empty and the
    // fourth bracketed.
    if (lines.size() < 5 || !lines.at(2).isEmpty() || !lines.at(3).startsWith(u'[') || !lines.at(3).endsWith(u']'))
        return parsed;
    // Anything after the value line must be empty, which rejects a second value or stray text.
    for (qsizetype i = 5; i < lines.size(); ++i) {
        if (!lines.at(i).isEmpty())
            return parsed;
    }
    parsed.header = lines.at(0);
    parsed.notice = lines.at(1);
    parsed.key = lines.at(3).mid(1, lines.at(3).size() - 2);
    const QString &line = lines.at(4);
    parsed.valueLine = line;
    qsizetype pos = 0;
    // @ marks the default value; parsing continues right after it with the name left empty.
    if (line.startsWith(u'@')) {
        pos = 1;
    } else if (!line.startsWith(u'"') || !readQuoted(line, ++pos, &parsed.name)) {
        return parsed;
    }
    // The separator must be exactly " = " with both spaces; a bare = is rejected.
    if (line.mid(pos, 3) != QStringLiteral(" = "))
        return parsed;
    pos += 3;
    // Quoted data means a plain string; the closing quote must be the last character of the line.
    if (line.mid(pos, 1) == QStringLiteral("\"")) {
        QString data;
        if (!readQuoted(line, ++pos, &data) || pos != line.size())
            return parsed;
        parsed.type = RegType::String;
        parsed.data = utf16z(data);
        parsed.ok = true;
        return parsed;
    }
    // Otherwise the data is a hex list, and kind is the text between " = " and the first colon,
    // e.g. hex or hex(2).
    const qsizetype colon = line.indexOf(u':', pos);
    const QString kind = line.mid(pos, colon - pos);
    bool okType = true;
    // okType is false when the number inside hex(...) does not parse; this is only reported
    // through ok at the end.
    if (kind == QStringLiteral("hex"))
        parsed.type = RegType::Binary;
    else if (kind.startsWith(QStringLiteral("hex(")) && kind.endsWith(u')'))
        parsed.type = kind.mid(4, kind.size() - 5).toUInt(&okType, 16);
    else
        return parsed;
    QByteArray raw;
    // Bytes are separated by commas, and empty pieces are skipped; each must be exactly two hex
    // digits, so 4c gives 0x4C and 4 or 04c fail.
    for (const QString &byte : line.mid(colon + 1).split(u',', Qt::SkipEmptyParts)) {
        bool okByte = false;
        raw.append(char(byte.toUInt(&okByte, 16)));
        if (!okByte || byte.size() != 2)
            return parsed;
    }
    // In a REGEDIT4 file string and expandable string bytes are single-byte characters; they are
    // widened to UTF-16 so data compares with the registry's raw bytes. For example
    // hex(2):43,3a,00 becomes 43 00 3a 00 00 00, the final 00 turning into the UTF-16 NUL.
    const bool ansiString = !parsed.unicode
        && (parsed.type == RegType::String || parsed.type == RegType::ExpandString);
    if (ansiString) {
        const QString decoded = QString::fromLatin1(raw);
        parsed.data = QByteArray(reinterpret_cast<const char *>(decoded.utf16()), decoded.size() * 2);
    } else {
        // Version 5 files and non-string types already hold the exact bytes.
        parsed.data = raw;
    }
    parsed.ok = okType;
    return parsed;
}

// Answers Yes to every box, and changes a file on disk when a question comes.
class ChangingAnswerer : public kx::platform::DialogPresenter
{
public:
    // Installs itself as the message box presenter while it lives, remembering the previous one;
    // the destructor puts that one back, so scope decides when it is active.
    explicit ChangingAnswerer(QString path) : m_path(std::move(path)), m_previous(kx::platform::MessageBoxes::install(this)) {}
    ~ChangingAnswerer() override { kx::platform::MessageBoxes::install(m_previous); }

    // Records every message's kind in order; on a question it appends a newline to the file at
    // m_path, acting as another program writing that file while the question is open. With an
    // empty path the open fails and nothing is written.
    kx::platform::DialogButton showMessage(const kx::platform::MessageRequest &request) override
    {
        kinds.append(request.kind);
        if (request.kind == kx::platform::MessageKind::Question) {
            QFile file(m_path);
            if (file.open(QIODevice::Append))
                file.write("\n");
        }
        // A box whose default is No is answered Yes; any other box gets its default button.
        return request.effectiveDefault() == kx::platform::DialogButton::No ? kx::platform::DialogButton::Yes
                                                                            : request.effectiveDefault();
    }
    // Dialogs get a default-constructed answer.
    kx::platform::DialogAnswer runDialog(const kx::platform::DialogRequest &,
                                         const std::function<kx::platform::DialogAnswer()> &) override
    {
        return {};
    }

    // Message kinds in the order they were shown, compared whole by failedSaveDeletesNothing.
    QList<kx::platform::MessageKind> kinds;

private:
    QString m_path;
    kx::platform::DialogPresenter *m_previous;
};

// Makes a file immutable (chattr +i) while it lives, where the file system and the
// user's rights allow it.
class ImmutableFile
{
public:
    // An empty path does nothing and leaves isSet false; m_path is stored only when the flag was
    // set, so clear never touches a file this object did not change.
    explicit ImmutableFile(const QString &path)
    {
        if (!path.isEmpty())
            m_set = setFlag(path, true);
        if (m_set)
            m_path = path;
    }
    ~ImmutableFile() { clear(); }
    bool isSet() const { return m_set; }
    // Can be called early so the file is writable again; afterwards the destructor does nothing.
    void clear()
    {
        if (m_set)
            setFlag(m_path, false);
        m_set = false;
    }

private:
    // Reads the file's attribute flags, turns the immutable bit on or off and writes them back;
    // returns false when the file cannot be opened or either ioctl fails, e.g. when the file
    // system lacks the flag or the user may not set it.
    static bool setFlag(const QString &path, bool on)
    {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        // Read-modify-write keeps every other attribute flag as it was.
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QString m_path;
    bool m_set = false;
};

// A backup file and the value it must bring back.
struct RestoreCase
{
    // Host path of the backup file written by the cleaner.
    QString file;
    // The row as the scan listed it; its key text, value name, type and raw data are what the
    // restore must bring back.
    RegEntry entry;
};

} // namespace

// QtTest runs the private slots in declaration order, so backupsRestoreWithWine sees every backup
// that clean and backupFormats recorded in s_restoreCases before it.
class TestRegistryCleaner : public QObject
{
    Q_OBJECT

    QString m_c; // host folder of C:
    // Static so the cases collected by every data row of earlier slots are still there for the
    // restore slot.
    static inline QList<RestoreCase> s_restoreCases; // backups written by the tests

private slots:
    // Builds the C: tree the path rows below rely on: files for the present cases, a link named
    // LOOP that points at itself for the loop row, and WINLINK pointing at WINDOWS for the
    // symlinked-folder rows.
    void initTestCase()
    {
        TestEnvironment &environment = TestEnvironment::current();
        m_c = environment.drivePath('C');
        environment.makeFile("drive_c/WINDOWS/NOTEPAD.EXE", "MZ");
        environment.makeFile("drive_c/WINDOWS/README", "text");
        environment.makeFolder("drive_c/Program Files/Tool");
        environment.makeFile("drive_c/Program Files/Internet Explorer/iexplore.exe", "MZ");
        environment.makeFolder("drive_c/Steam");
        environment.makeFile("drive_c/WINDOWS/system32/only64.dll", "MZ");
        environment.makeFile("drive_c/WINDOWS/system32/drivers/etc/hosts.txt", "127.0.0.1");
        environment.makeFile("drive_c/WINDOWS/syswow64/only32.dll", "MZ");
        QFile::link("LOOP", m_c + "/LOOP");
        QFile::link(m_c + "/WINDOWS", m_c + "/WINLINK");
        // Drives of the other kinds used by the rows that must never be judged missing; G: is a
        // hard disk whose target folder is named for the "target is gone" row.
        environment.addDrive('A', QStringLiteral("floppy"));
        environment.addDrive('B', QStringLiteral("floppy"));
        environment.addDrive('D', QStringLiteral("cdrom"));
        environment.addDrive('E', QStringLiteral("network"));
        environment.addDrive('G', QStringLiteral("hd"), environment.root() + "/gone-target");
        // Fixed English texts so the status, message and log strings compared below are known.
        UiTextTable &texts = UiTextTable::global();
        texts.setText(UiTextKey::lng_reg_invref, QStringLiteral("Invalid references:"));
        texts.setText(UiTextKey::lng_reg_noinv, QStringLiteral("No invalid references found."));
        texts.setText(UiTextKey::lng_reg_analyzing, QStringLiteral("Analyzing..."));
        texts.setText(UiTextKey::lng_reg_regkey, QStringLiteral("Registry Key"));
        texts.setText(UiTextKey::lng_reg_hiveunreadable, QStringLiteral("Not deleted, its registry file cannot be read:"));
        texts.setText(UiTextKey::lng_reg_cleanstopped, QStringLiteral("Stopped."));
    }

    // Only an unquoted absolute path on the fixed disk C: that leads to "no such file or folder"
    // counts as broken; quotes, lists, commas, parameters, other drive kinds, unknown drives and
    // UNC paths are all left alone.
    void brokenReference_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("broken");
        QTest::newRow("missing folder") << "C:\\NOSUCHDIR" << true;
        QTest::newRow("missing folder, trailing backslash") << "C:\\NOSUCHDIR\\" << true;
        QTest::newRow("lower-case drive") << "c:\\nosuchdir" << true;
        QTest::newRow("existing folder") << "C:\\WINDOWS" << false;
        QTest::newRow("existing folder, other case") << "c:\\windows\\" << false;
        QTest::newRow("missing DLL in an existing folder") << "C:\\WINDOWS\\NOSUCH.DLL" << true;
        QTest::newRow("existing file") << "C:\\WINDOWS\\NOTEPAD.EXE" << false;
        QTest::newRow("existing file, other case") << "C:\\windows\\notepad.exe" << false;
        QTest::newRow("file in a missing folder") << "C:\\NOSUCHDIR\\X.DLL" << true;
        QTest::newRow("through a symlinked folder") << "C:\\WINLINK\\NOTEPAD.EXE" << false;
        QTest::newRow("missing file behind a symlinked folder") << "C:\\WINLINK\\GONE.DLL" << true;
        QTest::newRow("blank and parameter") << "C:\\WINDOWS\\NOTEPAD.EXE %1" << false;
        QTest::newRow("in double quotes") << "\"C:\\NOSUCHDIR\"" << false;
        QTest::newRow("list with semicolon") << "C:\\A;C:\\B" << false;
        QTest::newRow("comma") << "C:\\A,B" << false;
        QTest::newRow("too short") << "C:" << false;
        QTest::newRow("no backslash after colon") << "C:NOSUCHDIR" << false;
        QTest::newRow("drive A") << "A:\\NOSUCHDIR" << false;
        QTest::newRow("drive B") << "B:\\X.DLL" << false;
        QTest::newRow("CD-ROM drive") << "D:\\NOSUCHDIR" << false;
        QTest::newRow("network drive") << "E:\\NOSUCHDIR" << false;
        QTest::newRow("no such drive") << "Q:\\NOSUCHDIR" << false;
        QTest::newRow("drive whose target is gone") << "G:\\NOSUCHDIR" << false;
        QTest::newRow("no drive letter") << "\\\\server\\share\\x.dll" << false;
        // Only "no such file or folder" makes a reference missing.
        QTest::newRow("file without extension is no folder") << "C:\\WINDOWS\\README" << false;
        QTest::newRow("a file where a folder should be") << "C:\\WINDOWS\\NOTEPAD.EXE\\X.DLL" << false;
        QTest::newRow("name too long") << "C:\\" + QString(300, u'A') << false;
        QTest::newRow("file name too long") << "C:\\WINDOWS\\" + QString(300, u'A') + ".DLL" << false;
        QTest::newRow("symlink loop") << "C:\\LOOP\\X.DLL" << false;
        // Wine's hashed short names reach their folders and files; Windows-style ones do not.
        QTest::newRow("hashed short names") << "C:\\PROG~FBU\\INTE~H1A\\iexplore.exe" << false;
        QTest::newRow("hashed short names, lower case") << "c:\\prog~fbu\\inte~h1a\\IEXPLORE.EXE" << false;
        QTest::newRow("hashed short folder") << "C:\\PROG~FBU\\Tool" << false;
        QTest::newRow("missing file behind hashed names") << "C:\\PROG~FBU\\INTE~H1A\\GONE.EXE" << true;
        QTest::newRow("Windows-style short name") << "C:\\PROGRA~1\\Tool" << true;
        QTest::newRow("an 8.3 name has no short form") << "C:\\STEA~0RZ" << true;
    }

    void brokenReference()
    {
        QFETCH(QString, text);
        QFETCH(bool, broken);
        // The probe must not change the process's working directory while it checks a path.
        const QString before = QDir::currentPath();
        BrokenReferenceTest test(RegistryPathProbe::fromEnvironment());
        QCOMPARE(test.IsBrokenReference(text), broken);
        QCOMPARE(QDir::currentPath(), before);
    }

    // A path that reaches a file system other than a fixed disk is never judged missing,
    // and its mount point is judged from the mount table, without touching it.
    void otherFileSystems_data()
    {
        QTest::addColumn<QString>("fsType");
        QTest::addColumn<QString>("text");
        QTest::newRow("network mount below C:") << "nfs4" << "C:\\NET\\GONE.DLL";
        QTest::newRow("automount point below C:") << "autofs" << "C:\\NET\\GONE";
        QTest::newRow("CD-ROM below C:") << "iso9660" << "C:\\NET\\SUB\\GONE.DLL";
        QTest::newRow("unknown file system") << "fuse.somefs" << "C:\\NET\\GONE.DLL";
        QTest::newRow("reached through a symlink") << "cifs" << "C:\\OUTSIDE\\GONE.DLL";
    }

    void otherFileSystems()
    {
        QFETCH(QString, fsType);
        QFETCH(QString, text);
        // The link C:\outside is removed and made again because QFile::link does not replace an
        // existing link left by the previous row.
        const QString elsewhere = TestEnvironment::current().makeFolder("elsewhere");
        QFile::remove(m_c + "/outside");
        // The row text uses C:\OUTSIDE in upper case; the brokenReference rows show names matched
        // without regard to case.
        QFile::link(elsewhere + "/mnt", m_c + "/outside");
        QList<MountEntry> mounts = MountTable::read();
        QVERIFY(!mounts.isEmpty());
        // The mount point is given in canonical form, the form a path takes once symlinks are
        // resolved, so the OUTSIDE row must be matched after following the link.
        const QString mountPoint = text.startsWith("C:\\OUTSIDE") ? QDir(elsewhere).canonicalPath() + "/mnt"
                                                                  : QDir(m_c).canonicalPath() + "/NET";
        // A made-up entry for a mount point that is not mounted, so the probe can only learn the
        // file system from the table.
        mounts.append({987654, 1, 0, 99, "/", mountPoint, fsType, "server:/export"});
        BrokenReferenceTest test(RegistryPathProbe(DriveTable::fromEnvironment(), mounts));
        QVERIFY(!test.IsBrokenReference(text));
        // The same path with the table as it is: missing.
        BrokenReferenceTest plain(RegistryPathProbe(DriveTable::fromEnvironment(), MountTable::read()));
        QVERIFY(plain.IsBrokenReference(text));
    }

    void unknownMountsAreNotFixed()
    {
        // With an empty mount table the file system under C: is unknown, so even a missing folder
        // is not judged broken.
        BrokenReferenceTest test(RegistryPathProbe(DriveTable::fromEnvironment(), {}));
        QVERIFY(!test.IsBrokenReference("C:\\NOSUCHDIR"));
    }

    // Permission denied says nothing about existence.
    void permissionDeniedIsNotMissing()
    {
        // Switching to another user needs root, so the test runs only as root.
        if (::geteuid() != 0)
            QSKIP("switching to an unprivileged user needs root");
        TestEnvironment &environment = TestEnvironment::current();
        environment.makeFolder("drive_c/LOCKED/SUB");
        // LOCKED gets mode 0700 and stays owned by root, so the unprivileged child cannot search
        // it.
        QFile::setPermissions(m_c + "/LOCKED", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Every folder from C: up to the environment root is opened to 0755 so the child can still
        // reach C: itself and NOSUCHDIR can be found missing.
        for (QString folder = m_c; folder.startsWith(environment.root()); folder = QFileInfo(folder).path())
            ::chmod(QFile::encodeName(folder).constData(), 0755);
        // The probe is built before the fork, so the child checks paths with it unchanged.
        RegistryPathProbe probe = RegistryPathProbe::fromEnvironment();
        const pid_t child = ::fork();
        if (child == 0) {
            // Groups, then group, then user: once setuid has dropped root, setgroups and setgid
            // would fail. Exit code 100 cannot equal the expected status, so a failed switch fails
            // the test.
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(100);
            // Both states travel back in one exit status as locked * 4 + open; this keeps them
            // apart only while each state's value is below 4.
            const int locked = int(probe.folderState("C:\\LOCKED\\SUB\\GONE\\"));
            const int open = int(probe.folderState("C:\\NOSUCHDIR\\"));
            ::_exit(locked * 4 + open);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        // The locked path must be Unknown, not Missing, while the open one is Missing.
        QCOMPARE(WEXITSTATUS(status), int(PathState::Unknown) * 4 + int(PathState::Missing));
    }

    // Many names missing in one folder cost one read of it, until it changes.
    void missingNamesReadTheirFolderOnce()
    {
        TestEnvironment &environment = TestEnvironment::current();
        for (int i = 0; i < 50; ++i)
            environment.makeFile(QStringLiteral("drive_c/Big/present%1.dll").arg(i));
        RegistryPathProbe probe = RegistryPathProbe::fromEnvironment();
        // Three hundred missing names in one folder.
        for (int i = 0; i < 300; ++i)
            QCOMPARE(probe.entryState(QStringLiteral("C:\\Big\\gone%1.dll").arg(i)), PathState::Missing);
        // Other-case names need the root's listing to find the real name Big, hence the second
        // read.
        QCOMPARE(probe.entryState(QStringLiteral("C:\\BIG\\PRESENT7.DLL")), PathState::Present);
        QCOMPARE(probe.folderReads(), 2); // Big, and the root for "BIG"
        // A new file appears in Big; its modification time is set explicitly so the change is
        // visible even within the same second.
        environment.makeFile(QStringLiteral("drive_c/Big/GONE3.dll"));
        TestEnvironment::setModified(m_c + "/Big", QDateTime(QDate(2001, 2, 3), QTime(4, 5)));
        // The changed folder is read once more, and the new name in other case is found.
        QCOMPARE(probe.entryState(QStringLiteral("C:\\Big\\gone3.DLL")), PathState::Present);
        QCOMPARE(probe.folderReads(), 3);

        // Whether a missing name lies in the trash is decided once for its folder too.
        BrokenReferenceTest test(RegistryPathProbe::fromEnvironment());
        for (int i = 0; i < 300; ++i)
            QVERIFY(test.IsBrokenReference(QStringLiteral("C:\\big\\lost%1.dll").arg(i)));
        QCOMPARE(test.trashFolderLookups(), 1);
    }

    // In a 64-bit prefix a 32-bit program's values (below Wow6432Node) name system32
    // and mean syswow64; a 32-bit prefix has no such view.
    void wow64View_data()
    {
        // arch replaces the #arch line of system.reg; only64.dll exists only in system32 and
        // only32.dll only in syswow64; listed says whether the scan lists the value as broken.
        QTest::addColumn<QByteArray>("arch");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("listed");
        const QString only64 = QStringLiteral("C:\\windows\\system32\\only64.dll");
        const QString only32 = QStringLiteral("C:\\windows\\system32\\only32.dll");
        const QString machine64 = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\App");
        const QString machine32 = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\App");
        QTest::newRow("64-bit program, its file") << QByteArray("win64") << machine64 << only64 << false;
        // A 64-bit key naming system32 really means system32, where only32.dll is absent.
        QTest::newRow("64-bit program, a 32-bit file") << QByteArray("win64") << machine64 << only32 << true;
        // Below Wow6432Node the same system32 path is looked up in syswow64, where only32.dll
        // exists.
        QTest::newRow("32-bit program, its file") << QByteArray("win64") << machine32 << only32 << false;
        QTest::newRow("32-bit program, a 64-bit file") << QByteArray("win64") << machine32 << only64 << true;
        QTest::newRow("32-bit program of the default user")
            << QByteArray("win64") << "HKEY_USERS\\.Default\\Software\\Wow6432Node\\App" << only32 << false;
        QTest::newRow("32-bit classes") << QByteArray("win64")
                                        << "HKEY_CURRENT_USER\\Software\\Classes\\Wow6432Node\\CLSID\\X" << only32
                                        << false;
        // drivers\etc stays in system32 for 32-bit keys too, so hosts.txt is found there.
        QTest::newRow("drivers\\etc is not redirected")
            << QByteArray("win64") << machine32 << "C:\\windows\\system32\\drivers\\etc\\hosts.txt" << false;
        // sysnative reaches the real system32 from a 32-bit key.
        QTest::newRow("sysnative is system32")
            << QByteArray("win64") << machine32 << "C:\\windows\\sysnative\\only64.dll" << false;
        // With #arch=win32 nothing is redirected, and only64.dll is found in system32.
        QTest::newRow("32-bit prefix") << QByteArray("win32") << machine32 << only64 << false;
    }

    void wow64View()
    {
        QFETCH(QByteArray, arch);
        QFETCH(QString, key);
        QFETCH(QString, data);
        QFETCH(bool, listed);
        const std::optional<KeyLocation> location = SplitKeyPath(key);
        QVERIFY(location);
        // The second value, an existing folder, puts a value into system.reg, so the file holds
        // its #arch line even when the row's key lies in another hive.
        const QString folder = makeHives({
            text(location->root, location->path, "Dll", data),
            text(RegistryRoot::LocalMachine, "Software\\Other", "Fine", "C:\\WINDOWS"),
        });
        QByteArray system = readFile(folder + "/system.reg");
        QVERIFY(system.contains("\n#arch=win64\n"));
        // The line is replaced whole and the file written back before the cleaner reads it.
        system.replace("#arch=win64", "#arch=" + arch);
        QFile file(folder + "/system.reg");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(system) == system.size());
        file.close();
        Cleaner fixture(folder);
        kx::platform::ScriptedAnswerer answerer;
        fixture.cleaner.start();
        QCOMPARE(fixture.cleaner.list().count(), listed ? 1 : 0);
    }

    void scanListsBrokenStringValues()
    {
        // Raw hive text for a key marked #link whose value names a missing file; it is not among
        // the expected rows.
        const QByteArray linkKey = "\n[Software\\\\Linked] 1797150391\n#time=1dd8adba83120d4\n#link\n"
                                   "\"Target\"=\"C:\\\\GONE\\\\LINK.DLL\"\n";
        // Only string and expandable-string values are checked; binary, multi-string and DWORD
        // values with the same text are skipped, a value whose name is a missing path is listed by
        // its name, and the machine key below System is not listed.
        const QString folder = makeHives({
            text(RegistryRoot::CurrentUser, "Software\\App", "File", "C:\\NOSUCHDIR"),
            text(RegistryRoot::CurrentUser, "Software\\App", "Fine", "C:\\WINDOWS"),
            text(RegistryRoot::CurrentUser, "Software\\App", "C:\\WINDOWS\\GONE.DLL", "anything"),
            text(RegistryRoot::CurrentUser, "Software\\App\\Deeper", "Expand", "C:\\GONE2", RegType::ExpandString),
            {RegistryRoot::CurrentUser, "Software\\App", "Binary", RegType::Binary, utf16z("C:\\NOSUCHDIR")},
            {RegistryRoot::CurrentUser, "Software\\App", "Multi", RegType::MultiString, utf16z("C:\\NOSUCHDIR")},
            {RegistryRoot::CurrentUser, "Software\\App", "Number", RegType::Dword, QByteArray(4, '\0')},
            text(RegistryRoot::Users, ".Default\\Software\\Old", "Path", "C:\\GONE3\\A.INI"),
            text(RegistryRoot::LocalMachine, "Software\\Vendor", "Dll", "C:\\WINDOWS\\GONE4.DLL"),
            text(RegistryRoot::LocalMachine, "System\\Elsewhere", "Dll", "C:\\WINDOWS\\GONE5.DLL"),
        }, linkKey);
        Cleaner fixture(folder);
        // The model tester checks the list's signals and indexes while the scan fills it.
        QAbstractItemModelTester tester(&fixture.cleaner.list());
        kx::platform::ScriptedAnswerer answerer;
        fixture.cleaner.start();

        const RegListModel &list = fixture.cleaner.list();
        QStringList rows;
        for (int row = 0; row < list.count(); ++row) {
            const RegEntry &entry = list.entry(row);
            rows += entry.keyText + " | " + entry.valueName + " | " + entry.data + " | " + QString::number(entry.type);
        }
        // Type 1 is a plain string and 2 an expandable string; within Software\App the value
        // "C:\WINDOWS\GONE.DLL" comes before File.
        const QStringList expected = {
            "HKEY_CURRENT_USER\\Software\\App | C:\\WINDOWS\\GONE.DLL | anything | 1",
            "HKEY_CURRENT_USER\\Software\\App | File | C:\\NOSUCHDIR | 1",
            "HKEY_CURRENT_USER\\Software\\App\\Deeper | Expand | C:\\GONE2 | 2",
            "HKEY_USERS\\.Default\\Software\\Old | Path | C:\\GONE3\\A.INI | 1",
            "HKEY_LOCAL_MACHINE\\Software\\Vendor | Dll | C:\\WINDOWS\\GONE4.DLL | 1",
        };
        QCOMPARE(rows, expected);
        QCOMPARE(fixture.cleaner.RegFoundCount(), 5);
        // The first status field is empty when the scan ends; the second holds the count.
        QCOMPARE(fixture.host.status.value(0), QString());
        QCOMPARE(fixture.host.status.value(1), QStringLiteral("Invalid references: 5"));
        QCOMPARE(fixture.host.ended, 1);
        // When something is found no message box is shown.
        QVERIFY(answerer.messages().isEmpty());
        QVERIFY(fixture.cleaner.canClean());
        QCOMPARE(list.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Registry Key"));
        QCOMPARE(list.columnCount(), 4);
        // The key's write time, as stored, in "yyyy-mm-dd hh.nn:ss".
        const QString time = list.data(list.index(0, 1)).toString();
        QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d:\\d\\d$").match(time).hasMatch(), qPrintable(time));
    }

    void nothingFound()
    {
        // One value naming an existing folder, so nothing is listed.
        Cleaner fixture(makeHives({text(RegistryRoot::CurrentUser, "Software\\App", "Fine", "C:\\WINDOWS")}));
        kx::platform::ScriptedAnswerer answerer;
        fixture.cleaner.start();
        QCOMPARE(fixture.cleaner.list().count(), 0);
        QCOMPARE(fixture.host.status.value(1), QStringLiteral("Invalid references: 0"));
        // An empty result is reported by one information box, and Clean stays unavailable.
        QCOMPARE(answerer.messages().size(), 1);
        QCOMPARE(answerer.messages().first().text, QStringLiteral("No invalid references found."));
        QCOMPARE(answerer.messages().first().kind, kx::platform::MessageKind::Information);
        QVERIFY(!fixture.cleaner.canClean());
    }

    void stopDuringFirstHive()
    {
        // Four broken values spread over user.reg, userdef.reg and system.reg.
        Cleaner fixture(makeHives({
            text(RegistryRoot::CurrentUser, "Software\\A", "File", "C:\\GONE1"),
            text(RegistryRoot::CurrentUser, "Software\\B", "File", "C:\\GONE2"),
            text(RegistryRoot::Users, ".Default\\Software\\C", "File", "C:\\GONE3"),
            text(RegistryRoot::LocalMachine, "Software\\D", "File", "C:\\GONE4"),
        }));
        kx::platform::ScriptedAnswerer answerer;
        QList<RegistryCleaner::Phase> phases;
        connect(&fixture.cleaner, &RegistryCleaner::phaseChanged, this,
                [&phases](RegistryCleaner::Phase phase) { phases.append(phase); });
        // Runs whenever the scan lets events through: starting again and cleaning are both ignored
        // during a scan, and the scan is stopped as soon as the first row appears.
        fixture.host.onEvents = [&fixture] {
            fixture.cleaner.start(); // ignored while the scan runs
            fixture.cleaner.clean({0});
            if (fixture.cleaner.list().count() == 1)
                fixture.cleaner.stop();
        };
        fixture.cleaner.start();
        // Only the row found before the stop is kept.
        QCOMPARE(fixture.cleaner.list().count(), 1);
        QCOMPARE(fixture.cleaner.list().entry(0).data, QStringLiteral("C:\\GONE1"));
        QCOMPARE(fixture.host.status.value(1), QStringLiteral("Invalid references: 1"));
        QCOMPARE(fixture.host.started, 1);
        QCOMPARE(fixture.host.ended, 1);
        // No Cleaning phase: the clean({0}) calls made during the scan did nothing.
        QCOMPARE(phases, (QList{RegistryCleaner::Phase::Scanning, RegistryCleaner::Phase::Idle}));
        // An empty log also shows no clean ran.
        QVERIFY(fixture.cleaner.log().lines().isEmpty());
        // The kept row can be cleaned once the scan has stopped.
        QVERIFY(fixture.cleaner.canClean());
    }

    // Rows 2, 5 and 9 of ten; backups on and off; nothing selected.
    void clean_data()
    {
        // Rows are given out of order; the backup names end in the row index, listed from highest
        // row to lowest as expected in the log.
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<bool>("backup");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("three rows") << QList{5, 2, 9} << true
                                    << QStringList{"19990916_1405_9.reg", "19990916_1405_5.reg", "19990916_1405_2.reg"};
        QTest::newRow("backup off") << QList{5, 2, 9} << false << QStringList();
        QTest::newRow("nothing selected") << QList<int>() << true << QStringList();
    }

    void clean()
    {
        QFETCH(QList<int>, rows);
        QFETCH(bool, backup);
        QFETCH(QStringList, files);
        QList<HiveValue> values;
        for (int i = 0; i < 10; ++i)
            values += text(RegistryRoot::CurrentUser, QStringLiteral("Software\\K%1").arg(i), "File",
                           QStringLiteral("C:\\GONE\\F%1.DLL").arg(i));
        Cleaner fixture(makeHives(values));
        // Backup false must write no backup file but still delete.
        fixture.options.Backup = backup;
        // The log window follows the cleaner's log and must be shown, non-modal, by the clean.
        TfrmLog window(fixture.cleaner.log());
        kx::platform::ScriptedAnswerer answerer;
        fixture.cleaner.start();
        QCOMPARE(fixture.cleaner.list().count(), 10);
        // Copies taken before the clean, since the rows leave the list.
        QList<RegEntry> deleted;
        for (const int row : rows)
            deleted += fixture.cleaner.list().entry(row);
        // With nothing selected the hive file must stay byte for byte as it was.
        const QByteArray hiveBefore = readFile(fixture.folder + "/user.reg");

        fixture.cleaner.clean(rows);

        // Three header lines: the start text, the start time and an empty line; then one Wrote
        // line per backup in writing order.
        QStringList expectedLog = {"Registry Cleaner Log Started.", "Started: 1999-09-16 14.05.30", ""};
        for (const QString &file : files)
            expectedLog += "Wrote " + fixture.options.BackupDir + file;
        QCOMPARE(fixture.cleaner.log().lines(), expectedLog);
        QVERIFY(window.isVisible());
        QVERIFY(!window.isModal());
        QCOMPARE(window.windowTitle(), QStringLiteral("Registry Deletion Log"));
        QCOMPARE(window.findChild<QPlainTextEdit *>("txtLog")->toPlainText(), expectedLog.join('\n'));
        QCOMPARE(fixture.cleaner.list().count(), 10 - rows.size());
        QCOMPARE(fixture.host.status.value(1), QStringLiteral("Invalid references: %1").arg(10 - rows.size()));
        QVERIFY(answerer.messages().isEmpty());
        // backupFiles is compared sorted by name, so the expected list is sorted too.
        QStringList sortedFiles = files;
        sortedFiles.sort();
        QCOMPARE(fixture.backupFiles(), sortedFiles);
        if (rows.isEmpty())
            QCOMPARE(readFile(fixture.folder + "/user.reg"), hiveBefore);

        // A separate Registry read from disk shows what the clean really saved.
        Registry after(RegistryLocation{fixture.folder, false}, false);
        for (int i = 0; i < 10; ++i) {
            const RegistryKey key = after.openKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\K%1").arg(i));
            QCOMPARE(key.valueExists("File"), !rows.contains(i));
        }
        // Every backup reads back as what was deleted, type included.
        for (qsizetype i = 0; i < files.size(); ++i) {
            const RegEntry &entry = *std::find_if(deleted.cbegin(), deleted.cend(), [&](const RegEntry &e) {
                return files.at(i).endsWith(QStringLiteral("_%1.reg").arg(e.keyText.right(1)));
            });
            const ParsedBackup parsed = parseBackup(readFile(fixture.options.BackupDir + files.at(i)));
            QVERIFY(parsed.ok);
            QCOMPARE(parsed.header, QStringLiteral("REGEDIT4"));
            QVERIFY(parsed.notice.startsWith("; Backup file created by Kestrix 99 v4.x, "));
            QCOMPARE(parsed.key, entry.keyText);
            QCOMPARE(parsed.name, entry.valueName);
            QCOMPARE(parsed.type, entry.type);
            QCOMPARE(parsed.data, entry.rawData);
            // Kept for the Wine restore test.
            s_restoreCases.append({fixture.options.BackupDir + files.at(i), entry});
        }

        // The Close button hides the window.
        window.findChild<QPushButton *>("btnClose")->click();
        QVERIFY(!window.isVisible());
    }

    // Each value's backup restores it: name, type and data.
    void backupFormats_data()
    {
        // REGEDIT4 is used only when name, key and data are all ASCII and the data can be written
        // as it is; CR or LF in the data, a string without its final NUL, or any letter beyond
        // ASCII leads to the version 5 UTF-16 file.
        QTest::addColumn<QString>("key"); // below HKEY_CURRENT_USER, or a whole key text
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint32>("type");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("header");
        // An empty value line is not compared.
        QTest::addColumn<QString>("valueLine"); // empty: not compared
        // false drops the string's final UTF-16 NUL before the value is written.
        QTest::addColumn<bool>("terminated");   // the data ends in its NUL

        const QString regedit4 = QStringLiteral("REGEDIT4");
        const QString version5 = QStringLiteral("Windows Registry Editor Version 5.00");
        QTest::newRow("doubled backslashes") << "Software\\App" << "Dll" << RegType::String << "C:\\A\\B.DLL"
                                             << regedit4 << "\"Dll\" = \"C:\\\\A\\\\B.DLL\"" << true;
        QTest::newRow("default value") << "Software\\App" << "" << RegType::String << "C:\\A\\B.DLL" << regedit4
                                       << "@ = \"C:\\\\A\\\\B.DLL\"" << true;
        // In a name a quote becomes \" and a backslash \\.
        QTest::newRow("quotes and backslashes in the name") << "Software\\App" << "Say \"hi\" \\ there"
                                                            << RegType::String << "C:\\A\\B.DLL" << regedit4
                                                            << "\"Say \\\"hi\\\" \\\\ there\" = \"C:\\\\A\\\\B.DLL\"" << true;
        QTest::newRow("quote in the data") << "Software\\App" << "Q" << RegType::String << "C:\\A\\\"B.DLL"
                                           << regedit4 << "\"Q\" = \"C:\\\\A\\\\\\\"B.DLL\"" << true;
        // An expandable string in REGEDIT4 is written as hex(2) single bytes ending in 00.
        QTest::newRow("expandable string") << "Software\\App" << "Expand" << RegType::ExpandString
                                           << "C:\\A\\B.DLL" << regedit4
                                           << "\"Expand\" = hex(2):43,3a,5c,41,5c,42,2e,44,4c,4c,00" << true;
        // CR and LF cannot be written inside quotes, so the value goes out as hex(1) UTF-16 bytes.
        QTest::newRow("CR and LF in the data") << "Software\\App" << "Lines" << RegType::String
                                               << "C:\\A\\x\r\ny.DLL" << version5
                                               << "\"Lines\" = hex(1):43,00,3a,00,5c,00,41,00,5c,00,78,00,0d,00,0a,00,79,00,"
                                                  "2e,00,44,00,4c,00,4c,00,00,00" << true;
        // A string without its final NUL must keep exactly its bytes, which quoted text cannot
        // express.
        QTest::newRow("string without its final NUL") << "Software\\App" << "Bare" << RegType::String
                                                      << "C:\\A\\B.DLL" << version5
                                                      << "\"Bare\" = hex(1):43,00,3a,00,5c,00,41,00,5c,00,42,00,2e,00,44,"
                                                         "00,4c,00,4c,00" << false;
        QTest::newRow("expandable string without its final NUL") << "Software\\App" << "Bare" << RegType::ExpandString
                                                                 << "C:\\A\\B.DLL" << version5 << "" << false;
        QTest::newRow("letters beyond ASCII") << "Software\\App" << "Pfad" << RegType::String
                                              << "C:\\A\\\u00c4rger\u20ac\u00e9.DLL" << version5 << "" << true;
        QTest::newRow("letters beyond ASCII in the key") << "Software\\M\u00fcller" << "Dll" << RegType::String
                                                         << "C:\\A\\B.DLL" << version5 << "" << true;
        // In a version 5 file a letter outside Windows-1252 can be written inside quotes.
        QTest::newRow("letters beyond Windows-1252 in the data") << "Software\\App" << "Greek" << RegType::String
                                                                 << "C:\\A\\\u03a9mega.DLL" << version5
                                                                 << "\"Greek\" = \"C:\\\\A\\\\\u03a9mega.DLL\"" << true;
        QTest::newRow("letters beyond Windows-1252 in the key") << "Software\\\u041a\u043b\u044e\u0447" << "Dll"
                                                                << RegType::String << "C:\\A\\B.DLL" << version5
                                                                << "" << true;
        QTest::newRow("expandable string beyond Windows-1252") << "Software\\App" << "\u65e5\u672c"
                                                               << RegType::ExpandString << "C:\\A\\\u65e5.DLL"
                                                               << version5 << "" << true;
        QTest::newRow("default user's key") << "HKEY_USERS\\.Default\\Software\\App" << "Dll" << RegType::String
                                            << "C:\\A\\B.DLL" << regedit4 << "" << true;
        QTest::newRow("machine key") << "HKEY_LOCAL_MACHINE\\Software\\App" << "Dll" << RegType::String
                                     << "C:\\A\\B.DLL" << regedit4 << "" << true;
    }

    void backupFormats()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(quint32, type);
        QFETCH(QString, data);
        QFETCH(QString, header);
        QFETCH(QString, valueLine);
        QFETCH(bool, terminated);
        // A key text starting with HKEY_ is taken whole; anything else lies below
        // HKEY_CURRENT_USER.
        const QString keyText = key.startsWith("HKEY_") ? key : "HKEY_CURRENT_USER\\" + key;
        const std::optional<KeyLocation> location = SplitKeyPath(keyText);
        QVERIFY(location);
        HiveValue value = text(location->root, location->path, name, data, type);
        // Two bytes: one UTF-16 NUL.
        if (!terminated)
            value.data.chop(2);
        Cleaner fixture(makeHives({value}));
        kx::platform::ScriptedAnswerer answerer;
        fixture.cleaner.start();
        QCOMPARE(fixture.cleaner.list().count(), 1);
        const RegEntry entry = fixture.cleaner.list().entry(0);
        fixture.cleaner.clean({0});
        QCOMPARE(fixture.cleaner.list().count(), 0);
        // One value cleaned gives one backup, named with index 0.
        QCOMPARE(fixture.backupFiles(), QStringList{"19990916_1405_0.reg"});

        const ParsedBackup parsed = parseBackup(readFile(fixture.options.BackupDir + "19990916_1405_0.reg"));
        QVERIFY(parsed.ok);
        QCOMPARE(parsed.header, header);
        if (!valueLine.isEmpty())
            QCOMPARE(parsed.valueLine, valueLine);
        QCOMPARE(parsed.key, keyText);
        QCOMPARE(parsed.name, name);
        QCOMPARE(parsed.type, type);
        QCOMPARE(parsed.data, entry.rawData);
        // The backup matches both the row's raw data and the bytes written into the hive.
        QCOMPARE(parsed.data, value.data);
        s_restoreCases.append({fixture.options.BackupDir + "19990916_1405_0.reg", entry});
        // The key itself is kept; only the value goes.
        Registry after(RegistryLocation{fixture.folder, false}, false);
        const RegistryKey cleaned = after.openKey(location->root, location->path);
        QVERIFY(cleaned.isValid());
        QVERIFY(!cleaned.valueExists(name));
    }

    // Every backup the tests above wrote restores with Wine's regedit, type and bytes
    // exactly, also in a locale whose code page is not Windows-1252.
    void backupsRestoreWithWine()
    {
        // Without wine the test is skipped and reports that the backups were not restored.
        const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
        if (wine.isEmpty())
            QSKIP("wine is not installed: the backups were not restored with wine regedit");
        if (s_restoreCases.isEmpty())
            QSKIP("no backups were written in this run");
        // wineserver is looked for on the PATH, then at two fixed paths; it may stay empty.
        QString server = QStandardPaths::findExecutable(QStringLiteral("wineserver"));
        for (const char *candidate : {"/usr/lib/wine/wineserver64", "/usr/lib/wine/wineserver32"}) {
            if (server.isEmpty() && QFileInfo(QString::fromLatin1(candidate)).isExecutable())
                server = QString::fromLatin1(candidate);
        }
        // A fresh prefix, separate from the test hives.
        const QString prefix = TestEnvironment::current().makeFolder(QStringLiteral("wine-restore"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("WINEPREFIX"), prefix);
        environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
        // A Russian UTF-8 locale, whose ANSI code page is not Windows-1252, so any REGEDIT4 text
        // outside ASCII would be read differently.
        environment.insert(QStringLiteral("LANG"), QStringLiteral("ru_RU.UTF-8"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("ru_RU.UTF-8"));
        // Without DISPLAY wine opens no window.
        environment.remove(QStringLiteral("DISPLAY"));
        // Success only when the program ends normally with exit code 0 within ten minutes (600000
        // ms).
        const auto run = [&environment](const QString &program, const QStringList &arguments) {
            QProcess process;
            process.setProcessEnvironment(environment);
            process.start(program, arguments);
            return process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit
                && process.exitCode() == 0;
        };
        // wineserver -w waits until the server has ended, so its registry is on disk before it is
        // read; with no server found there is nothing to wait for.
        const auto waitForServer = [&] { return server.isEmpty() || run(server, {QStringLiteral("-w")}); };
        // wineboot -i sets up the new prefix before the first import.
        QVERIFY(run(wine, {QStringLiteral("wineboot"), QStringLiteral("-i")}) && waitForServer());
        // One at a time: several tests back up values of the same name.
        for (const RestoreCase &restore : std::as_const(s_restoreCases)) {
            // The host path is reached through drive Z:, which Wine maps to the host's root by
            // default, with slashes turned into backslashes.
            const QString dosFile = QStringLiteral("Z:") + QString(restore.file).replace(u'/', u'\\');
            QVERIFY2(run(wine, {QStringLiteral("regedit"), QStringLiteral("/s"), dosFile}) && waitForServer(),
                     qPrintable(restore.file));
            const std::optional<KeyLocation> location = SplitKeyPath(restore.entry.keyText);
            QVERIFY(location);
            // The prefix's hives are read afresh after every import.
            Registry restored(RegistryLocation::wine(prefix), false);
            quint32 type = 0;
            // readData returns the bytes and fills in the stored type.
            const std::optional<QByteArray> data =
                restored.openKey(location->root, location->path).readData(restore.entry.valueName, &type);
            QVERIFY2(data && type == restore.entry.type && *data == restore.entry.rawData, qPrintable(restore.file));
        }
    }

    // A value whose name cannot be written into a backup stays.
    void unwritableNameIsKept()
    {
        // CR and LF in a value name cannot be written into a .reg line in either format, so the
        // row must survive the clean.
        Cleaner fixture(makeHives({text(RegistryRoot::CurrentUser, "Software\\App", "C:\\GONE\\A\r\nB.DLL", "x")}));
        kx::platform::ScriptedAnswerer answerer;
        fixture.cleaner.start();
        QCOMPARE(fixture.cleaner.list().count(), 1);
        fixture.cleaner.clean({0});
        QCOMPARE(fixture.cleaner.list().count(), 1);
        QVERIFY(fixture.backupFiles().isEmpty());
        // Three header lines plus the one line about the kept value.
        QCOMPARE(fixture.cleaner.log().lines().size(), 4);
        QVERIFY(fixture.cleaner.log().lines().last().startsWith("Not deleted, its backup could not be written: "));
        Registry after(RegistryLocation{fixture.folder, false}, false);
        QVERIFY(after.openKey(RegistryRoot::CurrentUser, "Software\\App").valueExists("C:\\GONE\\A\r\nB.DLL"));
    }

    // A backup that was asked for but could not be written keeps the value.
    void failedBackupKeepsValue()
    {
        Cleaner fixture(makeHives({text(RegistryRoot::CurrentUser, "Software\\App", "Dll", "C:\\GONE\\A.DLL")}));
        // The backup folder option points at a path where a file is placed below.
        fixture.options.BackupDir = TestEnvironment::current().root() + "/no-backup-here/";
        // Neither the folder nor the fall-back can be made: a file stands in the way.
        const QString sys = TestEnvironment::current().dataHome() + "/kestrix99/sys";
        QDir(sys).removeRecursively();
        TestEnvironment::current().makeFile(QDir(TestEnvironment::current().root()).relativeFilePath(sys));
        QFile::remove(TestEnvironment::current().root() + "/no-backup-here");
        TestEnvironment::current().makeFile("no-backup-here");
        kx::platform::ScriptedAnswerer answerer;
        // Yes to the question whether to create the missing folder.
        answerer.queueButton(kx::platform::DialogButton::Yes);
        fixture.cleaner.start();
        fixture.cleaner.clean({0});
        // The blocking files are removed before any check so a failing check leaves nothing behind
        // for later tests.
        QFile::remove(sys);
        QFile::remove(TestEnvironment::current().root() + "/no-backup-here");

        QCOMPARE(fixture.cleaner.list().count(), 1);
        const QStringList &log = fixture.cleaner.log().lines();
        // Three header lines, the switch to the fall-back folder, then the value kept because its
        // backup failed.
        QCOMPARE(log.size(), 5);
        QVERIFY(log.at(3).startsWith("The specified directory didn't exist, switching to: "));
        QVERIFY(log.at(4).startsWith("Not deleted, its backup could not be written: "));
        Registry after(RegistryLocation{fixture.folder, false}, false);
        QVERIFY(after.openKey(RegistryRoot::CurrentUser, "Software\\App").valueExists("Dll"));
    }

    // The missing backup folder: Yes creates every missing level; No switches to the
    // data folder's sys/backup/, and so does an empty or relative option that names no
    // folder (never the root of a drive).
    void missingBackupFolder_data()
    {
        // "*" means a missing folder made per answer, so the rows do not share one.
        QTest::addColumn<QString>("option"); // "*": a missing folder of the test's own
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<bool>("intoFallback");
        QTest::newRow("Yes") << "*" << true << false;
        QTest::newRow("No") << "*" << false << true;
        QTest::newRow("empty option, Yes") << "" << true << true;
        // A relative option names no folder on any drive, so even Yes leads to the fall-back
        // folder.
        QTest::newRow("relative option, Yes") << "Backup\\Reg\\" << true << true;
        QTest::newRow("drive-relative option, Yes") << "\\Backup\\" << true << true;
    }

    void missingBackupFolder()
    {
        QFETCH(QString, option);
        QFETCH(bool, answerYes);
        QFETCH(bool, intoFallback);
        Cleaner fixture(makeHives({
            text(RegistryRoot::CurrentUser, "Software\\App", "One", "C:\\GONE\\A.DLL"),
            text(RegistryRoot::CurrentUser, "Software\\App", "Two", "C:\\GONE\\B.DLL"),
        }));
        // The answer is part of the folder name, giving the Yes and No rows separate folders.
        const QString missing = option != QLatin1String("*")
            ? option
            : TestEnvironment::current().root() + QStringLiteral("/missing-%1/a/b/").arg(answerYes);
        fixture.options.BackupDir = missing;
        const QString fallback = BackupFolder::fallbackHostFolder();
        // The fall-back folder is emptied so the count of two files below comes from this run
        // only.
        QDir(fallback).removeRecursively();
        kx::platform::ScriptedAnswerer answerer;
        answerer.queueButton(answerYes ? kx::platform::DialogButton::Yes : kx::platform::DialogButton::No);
        fixture.cleaner.start();
        fixture.cleaner.clean({0, 1});

        // Once the folder has been dealt with for the first value, the second value asks nothing.
        QCOMPARE(answerer.messages().size(), 1); // asked once: the folder exists for the second value
        const kx::platform::MessageRequest &question = answerer.messages().first();
        // The question's title is the folder as given in the option.
        QCOMPARE(question.title, missing);
        QCOMPARE(question.text, QStringLiteral("The Directory you specified doesn't exist.\nDo you want to create it?"));
        QCOMPARE(question.kind, kx::platform::MessageKind::Question);
        QCOMPARE(question.buttons, kx::platform::DialogButton::Yes | kx::platform::DialogButton::No);
        // Both values' backups land in one folder: the fall-back or the newly made one.
        QCOMPARE(QDir(intoFallback ? fallback : missing).entryList(QDir::Files).size(), 2);
        if (intoFallback)
            QVERIFY(fixture.options.BackupDir.endsWith("kestrix99/sys/backup/"));
        // A switch line is logged only when Yes was answered but the option named no usable
        // folder; No switches without that line. Five lines are three header lines plus two Wrote
        // lines.
        const bool switchLine = intoFallback && answerYes;
        QCOMPARE(fixture.cleaner.log().lines().size(), switchLine ? 6 : 5);
        if (switchLine)
            QCOMPARE(fixture.cleaner.log().lines().at(3),
                     "The specified directory didn't exist, switching to: " + fixture.options.BackupDir);
        // Both values are deleted in every row.
        QCOMPARE(fixture.cleaner.list().count(), 0);
    }

    // An earlier backup of the same minute and index is never overwritten.
    void existingBackupIsKept()
    {
        Cleaner fixture(makeHives({text(RegistryRoot::CurrentUser, "Software\\App", "Dll", "C:\\GONE\\A.DLL")}));
        // A file with the name the new backup would get, written before the clean.
        QFile old(fixture.options.BackupDir + "19990916_1405_0.reg");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier backup");
        old.close();
        kx::platform::ScriptedAnswerer answerer;
        fixture.cleaner.start();
        fixture.cleaner.clean({0});
        QCOMPARE(readFile(old.fileName()), QByteArray("earlier backup"));
        // The new backup gets the suffix -1 instead of replacing the earlier file.
        QCOMPARE(fixture.backupFiles(), (QStringList{"19990916_1405_0-1.reg", "19990916_1405_0.reg"}));
        QCOMPARE(fixture.cleaner.log().lines().last(), "Wrote " + fixture.options.BackupDir + "19990916_1405_0-1.reg");
    }

    // Between scan and Clean a value changes or goes away.
    void valueChangedSinceScan_data()
    {
        // Only the three rows below exist; data or type changes keep the row, a value already gone
        // drops it.
        QTest::addColumn<QString>("change"); // "data", "type", "deleted", "key deleted"
        QTest::addColumn<bool>("rowStays");
        QTest::newRow("data changed") << "data" << true;
        QTest::newRow("type changed") << "type" << true;
        QTest::newRow("value already gone") << "deleted" << false;
    }

    void valueChangedSinceScan()
    {
        QFETCH(QString, change);
        QFETCH(bool, rowStays);
        Cleaner fixture(makeHives({
            text(RegistryRoot::CurrentUser, "Software\\App", "Dll", "C:\\GONE\\A.DLL"),
            text(RegistryRoot::CurrentUser, "Software\\App", "Keep", "kept"),
        }));
        kx::platform::ScriptedAnswerer answerer;
        fixture.cleaner.start();
        {
            // A second Registry writes the change and saves it before Clean, acting as another
            // program.
            Registry other(RegistryLocation{fixture.folder, false}, false);
            RegistryKey key = other.openKey(RegistryRoot::CurrentUser, "Software\\App");
            if (change == "data")
                QVERIFY(key.writeString("Dll", "C:\\WINDOWS\\NOTEPAD.EXE"));
            else if (change == "type")
                QVERIFY(key.writeString("Dll", "C:\\GONE\\A.DLL", RegType::ExpandString));
            else
                QVERIFY(key.deleteValue("Dll"));
            QVERIFY(other.save());
        }
        fixture.cleaner.clean({0});
        QCOMPARE(fixture.cleaner.list().count(), rowStays ? 1 : 0);
        // In no row is a backup written: a changed value is skipped and a missing one has nothing
        // to save.
        QVERIFY(fixture.backupFiles().isEmpty());
        Registry after(RegistryLocation{fixture.folder, false}, false);
        const RegistryKey key = after.openKey(RegistryRoot::CurrentUser, "Software\\App");
        QCOMPARE(key.valueExists("Dll"), rowStays);
        QVERIFY(key.valueExists("Keep"));
        // A skipped value is named in the last log line.
        if (rowStays)
            QVERIFY(fixture.cleaner.log().lines().last().startsWith("Skipped, changed since the scan: "));
    }

    // All hives are saved or none: whichever hive fails (another program wrote it while
    // the backup folder question was open, or it cannot be replaced), no hive file
    // changes, every row stays and the log says nothing was deleted.
    void failedSaveDeletesNothing_data()
    {
        // Each of the three hive files fails in turn, either by another writer's change or by
        // being immutable.
        QTest::addColumn<QString>("hive");
        QTest::addColumn<bool>("immutable"); // else changed by another writer
        for (const char *hive : {"user.reg", "system.reg", "userdef.reg"}) {
            QTest::addRow("%s changed by another writer", hive) << QString::fromLatin1(hive) << false;
            QTest::addRow("%s immutable", hive) << QString::fromLatin1(hive) << true;
        }
    }

    void failedSaveDeletesNothing()
    {
        QFETCH(QString, hive);
        QFETCH(bool, immutable);
        const QString folder = makeHives({
            text(RegistryRoot::CurrentUser, "Software\\App", "One", "C:\\GONE\\A.DLL"),
            text(RegistryRoot::Users, ".Default\\Software\\App", "Two", "C:\\GONE\\B.DLL"),
            text(RegistryRoot::LocalMachine, "Software\\App", "Three", "C:\\GONE\\C.DLL"),
        });
        Cleaner fixture(folder);
        // A backup folder that does not exist yet, one per data row, so every clean asks the
        // folder question at which ChangingAnswerer changes the hive.
        fixture.options.BackupDir = TestEnvironment::current().root() + "/save-fails-" + QTest::currentDataTag() + '/';
        const QString target = folder + '/' + hive;
        // Only the immutable rows flag the hive; the others pass an empty path and get nothing
        // set.
        ImmutableFile locked(immutable ? target : QString());
        if (immutable && !locked.isSet())
            QSKIP("this file system cannot make a file immutable (chattr +i) for this user");
        // The immutable rows give an empty path, so the answerer writes nothing.
        ChangingAnswerer answerer(immutable ? QString() : target);
        fixture.cleaner.start();
        QCOMPARE(fixture.cleaner.list().count(), 3);
        QMap<QString, QByteArray> before;
        for (const char *name : {"user.reg", "system.reg", "userdef.reg"})
            before[name] = readFile(folder + '/' + name);
        // The expected content includes the newline the answerer will append at the question.
        if (!immutable)
            before[hive] += '\n'; // the other writer's change, made at the question

        fixture.cleaner.clean({0, 1, 2});
        // The flag is cleared before the checks so the file can be read and removed afterwards.
        locked.clear();

        QCOMPARE(fixture.cleaner.list().count(), 3);
        QCOMPARE(fixture.host.status.value(1), QStringLiteral("Invalid references: 3"));
        const QString last = fixture.cleaner.log().lines().last();
        QVERIFY2(last.startsWith("The registry could not be saved, nothing was deleted: ") && last.contains(hive),
                 qPrintable(last));
        // A question for the folder, then a warning for the failed save.
        QCOMPARE(answerer.kinds, (QList{kx::platform::MessageKind::Question, kx::platform::MessageKind::Warning}));
        for (auto file = before.cbegin(); file != before.cend(); ++file)
            QVERIFY2(readFile(folder + '/' + file.key()) == file.value(), qPrintable(file.key()));
        // Hidden files are listed too, so no temporary or extra file may be left in the hive
        // folder.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{"system.reg", "user.reg", "userdef.reg"}));
    }

    // A hive that cannot be read at Clean says nothing about its values: they keep
    // their rows and the log names the file and why.
    void unreadableHiveAtClean_data()
    {
        // After the scan the hive is replaced by damaged content, a folder or a FIFO.
        QTest::addColumn<QString>("replacement"); // "damaged", "folder", "fifo"
        QTest::newRow("damaged") << "damaged";
        QTest::newRow("replaced by a folder") << "folder";
        QTest::newRow("replaced by a FIFO") << "fifo";
    }

    void unreadableHiveAtClean()
    {
        QFETCH(QString, replacement);
        const QString folder = makeHives({text(RegistryRoot::CurrentUser, "Software\\App", "Dll", "C:\\GONE\\A.DLL")});
        Cleaner fixture(folder);
        kx::platform::ScriptedAnswerer answerer;
        fixture.cleaner.start();
        QCOMPARE(fixture.cleaner.list().count(), 1);
        const QString hive = folder + "/user.reg";
        QVERIFY(QFile::remove(hive));
        if (replacement == "damaged") {
            QFile file(hive);
            // Nine bytes starting with a NUL, so the file no longer parses as a hive.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray("\0garbage\n", 9)) == 9);
        } else if (replacement == "folder") {
            QVERIFY(QDir().mkpath(hive));
        } else {
            QCOMPARE(::mkfifo(QFile::encodeName(hive).constData(), 0600), 0);
        }
        fixture.cleaner.clean({0});

        // The row and the found count both stay, since nothing is known about the value.
        QCOMPARE(fixture.cleaner.list().count(), 1);
        QCOMPARE(fixture.cleaner.RegFoundCount(), 1);
        const QString last = fixture.cleaner.log().lines().last();
        // The log names the value, the hive file and, in parentheses, why it could not be read.
        QVERIFY2(last.startsWith("Not deleted, its registry file cannot be read: HKEY_CURRENT_USER\\Software\\App\\Dll (")
                     && last.contains(hive),
                 qPrintable(last));
        QVERIFY(fixture.backupFiles().isEmpty());
    }

    // Stop during a Clean ends it before the next value: what was done is saved and logged.
    void stopDuringClean()
    {
        QList<HiveValue> values;
        // Three values in keys K0 to K2, one row each.
        for (int i = 0; i < 3; ++i)
            values += text(RegistryRoot::CurrentUser, QStringLiteral("Software\\K%1").arg(i), "File",
                           QStringLiteral("C:\\GONE\\F%1.DLL").arg(i));
        Cleaner fixture(makeHives(values));
        kx::platform::ScriptedAnswerer answerer;
        fixture.cleaner.start();
        int rounds = 0;
        // The second round comes before the second value, so exactly one value is done.
        fixture.host.onEvents = [&] {
            if (++rounds == 2) // before the second value
                fixture.cleaner.stop();
        };
        fixture.cleaner.clean({0, 1, 2});

        // Only the highest row, index 2, was cleaned before the stop.
        QCOMPARE(fixture.backupFiles(), QStringList{"19990916_1405_2.reg"});
        const QStringList &log = fixture.cleaner.log().lines();
        // After the three header lines: the backup written, then the stop text.
        QCOMPARE(log.mid(3), (QStringList{"Wrote " + fixture.options.BackupDir + "19990916_1405_2.reg", "Stopped."}));
        QCOMPARE(fixture.cleaner.list().count(), 2);
        QCOMPARE(fixture.host.status.value(1), QStringLiteral("Invalid references: 2"));
        QCOMPARE(fixture.cleaner.phase(), RegistryCleaner::Phase::Idle);
        Registry after(RegistryLocation{fixture.folder, false}, false);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(after.openKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\K%1").arg(i)).valueExists("File"),
                     i != 2);
    }

    void runningWineServerDeletesNothing()
    {
        const QString folder = makeHives({text(RegistryRoot::CurrentUser, "Software\\App", "Dll", "C:\\GONE\\A.DLL")});
        Cleaner fixture(folder, true);
        kx::platform::ScriptedAnswerer answerer;
        fixture.cleaner.start();
        const QByteArray before = readFile(folder + "/user.reg");
        {
            // The fake server holds the prefix's lock for this block only, and is gone before the
            // checks.
            FakeWineServer server(folder);
            QVERIFY(server.locked());
            fixture.cleaner.clean({0});
        }
        // With a server running the hive is not written at all.
        QCOMPARE(readFile(folder + "/user.reg"), before);
        QCOMPARE(fixture.cleaner.list().count(), 1);
        QVERIFY(fixture.backupFiles().isEmpty());
        // One error box, naming wineserver.
        QCOMPARE(answerer.messages().size(), 1);
        QCOMPARE(answerer.messages().first().kind, kx::platform::MessageKind::Error);
        QVERIFY(answerer.messages().first().text.contains("wineserver"));
        // Three header lines plus one line for the refusal.
        QCOMPARE(fixture.cleaner.log().lines().size(), 4);
    }

    void splitKeyPath_data()
    {
        QTest::addColumn<QString>("keyText");
        // -1 means SplitKeyPath returns no location.
        QTest::addColumn<int>("root"); // -1: none
        QTest::addColumn<QString>("path");
        // The path keeps its leading backslash.
        QTest::newRow("current user") << "HKEY_CURRENT_USER\\Software\\X" << int(RegistryRoot::CurrentUser)
                                      << "\\Software\\X";
        QTest::newRow("users") << "HKEY_USERS\\.Default\\Y" << int(RegistryRoot::Users) << "\\.Default\\Y";
        QTest::newRow("machine") << "HKEY_LOCAL_MACHINE\\Software" << int(RegistryRoot::LocalMachine) << "\\Software";
        // A hive alone gives the path "\".
        QTest::newRow("hive alone") << "HKEY_USERS" << int(RegistryRoot::Users) << "\\";
        // HKEY_CLASSES_ROOT is not one of the roots handled here.
        QTest::newRow("unknown hive") << "HKEY_CLASSES_ROOT\\x" << -1 << "";
    }

    void splitKeyPath()
    {
        QFETCH(QString, keyText);
        QFETCH(int, root);
        QFETCH(QString, path);
        const std::optional<KeyLocation> location = SplitKeyPath(keyText);
        QCOMPARE(location.has_value(), root >= 0);
        if (location) {
            QCOMPARE(int(location->root), root);
            QCOMPARE(location->path, path);
        }
        // ParsePath doubles every backslash, as a quoted .reg string needs.
        QCOMPARE(RegBackupFile::ParsePath("C:\\WIN\\X.DLL"), QStringLiteral("C:\\\\WIN\\\\X.DLL"));
    }
};

KX_TEST_MAIN(TestRegistryCleaner)
#include "test_registry_cleaner.moc"
