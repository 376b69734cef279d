/*
 * Tests the junk search, first on its own and then through the main window. SearchUnderTest links
 * a JunkSearch to a file list of its own and to a RecordingHost, so tests can read what was
 * listed, counted and entered. WindowUnderTest builds the full window from a settings store and a
 * command line, then drives it through named controls: it types a folder mask into edtDirectory
 * and clicks btnFind. initTestCase lays out one tree under drive C:\Temp that several tests share.
 * Tests that need other files make them in folders of their own, or add drives that they remove
 * again.
 */
#include "CommandLine.h"
#include "DriveTable.h"
#include "FolderMask.h"
#include "JunkSearch.h"
#include "JunkSearchHost.h"
#include "SettingsStore.h"
#include "TDiskListView.h"
#include "TFileListView.h"
#include "NamedControl.h"
#include "PlainDelete.h"
#include "TestEnvironment.h"
#include "TfrmMain.h"
#include "UiTextTable.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include <unistd.h>

using kx::scan::JunkSearch;
using kx::scan::JunkSearchRules;
using kx::settings::UiTextKey;
using kx::settings::uiText;
using kx::test::TestEnvironment;

namespace {

// Every test uses this one shared environment, which maps drive letters to host folders and makes
// the files.
TestEnvironment &env() { return TestEnvironment::current(); }

// A file below drive C: ("rules/a.tmp"), with size bytes of content; returns the host path.
QString makeDriveFile(const QString &relativePath, qint64 size = 1)
{
    // The content is size copies of 'x', so a size of 0 makes an empty file; the zero-length rule
    // and the kilobyte rounding tests depend on that.
    return env().makeFile(QStringLiteral("drive_c/") + relativePath, QByteArray(size, 'x'));
}

// Records what the search reports; asks it to stop at the given handling of messages.
class RecordingHost : public kx::scan::JunkSearchHost
{
public:
    void folderEntered(const QString &folder, int) override { folders.append(folder); }
    void foundFilesChanged(int, std::int64_t) override {}
    // Counting starts at 1, so the default stopAtCall of -1 never matches and the search is never
    // stopped.
    void processEvents() override
    {
        if (++calls == stopAtCall)
            stop = true;
    }
    // The search sees stop only after the processEvents call that set it, which lets a test pick
    // the exact point where the stop arrives.
    bool stopRequested() const override { return stop; }

    // Stops the search at this processEvents call; -1 means never.
    int stopAtCall = -1;
    // Number of processEvents calls, which walkAndOrder checks against folders times masks.
    int calls = 0;
    bool stop = false;
    // The DOS folders in the order the search reported entering them.
    QStringList folders;
};

// A search over drive C: with its own list and host.
struct SearchUnderTest
{
    // Members are built in declaration order, so list and host exist before search takes
    // references to them. The drive table is read from the environment here, so a test must add
    // its drives before it builds this object.
    SearchUnderTest() : search(*list.model(), kx::platform::DriveTable::fromEnvironment(), host) {}

    // The full DOS names listed, in the list's order.
    QStringList listed() const
    {
        QStringList names;
        // Reads each row's full DOS path, not the host path, so the names follow drive-letter
        // spelling.
        for (int row = 0; row < list.count(); ++row)
            names.append(list.model()->dosPath(row));
        return names;
    }

    TFileListView list;
    RecordingHost host;
    JunkSearch search;
};

// The main window as the program makes it, after its post-start steps.
struct WindowUnderTest
{
    // store is declared before window and so is built first. The window gets it together with the
    // given arguments, and the post-start steps run here so tests see the window as it is after
    // startup.
    explicit WindowUnderTest(const QStringList &arguments = {}) : window(store, kx::app::CommandLine(arguments))
    {
        window.runPostStartSteps();
    }

    template <typename Control>
    Control *control(const char *name)
    {
        // Finds a child of the window by its object name, cast to the requested control type.
        return kx::test::namedControl<Control>(window, QLatin1String(name));
    }
    TFileListView &list() { return *control<TFileListView>("FileListView1"); }
    TDiskListView &drives() { return *control<TDiskListView>("DiskListView1"); }
    QString text(const char *label) { return control<QLabel>(label)->text(); }

    // After the click returns, the tests read results at once and scanFromTheWindow checks that no
    // scan is still running, so the scan finishes inside the click.
    void scan(const QString &folderMask)
    {
        control<QLineEdit>("edtDirectory")->setText(folderMask);
        control<QToolButton>("btnFind")->click();
    }

    kx::settings::SettingsStore store;
    TfrmMain window;
};

} // namespace

// The data functions feed rows to the test functions of the same name. Tests that change drives or
// global state undo those changes before the next row runs.
class TestJunkSearch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Keeps the application alive when a window under test is closed or destroyed between
        // tests.
        QApplication::setQuitOnLastWindowClosed(false);
        // A.TMP and b.tmp differ in case, keep.txt matches only a wildcard mask, x.old is a folder
        // whose name matches *.old, and .hidden is a hidden folder.
        makeDriveFile(QStringLiteral("Temp/b.tmp"), 1);
        makeDriveFile(QStringLiteral("Temp/A.TMP"), 1);
        makeDriveFile(QStringLiteral("Temp/keep.txt"), 1);
        makeDriveFile(QStringLiteral("Temp/x.old/inner.bak"), 1);
        makeDriveFile(QStringLiteral("Temp/.hidden/seen.tmp"), 1);
        // Elsewhere can be reached from Temp only through the link.dir symlink, so unseen.tmp
        // shows whether symlinked folders are entered.
        makeDriveFile(QStringLiteral("Elsewhere/unseen.tmp"), 1);
        // Temp/link.dir becomes a symlink to Elsewhere; the symlink tests later add linked.tmp to
        // Elsewhere.
        QFile::link(env().drivePath('C') + QStringLiteral("/Elsewhere"),
                    env().drivePath('C') + QStringLiteral("/Temp/link.dir"));
    }

    void folderMaskForms_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("normal");
        // The drive letter is dropped, a bare drive or drive root becomes "\", a trailing
        // backslash is removed, and a relative folder stays relative.
        QTest::newRow("drive and folder") << QStringLiteral("C:\\Windows\\Temp") << QStringLiteral("\\Windows\\Temp");
        QTest::newRow("drive alone") << QStringLiteral("C:") << QStringLiteral("\\");
        QTest::newRow("drive root") << QStringLiteral("C:\\") << QStringLiteral("\\");
        QTest::newRow("relative") << QStringLiteral("temp") << QStringLiteral("temp");
        QTest::newRow("relative on a drive") << QStringLiteral("c:temp") << QStringLiteral("temp");
        QTest::newRow("root") << QStringLiteral("\\") << QStringLiteral("\\");
        QTest::newRow("trailing backslash") << QStringLiteral("\\Windows\\") << QStringLiteral("\\Windows");
        // A doubled backslash is not collapsed into one.
        QTest::newRow("doubled backslash kept") << QStringLiteral("\\\\") << QStringLiteral("\\\\");
    }
    void folderMaskForms()
    {
        QFETCH(QString, typed);
        QFETCH(QString, normal);
        QCOMPARE(kx::scan::normalizeFolderMask(typed), normal);
    }

    // Each folder's files in name order, a file matched by two masks once, a folder that
    // matches a mask entered and never listed, hidden folders entered, a symlinked one
    // neither entered nor listed.
    void walkAndOrder()
    {
        SearchUnderTest t;
        // A.TMP matches both *.* and *.tmp but must be listed once; the folder x.old matches *.old
        // but is not listed.
        t.search.SearchFolder(QStringLiteral("C:\\Temp"),
                              {QStringLiteral("*.*"), QStringLiteral("*.bak"), QStringLiteral("*.old"),
                               QStringLiteral("*.tmp")});
        // A.TMP comes before b.tmp, which comes before keep.txt.
        QStringList listed = t.listed();
        // Sub-folders come in the file system's order: compare them as a set.
        QCOMPARE(listed.mid(0, 3), (QStringList{QStringLiteral("C:\\Temp\\A.TMP"), QStringLiteral("C:\\Temp\\b.tmp"),
                                                QStringLiteral("C:\\Temp\\keep.txt")}));
        QStringList below = listed.mid(3);
        below.sort();
        QCOMPARE(below, (QStringList{QStringLiteral("C:\\Temp\\.hidden\\seen.tmp"),
                                     QStringLiteral("C:\\Temp\\x.old\\inner.bak")}));
        // Five files: three in Temp, seen.tmp in .hidden and inner.bak in x.old; A.TMP is counted
        // once although two masks match it.
        QCOMPARE(t.search.FoundFileCount(), 5);
        // Temp, .hidden and x.old make three folders; link.dir is not scanned.
        QCOMPARE(t.search.ScannedFolderCount(), 3);
        QCOMPARE(t.host.folders.first(), QStringLiteral("C:\\Temp"));
        QVERIFY(t.host.folders.contains(QStringLiteral("C:\\Temp\\x.old")));
        // Messages are handled once per mask and folder.
        QCOMPARE(t.host.calls, 3 * 4);
    }

    // Nothing inside a trash folder is listed: trashing it again would orphan its
    // .trashinfo. Neither the home trash nor ".Trash" and ".Trash-$uid" at the top
    // of a drive are entered, and a search that starts inside one lists nothing.
    void trashFoldersAreNeverListed_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("drive root") << "T:\\" << QStringList{"T:\\keep\\.Trash-7\\d.tmp", "T:\\keep\\c.tmp"};
        QTest::newRow("inside a top trash") << "T:\\.Trash-1000" << QStringList();
        QTest::newRow("inside the shared top trash") << "T:\\.Trash\\1000\\files" << QStringList();
        // H: is the data home itself; its Trash folder is skipped, so only docs\g.tmp is listed.
        QTest::newRow("data home") << "H:\\" << QStringList{"H:\\docs\\g.tmp"};
        QTest::newRow("inside the home trash") << "H:\\Trash\\files" << QStringList();
        // The start T:\home resolves to the data home, and its Trash folder is still recognised
        // and skipped.
        QTest::newRow("home trash reached by another path") << "T:\\home" << QStringList{"T:\\home\\docs\\g.tmp"};
    }
    void trashFoldersAreNeverListed()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, expected);
        // Every row makes the same tree, so each row works the same way whichever rows ran before
        // it.
        env().makeFile(QStringLiteral("trashdrive/.Trash-1000/files/a.tmp"));
        env().makeFile(QStringLiteral("trashdrive/.Trash/1000/files/b.tmp"));
        env().makeFile(QStringLiteral("trashdrive/keep/c.tmp"));
        env().makeFile(QStringLiteral("trashdrive/keep/.Trash-7/d.tmp")); // not at the top: an ordinary folder
        const QString trash = env().makeFile(QStringLiteral("home/.local/share/Trash/files/f.tmp"));
        env().makeFile(QStringLiteral("home/.local/share/docs/g.tmp"));
        QFile::link(env().dataHome(), env().root() + QStringLiteral("/trashdrive/home"));
        // Both drives must exist before SearchUnderTest is built, because its constructor reads
        // the drive table.
        env().addDrive('T', QStringLiteral("hd"), env().root() + QStringLiteral("/trashdrive"));
        env().addDrive('H', QStringLiteral("hd"), env().dataHome());
        SearchUnderTest t;
        // "T:\home" is a symlink to the data home: resolved as the start of the search.
        t.search.SearchFolder(start, {QStringLiteral("*.tmp")});
        // The drives are removed before any check, because a failing QCOMPARE returns at once and
        // would otherwise leave them for later tests.
        env().removeDrive('T');
        env().removeDrive('H');
        QStringList listed = t.listed();
        listed.sort();
        QCOMPARE(listed, expected);
        // The file in the home trash is still there after the search.
        QVERIFY(QFile::exists(trash));
    }

    // A folder mask, or a file named on the command line, that passes through a
    // symlinked folder is resolved as a drive's root is: what is listed can be deleted,
    // and deletion never passes through a symlinked folder.
    void symlinkedFolderMaskIsResolved_data()
    {
        QTest::addColumn<bool>("byName");
        QTest::newRow("folder mask") << false;
        QTest::newRow("file named to delete") << true;
    }
    void symlinkedFolderMaskIsResolved()
    {
        QFETCH(bool, byName);
        // Each row makes linked.tmp again, because the row before it deleted the file.
        const QString target = makeDriveFile(QStringLiteral("Elsewhere/linked.tmp"));
        SearchUnderTest t;
        // The file is named through the link.dir symlink and must be accepted.
        if (byName)
            QVERIFY(t.search.AddFoundFile(QStringLiteral("C:\\Temp\\link.dir\\linked.tmp")));
        else
            t.search.SearchFolder(QStringLiteral("C:\\Temp\\link.dir"), {QStringLiteral("linked.tmp")});
        // The listed DOS path keeps the spelling through the link.
        QCOMPARE(t.listed(), QStringList{QStringLiteral("C:\\Temp\\link.dir\\linked.tmp")});
        // The host path is the canonical one, with the symlink resolved to Elsewhere.
        QCOMPARE(t.list.model()->hostPath(0), QFileInfo(target).canonicalFilePath());
        // Deleting by that host path removes the real file.
        QVERIFY(kx::platform::deleteFilePlain(t.list.model()->hostPath(0)).succeeded);
        QVERIFY(!QFile::exists(target));
    }

    void ignoreRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("ignoring");
        QTest::addColumn<bool>("listed");
        // Each of the five kinds gets a row with its rule on, where the file is hidden from the
        // list, and a row with the rule off, where the file is listed. That makes ten rows plus
        // the plain one.
        for (const bool ignoring : {true, false}) {
            const char *suffix = ignoring ? " ignored" : " not ignored";
            QTest::addRow("read-only%s", suffix) << "ro.tmp" << 5 << "readonly" << ignoring << !ignoring;
            QTest::addRow("hidden%s", suffix) << ".hid.tmp" << 5 << "hidden" << ignoring << !ignoring;
            QTest::addRow("zero length%s", suffix) << "zero.tmp" << 0 << "zero" << ignoring << !ignoring;
            QTest::addRow("system%s", suffix) << "sys.tmp" << 5 << "system" << ignoring << !ignoring;
            QTest::addRow("command-line ignore list%s", suffix) << "cmd.tmp" << 5 << "ignorelist" << ignoring
                                                                << !ignoring;
        }
        // A file of no ignored kind is listed even with every rule on.
        QTest::addRow("plain file, every rule on") << "plain.tmp" << 5 << "plain" << true << true;
    }
    void ignoreRules()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(QString, kind);
        QFETCH(bool, ignoring);
        QFETCH(bool, listed);
        // Each row gets a folder named after its data tag, so its single file is alone and the
        // count is 0 or 1.
        const QString folder = QStringLiteral("rules/") + QTest::currentDataTag();
        const QString path = makeDriveFile(folder + u'/' + name, size);
        // giveKind gives the file the row's property; when that fails, as for a system file
        // without root, the row is skipped.
        if (!TestEnvironment::giveKind(path, kind))
            QSKIP("making a file of a system account needs root");
        const QString dosFolder = QStringLiteral("C:\\rules\\") + QTest::currentDataTag();
        kx::SortedStringList ignoreList;
        // The ignore list holds the file's full DOS path in upper case, for example
        // C:\RULES\<tag>\CMD.TMP.
        ignoreList.add(dosFolder.toUpper() + u'\\' + name.toUpper());

        SearchUnderTest t;
        JunkSearchRules rules;
        // All three attribute flags are switched on or off together by the row's ignoring value.
        rules.IgnoreAttributeMask = JunkSearchRules::attributeMask(ignoring, ignoring, ignoring);
        rules.IgnoreZeroLengthFiles = ignoring;
        // Only the ignore-list row with ignoring on gets a list; every other row searches with no
        // list at all.
        rules.IgnoreFileList = (kind == QLatin1String("ignorelist") && ignoring) ? &ignoreList : nullptr;
        t.search.setRules(rules);
        t.search.SearchFolder(dosFolder, {QStringLiteral("*.tmp")});
        QCOMPARE(t.list.count(), listed ? 1 : 0);
        QCOMPARE(t.search.FoundFileCount(), listed ? 1 : 0);
    }

    void sizeInKilobytes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("kilobytes");
        // Each file is rounded up to whole kilobytes on its own. With "1 byte", f and g give 1 + 1
        // = 2, where rounding the 2-byte total would give 1.
        QTest::newRow("0 bytes") << 0 << 0;
        QTest::newRow("1 byte") << 1 << 1;
        QTest::newRow("1024 bytes") << 1024 << 1;
        QTest::newRow("1025 bytes") << 1025 << 2;
    }
    void sizeInKilobytes()
    {
        QFETCH(int, size);
        QFETCH(int, kilobytes);
        const QString folder = QStringLiteral("sizes/") + QTest::currentDataTag();
        makeDriveFile(folder + QStringLiteral("/f.tmp"), size);
        makeDriveFile(folder + QStringLiteral("/g.tmp"), 1);
        SearchUnderTest t;
        // "sizes/1025 bytes" becomes "C:\sizes\1025 bytes".
        t.search.SearchFolder(QStringLiteral("C:\\") + QString(folder).replace(u'/', u'\\'), {QStringLiteral("*.tmp")});
        QCOMPARE(t.search.FoundFileCount(), 2);
        // The added 1 is g.tmp's single byte. For 1025 bytes the result is 2 + 1 = 3.
        QCOMPARE(t.search.FoundKB(), std::int64_t(kilobytes + 1));
    }

    // Stop arrives while the host handles messages for a mask: the folder is abandoned
    // when that mask or a later one still has an entry to enumerate, else its files are
    // listed; every folder after it returns at once.
    void stopDuringFolder_data()
    {
        QTest::addColumn<int>("stopAtCall");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("scannedFolders");
        const QString top = QStringLiteral("C:\\stop\\top.tmp");
        // C:\stop is searched first, and its two masks make calls 1 and 2. A stop at call 1 hits
        // *.tmp, which still has top.tmp to enumerate, so nothing is listed.
        QTest::newRow("before any file") << 1 << QStringList() << 1;
        // A stop at call 2 hits *.zzz, which finds nothing, so top.tmp is listed. The sub-folders
        // then return at once and only one folder is counted.
        QTest::newRow("at the last mask, which lists nothing") << 2 << QStringList{top} << 1;
        // Call 3 is the first mask of whichever sub-folder comes first, so that folder is
        // abandoned but counted, giving 2.
        QTest::newRow("in the first sub-folder") << 3 << QStringList{top} << 2;
        QTest::newRow("never") << -1 << QStringList{top, QStringLiteral("sub1"), QStringLiteral("sub2")} << 3;
    }
    void stopDuringFolder()
    {
        QFETCH(int, stopAtCall);
        QFETCH(QStringList, expected);
        QFETCH(int, scannedFolders);
        makeDriveFile(QStringLiteral("stop/top.tmp"));
        makeDriveFile(QStringLiteral("stop/one/sub1.tmp"));
        makeDriveFile(QStringLiteral("stop/two/sub2.tmp"));
        SearchUnderTest t;
        t.host.stopAtCall = stopAtCall;
        // Two masks per folder, so each folder makes two processEvents calls.
        t.search.SearchFolder(QStringLiteral("C:\\stop"), {QStringLiteral("*.tmp"), QStringLiteral("*.zzz")});
        QStringList listed = t.listed();
        // Sub-folder files are cut to their name without ".tmp", so the expected list does not
        // depend on which sub-folder the file system gives first.
        for (QString &name : listed) {
            if (!name.startsWith(QStringLiteral("C:\\stop\\top")))
                name = name.section(u'\\', -1).chopped(4);
        }
        listed.sort();
        QCOMPARE(listed, expected);
        QCOMPARE(t.search.ScannedFolderCount(), scannedFolders);
    }

    // The box shows the canonical folder mask once the scan starts, and the search
    // runs from that folder on every selected drive.
    void scanFromTheWindow_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("with drive") << QStringLiteral("C:\\Temp") << QStringLiteral("\\Temp");
        QTest::newRow("trailing backslash") << QStringLiteral("\\temp\\") << QStringLiteral("\\temp");
        QTest::newRow("relative: from the drive's current folder") << QStringLiteral("temp")
                                                                   << QStringLiteral("temp");
    }
    void scanFromTheWindow()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        WindowUnderTest t;
        // After startup only drive C: is selected.
        QCOMPARE(t.drives().GetSelectedDrives(), QStringLiteral("C"));
        // Hidden files are ignored, yet .hidden\seen.tmp is still listed, so this option does not
        // hide files inside a hidden folder.
        t.window.settings().options().IgnoreHiddenFiles = true;
        t.scan(typed);
        // The box shows the normalized mask, for example "\temp\" becomes "\temp".
        QCOMPARE(t.control<QLineEdit>("edtDirectory")->text(), shown);
        QStringList folders;
        for (int row = 0; row < t.list().count(); ++row)
            folders.append(t.list().model()->folderText(row));
        folders.removeDuplicates();
        folders.sort(Qt::CaseInsensitive);
        // A relative mask yields "C:temp" and its sub-folders.
        const QString base = QStringLiteral("C:") + shown;
        // Four rows share three folders, and duplicates are removed before the comparison.
        QCOMPARE(folders, (QStringList{base, base + QStringLiteral("\\.hidden"), base + QStringLiteral("\\x.old")}));
        // keep.txt is not found by the window's scan.
        QCOMPARE(t.list().count(), 4); // a.tmp, b.tmp, .hidden\seen.tmp, x.old\inner.bak
        QCOMPARE(t.text("s_lbl_found"), QStringLiteral("4 ") + uiText(UiTextKey::lng_lbl_files));
        // Four 1-byte files, each rounded up to 1 KB, give 4 KB.
        QCOMPARE(t.text("s_lbl_size"), QStringLiteral("4 KB"));
        QCOMPARE(t.text("s_lbl_scdirs"), QStringLiteral("3"));

        // Idle again, with files listed.
        QVERIFY(!t.window.junkScanRunning());
        QVERIFY(t.control<QToolButton>("btnSelectAll")->isEnabled());
        QVERIFY(t.control<QAction>("Printfoundfiles1")->isEnabled());
        // Nothing is selected after a scan, so Delete stays disabled.
        QVERIFY(!t.control<QToolButton>("btnDelete")->isEnabled());
        QVERIFY(t.drives().isEnabled());
        // The find button shows the scan label again, not the stop label.
        QCOMPARE(t.control<QToolButton>("btnFind")->text(), uiText(UiTextKey::lng_btn_scan));
        QVERIFY(t.window.statusText(0).isEmpty());
        QVERIFY(t.window.statusText(1).isEmpty());
    }

    void reportHeader()
    {
        WindowUnderTest t;
        t.scan(QStringLiteral("\\Temp"));
        const QStringList lines = t.control<QPlainTextEdit>("Memo1")->toPlainText().split(u'\n');
        // The report header has three lines: the program's name, the search time, and a rule of
        // asterisks.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].contains(QStringLiteral("Kestrix 99")));
        // The time is written as four-digit year/month/day, a comma, and hours:minutes.
        QVERIFY2(QRegularExpression(QStringLiteral("^Found files, when searching on\\.\\.:\\d{4}/\\d{2}/\\d{2}, "
                                                   "\\d{2}:\\d{2}$"))
                     .match(lines[1])
                     .hasMatch(),
                 qPrintable(lines[1]));
        // The rule is exactly 71 asterisks.
        QCOMPARE(lines[2], QString(71, u'*'));
    }

    // No drive selected: only the "-delete=" files are listed; with none, "no files".
    void noDriveSelected_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("listed");
        QTest::newRow("nothing to list") << QStringList() << 0;
        QTest::newRow("files given to delete")
            << QStringList{QStringLiteral("\\Temp"), QStringLiteral("-delete=C:\\Temp\\keep.txt")} << 1;
    }
    void noDriveSelected()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, listed);
        WindowUnderTest t(arguments);
        // Clearing the selection leaves no drive to search, so the title lists none.
        t.drives().clearSelection();
        QCOMPARE(t.window.windowTitle(), QStringLiteral("Kestrix 99 - "));
        t.scan(QStringLiteral("\\Temp"));
        QCOMPARE(t.list().count(), listed);
        // No folder was scanned.
        QCOMPARE(t.text("s_lbl_scdirs"), QStringLiteral("0"));
        // The "no files" text appears only when nothing at all is listed.
        QCOMPARE(t.window.statusText(1), listed ? QString() : uiText(UiTextKey::lng_lbl_nofiles));
        // Select all is enabled only when there are entries.
        QCOMPARE(t.control<QToolButton>("btnSelectAll")->isEnabled(), listed > 0);
    }

    // "-autoscan" scans while the window is created: the drive list is still empty then,
    // so only the "-delete=" files are listed.
    void autoScanDuringCreation()
    {
        kx::settings::SettingsStore store;
        // The window is built here without WindowUnderTest, so the post-start steps never run and
        // the scan from -autoscan happens during construction.
        TfrmMain window(store, kx::app::CommandLine({QStringLiteral("\\Temp"),
                                                     QStringLiteral("-delete=C:\\Temp\\keep.txt"),
                                                     QStringLiteral("-autoscan")}));
        auto *list = window.findChild<TFileListView *>(QStringLiteral("FileListView1"));
        // Only the file named with -delete= is listed.
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->model()->dosPath(0), QStringLiteral("C:\\Temp\\keep.txt")); // as spelled on the command line
        QVERIFY(!window.junkScanRunning());
    }

    void newScanEmptiesList()
    {
        WindowUnderTest t;
        t.scan(QStringLiteral("\\Temp"));
        QVERIFY(t.list().count() > 0);
        // A mask that matches no folder still starts a new scan, which empties the list.
        t.scan(QStringLiteral("\\nowhere"));
        QCOMPARE(t.list().count(), 0);
        // The found label resets to a bare "0".
        QCOMPARE(t.text("s_lbl_found"), QStringLiteral("0"));
    }

    // --- the window's bindings of the two lists ----------------------------------------

    void captionFollowsDriveSelection()
    {
        // D: is added before the window is built, so the drive list shows C: and D:, both
        // selected.
        env().addDrive('D');
        WindowUnderTest t;
        QCOMPARE(t.window.windowTitle(), QStringLiteral("Kestrix 99 - C: D: "));
        // Row 0 is C:, and deselecting it updates the title at once.
        t.drives().topLevelItem(0)->setSelected(false);
        QCOMPARE(t.window.windowTitle(), QStringLiteral("Kestrix 99 - D: "));
        env().removeDrive('D');
    }

    void selectionSummaryAndCommands_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("properties");
        // one.tmp and kilo.tmp are each 1 KB, so the summary reads 2 Kb in 2; properties need a
        // single selected entry.
        QTest::newRow("two entries") << QList<int>{0, 1} << QStringLiteral("2 Kb in 2 ") << false;
        // empty.tmp alone gives 0 Kb in 1, and properties become enabled.
        QTest::newRow("one empty entry") << QList<int>{2} << QStringLiteral("0 Kb in 1 ") << true;
    }
    void selectionSummaryAndCommands()
    {
        QFETCH(QList<int>, rows);
        QFETCH(QString, summary);
        QFETCH(bool, properties);
        WindowUnderTest t;
        const std::pair<const char *, qint64> files[] = {{"one.tmp", 1}, {"kilo.tmp", 1024}, {"empty.tmp", 0}};
        // The files are added straight to the list without a scan, and they take rows 0, 1 and 2
        // in this order.
        for (const auto &[name, size] : files) {
            kx::scan::FoundFile file;
            file.dosFolder = QStringLiteral("C:\\Data");
            file.name = QLatin1String(name);
            file.size = size;
            t.list().AddFile(file);
        }
        for (const int row : rows)
            t.list().setRowSelected(row, true);
        QCOMPARE(t.window.statusText(1), summary + uiText(UiTextKey::lng_lbl_selectedfiles));
        QVERIFY(t.control<QToolButton>("btnDelete")->isEnabled());
        QVERIFY(t.control<QAction>("mnu_Delete")->isEnabled());
        QCOMPARE(t.control<QAction>("mnu_Prop")->isEnabled(), properties);
        // The tooltip is the caption of the first selected row.
        QCOMPARE(t.list().toolTip(), t.list().model()->caption(rows.first()));
    }

    void selectAllFromTheWindow()
    {
        WindowUnderTest t;
        t.scan(QStringLiteral("\\Temp"));
        t.control<QToolButton>("btnSelectAll")->click();
        // Select all selects every row found by the scan.
        QCOMPARE(t.list().selectedCount(), t.list().count());
        QVERIFY(t.control<QToolButton>("btnDelete")->isEnabled());
        // Several rows are selected, so properties stay disabled.
        QVERIFY(!t.control<QAction>("mnu_Prop")->isEnabled());
    }

    void columnCaptionsFromTextTable()
    {
        WindowUnderTest t;
        // Column 0 takes the file-name text and column 5 the file-path text from the text table.
        QCOMPARE(t.list().model()->headerData(0, Qt::Horizontal).toString(), uiText(UiTextKey::lng_lbl_filename));
        QCOMPARE(t.list().model()->headerData(5, Qt::Horizontal).toString(), uiText(UiTextKey::lng_lbl_filepath));
        // Guards against a pass where both sides are empty.
        QVERIFY(!uiText(UiTextKey::lng_lbl_filepath).isEmpty());
    }
};

KX_TEST_MAIN(TestJunkSearch)
#include "test_junk_search.moc"
