// The duplicate finder: tree scanner, candidate collection, comparison, saved lists.

#include "support/RawFiles.h"
#include "support/TestEnvironment.h"

#include "Candidate.h"
#include "ContentClasses.h"
#include "DriveTable.h"
#include "DuplicatesOptionsTab.h"
#include "Options.h"
#include "DupFieldRules.h"
#include "DuplicateHost.h"
#include "DuplicateSearch.h"
#include "FileContent.h"
#include "ParallelChunks.h"
#include "FileListModel.h"
#include "HostNames.h"
#include "SavedDuplicateList.h"
#include "TTreeScanner.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <climits>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <functional>
#include <stdexcept>
#include <unistd.h>

using kx::duplicates::DupFieldRules;
using kx::duplicates::DupFields;
using kx::duplicates::DuplicateOptions;
using kx::duplicates::DuplicateSearch;
using kx::duplicates::SavedDuplicateList;
using kx::duplicates::DuplicateTexts;
using kx::test::TestEnvironment;

namespace {

// Records what the finder shows and runs a chosen action when events are processed.
class RecordingHost : public kx::duplicates::DuplicateHost
{
public:
    // Tests the duplicate finder piece by piece: the folder walker TTreeScanner, the rules for the
    // root and skip fields, whole searches through DuplicateSearch, content splitting by
    // ContentClasses and FileContent, the packed CandidateList, ParallelChunks, and saved lists.
    // Each slot that touches files first calls freshDrive, which maps drive D: to a new empty host
    // folder, then writes its files there and scans "D". RecordingHost stands in for the window:
    // it keeps every status text and counter, and runs a slot's chosen action on each progress
    // round, which is how Stop is pressed mid-search. The helpers turn the found-files list into
    // strings, check its grouping with groupFault, and pass saved lines through a file with
    // reloaded.
    void setStatusText(int panel, const QString &text) override
    {
        status[panel] = text;
        // Keeps every text in order, while status keeps only the latest per panel, so a slot can
        // look for a text that a later one overwrote.
        statusLog << QString::number(panel) + u':' + text;
    }
    void workProgressed() override
    {
        // The round is counted before the action runs, so the action can read eventRounds to act
        // at a chosen round.
        ++eventRounds;
        if (onEvents)
            onEvents();
    }
    void showScannedFolders(std::int64_t count) override { scannedFolders = count; }
    void showCounters(const QString &size, const QString &found) override
    {
        sizeText = size;
        foundText = found;
    }
    void setProgressVisible(bool) override {}
    void setProgressMaximum(int) override {}
    void setProgressPosition(int) override {}
    void showMessage(const QString &text) override { messages << text; }
    void searchStarted() override { button = QStringLiteral("Stop"); }
    void searchEnded() override { button = QStringLiteral("Scan"); }

    // Indexed by panel. The slots read panel 1, where the search's outcome appears ("found",
    // "complete", "scan-int" or "cmp-int" with fixedTexts).
    QString status[3];
    QStringList statusLog; // "panel:text", every text shown
    // Runs inside workProgressed, so it may call scan or stop on the same search while that search
    // is still running.
    std::function<void()> onEvents;
    int eventRounds = 0;
    std::int64_t scannedFolders = 0;
    QString sizeText;
    QString foundText;
    QStringList messages;
    // Set to "Stop" while a search runs and back to "Scan" when it ends; slots check "Scan" to see
    // that the search really finished.
    QString button;
};

QByteArray bytes(int size, char fill)
{
    return QByteArray(size, fill);
}

// Texts that tell the finder's statuses apart; the message parts are the English ones.
DuplicateTexts fixedTexts()
{
    // Every text is distinct so a status can be matched exactly. The two root messages keep the %1
    // the rules fill in, and overlapMessageText shows the two parts are joined with a line break.
    DuplicateTexts texts;
    texts.filesLabel = QStringLiteral("Files");
    texts.sizeLabel = QStringLiteral("Bytes: ");
    texts.duplicatesFound = QStringLiteral("found");
    texts.comparisonInterrupted = QStringLiteral("cmp-int");
    texts.scanInterrupted = QStringLiteral("scan-int");
    texts.noDuplicatesFound = QStringLiteral("complete");
    texts.comparingCount = QStringLiteral("comparing");
    texts.comparingEqualSizes = QStringLiteral("equal size");
    texts.rootAlreadyIncluded = QStringLiteral("Folder: %1  is already included in ");
    texts.rootRemoved = QStringLiteral("folder: %1  and will therefore be removed.");
    return texts;
}

// A duplicate search with its host and found-files list, on the drives of the environment.
struct SearchUnderTest
{
    // The drive table is taken from the environment when the search is built; slots that map an
    // extra drive, such as E:, do so before building it.
    SearchUnderTest() { search.setDriveTable(kx::platform::DriveTable::fromEnvironment()); }

    void scan(DupFields &fields, const QString &drives, const DuplicateOptions &options)
    {
        search.scanOrStop(fields, drives, options, fixedTexts());
    }

    // Declared before search, which is built with references to both. Members are constructed in
    // declaration order, so moving search above them would hand it unconstructed objects.
    RecordingHost host;
    kx::scan::FileListModel list;
    DuplicateSearch search{host, list};
};

// Each entry as caption, sub-items and host path.
QStringList rows(const kx::scan::FileListModel &list)
{
    QStringList result;
    // Caption, sub-items and host path joined with '|'. Two lists with equal rows show the same
    // entries with the same columns.
    for (int row = 0; row < list.count(); ++row)
        result << list.caption(row) + u'|' + list.subItems(row).join(u'|') + u'|' + list.hostPath(row);
    return result;
}

// The listed entries as "folder-relative paths" below the drive root, in list order.
QStringList listed(const kx::scan::FileListModel &list)
{
    QStringList paths;
    // dosPath looks like "D:\x\a.txt": mid(2) drops "D:" and the pattern strips the leading
    // backslashes, giving "x\a.txt" as the data rows spell it.
    for (int row = 0; row < list.count(); ++row)
        paths << list.dosPath(row).mid(2).remove(QRegularExpression(QStringLiteral("^\\\\+")));
    return paths;
}

// What is wrong with the list's duplicate groups, or nothing: each group is a head
// followed by one or more files equal to it (in content, or in name mode by name, case aside).
QString groupFault(const kx::scan::FileListModel &list, bool byContent)
{
    // Compares a file with its group's head. In name mode the captions are compared lower-cased;
    // otherwise both files are read whole and compared byte for byte, and a file that cannot be
    // opened counts as unequal.
    const auto equalToHead = [&](int head, int row) {
        if (!byContent)
            return list.caption(head).toLower() == list.caption(row).toLower();
        QFile first(list.hostPath(head));
        QFile second(list.hostPath(row));
        return first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly) && first.readAll() == second.readAll();
    };
    int head = -1;
    // Runs one step past the last row so the final group is closed like any other. A head directly
    // followed by another head (or by the end) is a group of one and is reported. A new head
    // carrying the previous group's number is reported, as is a member whose group or content
    // differs from its head's. Rows head, member, head, member, member give no fault.
    for (int row = 0; row <= list.count(); ++row) {
        const bool startsGroup = row == list.count() || list.isGroupHead(row);
        if (startsGroup && head >= 0 && row - head < 2)
            return QStringLiteral("row %1 heads no equals").arg(head);
        if (row == list.count())
            break;
        if (startsGroup) {
            if (head >= 0 && list.group(row) == list.group(head))
                return QStringLiteral("row %1 heads no new group").arg(row);
            head = row;
        } else if (head < 0 || list.group(row) != list.group(head) || !equalToHead(head, row)) {
            return QStringLiteral("row %1 is not in its head's group").arg(row);
        }
    }
    return {};
}

// The host paths of the entries that saved lines give when written to Saved.kdl,
// read back and loaded into a fresh list.
QStringList reloaded(const QStringList &lines)
{
    // The file goes to the environment root, not to drive D:, so it is never part of a scan.
    const QString file = TestEnvironment::current().root() + QStringLiteral("/Saved.kdl");
    if (!SavedDuplicateList::writeLines(file, lines))
        return {QStringLiteral("<not written>")};
    SearchUnderTest other;
    // A second SearchUnderTest with its own list, so no entry left from the first search can pass
    // for a reloaded one. A file that cannot be read loads as an empty list.
    other.search.loadSavedLines(SavedDuplicateList::readLines(file).value_or(QStringList()), fixedTexts());
    QStringList paths;
    for (int row = 0; row < other.list.count(); ++row)
        paths << other.list.hostPath(row);
    return paths;
}

// A saved line as a list written before lines carried the identity of their file.
QString withoutIdentity(const QString &line)
{
    return line.left(line.lastIndexOf(QStringLiteral(",file://")));
}

} // namespace

class TestDuplicates : public QObject
{
    Q_OBJECT

private:
    // A fresh drive D: for each test.
    QString freshDrive()
    {
        TestEnvironment &environment = TestEnvironment::current();
        // Removing D: first lets addDrive map the letter again. Each call numbers a new folder
        // (d1, d2, ...), so no slot sees another's files.
        environment.removeDrive(u'D');
        const QString folder = environment.root() + QStringLiteral("/d%1").arg(++m_driveCount);
        QDir().mkpath(folder);
        // addDrive returns the host folder behind D:, which the slots write into.
        return environment.addDrive(u'D', QStringLiteral("hd"), folder);
    }
    static void write(const QString &path, const QByteArray &content)
    {
        // Creates any missing parent folders, so a path such as "w/sub/f" is written in one call.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    int m_driveCount = 0;

private slots:
    // --- tree scanner ------------------------------------------------------------------

    void scannerEvents_data()
    {
        QTest::addColumn<QString>("masks");
        QTest::addColumn<bool>("recursive");
        QTest::addColumn<QString>("events");
        // Expected events joined by '|': "dir" for each folder entered or listed, "file <path>
        // <size>" for each matching file, "done" when a folder is finished and a single "end".
        // With no mask only folders are reported. .hidden and its file never appear because hidden
        // folders are not found by default.
        QTest::newRow("no mask: folders only") << QString() << true
            << "dir D:\\t\\|dir D:\\t\\a\\|done|dir D:\\t\\b\\|done|done|end";
        // a.txt matches both masks but is reported once. A folder's files come in name order
        // before any of its sub-folders is entered, so a\x.txt follows c.txt.
        QTest::newRow("two masks report a file once, files before sub-folders")
            << "*.txt,a*.*" << true
            << "dir D:\\t\\|file D:\\t\\a.txt 3|file D:\\t\\c.txt 1|dir D:\\t\\a\\|file D:\\t\\a\\x.txt 2|done"
               "|dir D:\\t\\b\\|done|done|end";
        // Without recursion, sub-folders are still reported but not entered, so only the start
        // folder gets a "done".
        QTest::newRow("non-recursive lists sub-folders") << "*.txt" << false
            << "dir D:\\t\\|file D:\\t\\a.txt 3|file D:\\t\\c.txt 1|dir D:\\t\\a\\|dir D:\\t\\b\\|done|end";
    }
    void scannerEvents()
    {
        QFETCH(QString, masks);
        QFETCH(bool, recursive);
        QFETCH(QString, events);
        const QString drive = freshDrive();
        write(drive + "/t/c.txt", "c");
        write(drive + "/t/a.txt", "aaa");
        QDir().mkpath(drive + "/t/b");
        write(drive + "/t/a/x.txt", "xx");
        write(drive + "/t/.hidden/y.txt", "y");

        TTreeScanner scanner;
        scanner.setDriveTable(kx::platform::DriveTable::fromEnvironment());
        if (!masks.isEmpty())
            scanner.setFileMaskCommaText(masks);
        scanner.setRecursive(recursive);
        QStringList seen;
        // The signals go to lambdas that append to seen. The comparison right after StartSearch
        // expects every event to be recorded by the time it returns.
        connect(&scanner, &TTreeScanner::OnDirectoryFound, this, [&](TTreeScanner *s) { seen << "dir " + s->FileFound(); });
        connect(&scanner, &TTreeScanner::OnFileFound, this,
                [&](TTreeScanner *s) { seen << "file " + s->FileFound() + " " + QString::number(s->FileSize()); });
        connect(&scanner, &TTreeScanner::OnDirectoryDone, this, [&] { seen << "done"; });
        connect(&scanner, &TTreeScanner::OnSearchDone, this, [&](TTreeScanner *s) {
            // When OnSearchDone fires, the scanner already reports that no search is in progress.
            QVERIFY(!s->SearchInProgress());
            seen << "end";
        });
        scanner.setInitialDirectory(QStringLiteral("D:\\t"));
        scanner.StartSearch();
        QCOMPARE(seen.join(u'|'), events);
        // The start folder reads back with a trailing backslash added.
        QCOMPARE(scanner.InitialDirectory(), QStringLiteral("D:\\t\\"));
    }

    void scannerMaskTextIsNormalised()
    {
        TTreeScanner scanner;
        scanner.setFileMaskCommaText(QStringLiteral("*.txt,*.TXT, *.doc"));
        // Blanks are trimmed, a mask that differs from another only in case is dropped, and the
        // rest is sorted, giving "*.doc,*.txt". FileMask returns the first of the sorted list.
        QCOMPARE(scanner.FileMaskCommaText(), QStringLiteral("*.doc,*.txt"));
        QCOMPARE(scanner.FileMask(), QStringLiteral("*.doc"));
    }

    void scannerMissingFolderAndStop()
    {
        const QString drive = freshDrive();
        TTreeScanner scanner;
        scanner.setDriveTable(kx::platform::DriveTable::fromEnvironment());
        QStringList seen;
        connect(&scanner, &TTreeScanner::OnDirectoryFound, this, [&](TTreeScanner *s) { seen << "dir " + s->FileFound(); });
        connect(&scanner, &TTreeScanner::OnFileFound, this, [&](TTreeScanner *s) {
            seen << "file " + s->FileFound();
            s->ContinueSearch = false; // the rest of this folder is still reported
        });
        connect(&scanner, &TTreeScanner::OnDirectoryDone, this, [&](TTreeScanner *s) { seen << "done " + s->FileFound(); });
        connect(&scanner, &TTreeScanner::OnSearchDone, this, [&] { seen << "end"; });
        // *.* lets every file match.
        scanner.setFileMask(QStringLiteral("*.*"));
        scanner.setInitialDirectory(QStringLiteral("D:\\missing"));
        scanner.StartSearch();
        // A missing start folder still yields the full frame of events (dir, done, end) with
        // nothing inside.
        QCOMPARE(seen.join(u'|'), QStringLiteral("dir D:\\missing\\|done D:\\missing\\|end"));

        write(drive + "/r/s/one.txt", "1");
        write(drive + "/r/s/two.txt", "2");
        write(drive + "/r/s/z/three.txt", "3");
        write(drive + "/r/t/four.txt", "4");
        seen.clear();
        scanner.setInitialDirectory(QStringLiteral("D:\\r\\"));
        scanner.StartSearch();
        // Clearing ContinueSearch at one.txt still lets two.txt, in the same folder, be reported.
        // After that, z below s and sibling t are never entered. Both "done" events read FileFound
        // as two.txt, the last file reported.
        QCOMPARE(seen.join(u'|'), QStringLiteral("dir D:\\r\\|dir D:\\r\\s\\|file D:\\r\\s\\one.txt|file D:\\r\\s\\two.txt"
                                                 "|done D:\\r\\s\\two.txt|done D:\\r\\s\\two.txt|end"));
    }

    // A folder owned by a system account is entered; one marked System in user.DOSATTRIB
    // is not.
    void scannerSkipsSystemFolders()
    {
        // Giving the folder to another owner needs root, so a non-root run skips this slot.
        if (::geteuid() != 0)
            QSKIP("giving a folder to a system account needs chown");
        const QString drive = freshDrive();
        write(drive + "/owned/a.txt", "a");
        write(drive + "/marked/b.txt", "b");
        write(drive + "/usr/c.txt", "c");
        QVERIFY(::chown(QFile::encodeName(drive + "/owned").constData(), 1, 1) == 0);
        // Writes the value this slot treats as the System mark into user.DOSATTRIB; a file system
        // without user extended attributes skips the slot.
        const QByteArray system = "0x4";
        if (::setxattr(QFile::encodeName(drive + "/marked").constData(), "user.DOSATTRIB", system.constData(),
                       std::size_t(system.size()), 0) != 0)
            QSKIP("no user extended attributes here");
        TTreeScanner scanner;
        scanner.setDriveTable(kx::platform::DriveTable::fromEnvironment());
        scanner.setFileMask(QStringLiteral("*.*"));
        QStringList files;
        connect(&scanner, &TTreeScanner::OnFileFound, this, [&](TTreeScanner *s) { files << s->FileFound(); });
        scanner.setInitialDirectory(QStringLiteral("D:\\"));
        scanner.StartSearch();
        files.sort();
        // owned (new owner) and usr (a system-like name) are entered; only the marked folder is
        // passed over.
        QCOMPARE(files, (QStringList{QStringLiteral("D:\\owned\\a.txt"), QStringLiteral("D:\\usr\\c.txt")}));
    }

    // Nothing inside a trash folder is reported: not the home trash, not ".Trash" and
    // ".Trash-$uid" at the top of a drive, not when the search starts inside one.
    void scannerPassesOverTrashFolders_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("expected");
        // From the drive root, .Trash-1000 and .Trash at the top are passed over, while
        // keep\.Trash-7 one level down is searched. Hidden folders are enabled below, so only the
        // trash rule keeps the top ones out.
        QTest::newRow("drive root") << "D:\\"
                                    << QStringList{"D:\\keep\\.Trash-7\\d.txt", "D:\\keep\\c.txt"};
        QTest::newRow("inside a top trash") << "D:\\.Trash-1000\\files" << QStringList();
        QTest::newRow("inside the shared top trash") << "D:\\.Trash\\1000" << QStringList();
        // E: is mapped to the environment's data home, so E:\Trash is the home trash and E:\docs
        // is an ordinary folder.
        QTest::newRow("data home") << "E:\\" << QStringList{"E:\\docs\\g.txt"};
        QTest::newRow("inside the home trash") << "E:\\Trash\\files" << QStringList();
    }
    void scannerPassesOverTrashFolders()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, expected);
        const QString drive = freshDrive();
        write(drive + "/.Trash-1000/files/a.txt", "a");
        write(drive + "/.Trash/1000/files/b.txt", "b");
        write(drive + "/keep/c.txt", "c");
        write(drive + "/keep/.Trash-7/d.txt", "d"); // not at the top: an ordinary folder
        TestEnvironment &environment = TestEnvironment::current();
        write(environment.dataHome() + "/Trash/files/f.txt", "f");
        write(environment.dataHome() + "/docs/g.txt", "g");
        // E: is remapped for each row and removed again right after the scan.
        environment.removeDrive(u'E');
        environment.addDrive(u'E', QStringLiteral("hd"), environment.dataHome());

        TTreeScanner scanner;
        scanner.setDriveTable(kx::platform::DriveTable::fromEnvironment());
        scanner.setFileMask(QStringLiteral("*.txt"));
        scanner.setFindHiddenFolders(true);
        QStringList files;
        connect(&scanner, &TTreeScanner::OnFileFound, this, [&](TTreeScanner *s) { files << s->FileFound(); });
        scanner.setInitialDirectory(start);
        scanner.StartSearch();
        environment.removeDrive(u'E');
        files.sort();
        QCOMPARE(files, expected);
    }

    // --- the Dup panel's fields --------------------------------------------------------

    void rootField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("messages");
        // Each row gives the typed text, the field text after the rules, and the number of overlap
        // messages. Items gain a leading and a trailing backslash and are sorted with their case
        // kept. A folder lying inside another is dropped with one message. A lone blank becomes
        // the root "\"; the root next to anything else leaves only "\", with one message.
        QTest::newRow("sorted, case kept, backslashes") << "windows,Temp" << "\\Temp\\,\\windows\\" << 0;
        QTest::newRow("overlap removed") << "\\windows,\\windows\\system" << "\\windows\\" << 1;
        QTest::newRow("empty items dropped") << "a,,b" << "\\a\\,\\b\\" << 0;
        QTest::newRow("nothing becomes the root") << " " << "\\" << 0;
        QTest::newRow("the root holds everything") << "\\,x" << "\\" << 1;
    }
    void rootField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QFETCH(int, messages);
        const DupFieldRules::Roots roots = DupFieldRules::roots(typed, fixedTexts());
        QCOMPARE(roots.fieldText, field);
        QCOMPARE(roots.messages.size(), messages);
    }

    // Roots are looked up case-insensitively, the exact spelling first, and shown and
    // walked as the disk spells them. Each folder holds a pair of files equal to each
    // other only.
    void rootsKeepTheirCase_data()
    {
        QTest::addColumn<QString>("folders");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");
        // Rows: folders on D:, the typed field, the field after the scan, and the files listed.
        // "twins, data typed" picks the exact spelling data over Data. "one folder typed twice"
        // folds data and DATA into the one Data. A missing root stays as typed and finds nothing.
        // photos\sub is dropped once both items resolve to Photos on disk, since it lies inside
        // it.
        QTest::newRow("Data typed as data") << "Data" << "\\data" << "\\Data\\" << "Data\\one|Data\\two";
        QTest::newRow("twins, data typed") << "Data,data" << "\\data" << "\\data\\" << "data\\one|data\\two";
        QTest::newRow("twins, Data typed") << "Data,data" << "Data" << "\\Data\\" << "Data\\one|Data\\two";
        QTest::newRow("twins, both typed") << "Data,data" << "data,Data" << "\\Data\\,\\data\\"
                                           << "Data\\one|Data\\two|data\\one|data\\two";
        QTest::newRow("one folder typed twice") << "Data" << "data,DATA" << "\\Data\\" << "Data\\one|Data\\two";
        QTest::newRow("a missing root as typed") << "Data" << "Nowhere,data" << "\\Data\\,\\Nowhere\\"
                                                 << "Data\\one|Data\\two";
        QTest::newRow("overlap found in the real spelling")
            << "Photos/Sub" << "photos\\sub,PHOTOS" << "\\Photos\\" << "Photos\\Sub\\one|Photos\\Sub\\two";
    }
    void rootsKeepTheirCase()
    {
        QFETCH(QString, folders);
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        const QString drive = freshDrive();
        // Each folder gets files one and two holding the folder's own name, so files pair only
        // inside their folder; the twins Data and data hold different bytes.
        for (const QString &folder : folders.split(u','))
            for (const char *name : {"one", "two"})
                write(drive + u'/' + folder + u'/' + QLatin1String(name), folder.toUtf8());
        SearchUnderTest t;
        DupFields fields;
        fields.in = typed;
        t.scan(fields, QStringLiteral("D"), DuplicateOptions());
        // The scan rewrites the In field in place with the resolved spellings.
        QCOMPARE(fields.in, field);
        QCOMPARE(listed(t.list).join(u'|'), expected);
    }

    void overlapMessageText()
    {
        // The message upper-cases both folders and puts a line break between its two parts.
        QCOMPARE(DupFieldRules::roots(QStringLiteral("\\windows,\\windows\\system"), fixedTexts()).messages.value(0),
                 QStringLiteral("Folder: \\WINDOWS\\SYSTEM\\  is already included in \nfolder: \\WINDOWS\\  and will "
                                "therefore be removed."));
    }

    void skipField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        // A lone backslash is dropped; an item with a drive letter is kept as text between
        // backslashes.
        QTest::newRow("a lone backslash is dropped") << "\\,temp" << "\\temp\\";
        QTest::newRow("a drive stays in the text") << "c:\\temp" << "\\c:\\temp\\";
        QTest::newRow("empty items dropped") << ",," << "";
    }
    void skipField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QCOMPARE(DupFieldRules::skipFragments(typed).fieldText, field);
    }

    // --- whole searches ----------------------------------------------------------------

    void search_data()
    {
        // Files: "path=content" separated by |; content "@N" is N zero bytes, "#N" N ones.
        QTest::addColumn<QString>("files");
        // letters: z skip zero, n same name, t same time, s no size, d desktop.ini folders, b SYSBCKUP
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("skip");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<qint64>("found");
        QTest::addColumn<qint64>("bytes");
        // Columns expected, found and bytes are the files listed relative to D:, DupFoundCount and
        // ComparedBytes. Each file beyond its group's head counts once and adds its size: three
        // copies of 99 bytes give 2 and 198. Here the 1234 zero bytes of c.txt differ from the two
        // files of ones.
        QTest::newRow("two equal files") << "a.txt=#1234|b.txt=#1234|c.txt=@1234" << "" << ""
                                         << "a.txt|b.txt" << 1LL << 1234LL;
        // Two equal files with different names are not paired when the same name is required.
        QTest::newRow("same name required") << "a.txt=#1234|b.txt=#1234" << "n" << "" << "" << 0LL << 0LL;
        QTest::newRow("same name, three copies") << "x/a.txt=#99|y/a.txt=#99|z/a.txt=#99" << "n" << ""
                                                 << "x\\a.txt|y\\a.txt|z\\a.txt" << 2LL << 198LL;
        // Two empty files are equal and count once, adding 0 bytes; "z" (skip empty files) removes
        // them.
        QTest::newRow("empty files match on size") << "e1=|e2=" << "" << "" << "e1|e2" << 1LL << 0LL;
        QTest::newRow("empty files skipped") << "e1=|e2=" << "z" << "" << "" << 0LL << 0LL;
        // "+" changes only the last byte, so p.bin and q.bin agree on their first 512 bytes and
        // still must not pair.
        QTest::newRow("equal first 512 bytes, differ later")
            << "p.bin=#600|q.bin=#600+" << "" << "" << "" << 0LL << 0LL;
        // "s" switches to name mode. Read.me and read.ME pair by name, case aside, although their
        // contents differ; "other" stays out, and no bytes are counted.
        QTest::newRow("name mode lists equal names") << "x/Read.me=#5|y/read.ME=@9|z/other=#5" << "s" << ""
                                                     << "x\\Read.me|y\\read.ME" << 1LL << 0LL;
        // The Kelvin sign arrives between k.txt and K.txt and is no k to a DOS name.
        QTest::newRow("name mode, a look-alike between equal names")
            << QString::fromUtf8("a/k.txt=#5|b/\u212A.txt=#5|c/K.txt=#5") << "s" << "" << "a\\k.txt|c\\K.txt" << 1LL
            << 0LL;
        // The fragment "tmp" removes tmp\f and leaves keep\f and templates\f to pair.
        QTest::newRow("skip fragment") << "tmp/f=#7|keep/f=#7|templates/f=#7" << "" << "tmp"
                                       << "keep\\f|templates\\f" << 1LL << 7LL;
        // Every name that is a piece of "mm256.dat mm2048.dat" in any case is passed over ("a", "dat").
        QTest::newRow("reserved names") << "mm2048.dat=#7|dat=#7|A=#7|Mm256.Dat=#7|x=#7|y=#7" << "" << "" << "x|y" << 1LL << 7LL;
        // "d" passes over a folder holding a file named desktop.ini in any case, but still
        // searches that folder's sub-folders.
        QTest::newRow("desktop.ini folder skipped, not its sub-folders")
            << "w/DeskTop.INI=#3|w/f=#7|w/sub/f=#7|v/f=#7" << "d" << "" << "v\\f|w\\sub\\f" << 1LL << 7LL;
        QTest::newRow("a folder named desktop.ini is no desktop.ini file")
            << "u/desktop.ini/x=#5|u/f=#7|v/f=#7" << "d" << "" << "u\\f|v\\f" << 1LL << 7LL;
        QTest::newRow("desktop.ini folders kept when the option is off")
            << "w/desktop.ini=#3|w/f=#7|v/f=#7" << "" << "" << "v\\f|w\\f" << 1LL << 7LL;
        // "b" passes over SYSBCKUP folders in any case, together with everything below them.
        QTest::newRow("SYSBCKUP and below skipped")
            << "win/SysBckup/f=#7|win/sysbckup/deep/f=#7|g=#7|h=#7" << "b" << "" << "g|h" << 1LL << 7LL;
        // b differs from c and e in its last byte. c and e still pair although b, the first file
        // of the run, matches neither.
        QTest::newRow("look-alike head: the others still pair up")
            << "b=#2000|c=#2000+|e=#2000+" << "" << "" << "c|e" << 1LL << 2000LL;
        // Two classes behind one odd first file, c with e and f with g: 2 found and 2 × 600 bytes.
        QTest::newRow("two pairs behind one head")
            << "b=#600|c=#600+|e=#600+|f=#600++|g=#600++" << "" << "" << "c|e|f|g" << 2LL << 1200LL;
        // 40 files of one size and one key (their first 512 bytes agree): a run too long to
        // be read ahead, split as it is listed. Four kinds of content, eight files each,
        // and eight files of their own; the oracle groups the contents byte for byte.
        QStringList longRun;
        QMap<int, QStringList> byContent; // last byte -> names, in path order
        for (int i = 0; i < 40; ++i) {
            // Worked: i % 5 of 0 to 3 gives extra 0 to 3, eight files each, while i = 4, 9, ...,
            // 39 get extra 10 to 17, one file each. The oracle therefore lists four groups of
            // eight in ascending extra (QMap keeps its keys sorted), equals is 4 × 7 = 28, and
            // bytes is 28 × 600 = 16800.
            const int extra = i % 5 < 4 ? i % 5 : 10 + i / 5;
            const QString name = QStringLiteral("r%1").arg(i, 2, 10, QChar(u'0'));
            // Two-digit names such as "r05" make path order follow number order.
            longRun << name + QStringLiteral("=#600") + QString(extra, u'+');
            byContent[extra] << name;
        }
        QStringList oracle;
        qint64 equals = 0;
        for (const QStringList &names : std::as_const(byContent)) {
            if (names.size() >= 2) {
                oracle << names;
                equals += names.size() - 1;
            }
        }
        QTest::newRow("a run of 40, split as it is listed")
            << longRun.join(u'|') << "" << "" << oracle.join(u'|') << equals << equals * 600;
    }
    void search()
    {
        QFETCH(QString, files);
        QFETCH(QString, options);
        QFETCH(QString, skip);
        QFETCH(QString, expected);
        QFETCH(qint64, found);
        QFETCH(qint64, bytes);
        const QString drive = freshDrive();
        // Each item is "path=content". "#N" gives N bytes of value 1, "@N" N zero bytes, and an
        // empty content an empty file; each "+" is counted and removed before the content is read.
        for (const QString &file : files.split(u'|')) {
            const QString name = file.section(u'=', 0, 0);
            QString content = file.section(u'=', 1);
            QByteArray data;
            const int extra = int(content.count(u'+'));
            content.remove(u'+');
            // ::bytes reaches the helper because the fetched column named bytes hides it inside
            // this function.
            if (content.startsWith(u'#'))
                data = ::bytes(content.mid(1).toInt(), '\1');
            else if (content.startsWith(u'@'))
                data = ::bytes(content.mid(1).toInt(), '\0');
            // "+" variants: the same size, the same first 512 bytes, another last byte.
            if (extra > 0)
                data[data.size() - 1] = char('\1' + extra);
            // Example: "q.bin=#600+" is 600 bytes of value 1 whose last byte becomes 2, and "++"
            // makes it 3, so the variants differ from each other and from the plain file.
            write(drive + u'/' + name, data);
        }
        // Each letter switches one option. requireSameSize is the only one inverted, so "s"
        // selects name mode.
        DuplicateOptions chosen;
        chosen.skipZero = options.contains(u'z');
        chosen.sameName = options.contains(u'n');
        chosen.sameDateTime = options.contains(u't');
        chosen.requireSameSize = !options.contains(u's');
        chosen.skipDesktopIni = options.contains(u'd');
        chosen.skipSysBackup = options.contains(u'b');

        SearchUnderTest t;
        DupFields fields;
        fields.skip = skip;
        t.scan(fields, QStringLiteral("D"), chosen);
        QCOMPARE(listed(t.list).join(u'|'), expected);
        // groupFault compares by content in size mode and by name in name mode, following
        // requireSameSize.
        QCOMPARE(groupFault(t.list, chosen.requireSameSize), QString());
        QCOMPARE(t.search.comparer().DupFoundCount(), found);
        QCOMPARE(t.search.comparer().ComparedBytes(), bytes);
        QCOMPARE(t.host.button, QStringLiteral("Scan"));
        // Panel 1 reads "found" when at least one duplicate was counted, and "complete" otherwise.
        QCOMPARE(t.host.status[1], QString(found ? "found" : "complete"));
    }

    void groupStatusNamesTheMode_data()
    {
        QTest::addColumn<bool>("bySize");
        QTest::addColumn<QString>("shown");
        // Three equal files named x in three folders. Size mode reports its group work with the
        // equal-size text, and name mode with the count filled in ("comparing 3 files ..."). The
        // line after checks that neither mode shows the other's text.
        QTest::newRow("size mode") << true << "1:equal size";
        QTest::newRow("name mode") << false << "1:comparing 3 files ...";
    }
    void groupStatusNamesTheMode()
    {
        QFETCH(bool, bySize);
        QFETCH(QString, shown);
        const QString drive = freshDrive();
        for (const char *name : {"a/x", "b/x", "c/x"})
            write(drive + u'/' + QLatin1String(name), "same");
        SearchUnderTest t;
        DupFields fields;
        DuplicateOptions options;
        options.requireSameSize = bySize;
        t.scan(fields, QStringLiteral("D"), options);
        QVERIFY2(t.host.statusLog.contains(shown), qPrintable(t.host.statusLog.join(u'\n')));
        QVERIFY(!t.host.statusLog.contains(bySize ? QStringLiteral("1:comparing 3 files ...") : QStringLiteral("1:equal size")));
    }

    // A walk holds few folders open, however deep the tree; a folder it cannot open for
    // want of descriptors makes the search end as an interrupted one, never as complete.
    void deepTreesAndScarceDescriptors_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("spareDescriptors"); // above those open now; 0: a limit of 64
        QTest::addColumn<int>("listed");
        QTest::addColumn<QString>("status");
        // First row: depth 200, beyond a limit of 64 descriptors, yet top and bottom still pair.
        // Second row: one descriptor beyond those open now is not enough to walk three levels, so
        // nothing is listed and the status reads scan-int.
        QTest::newRow("deeper than the descriptor limit") << 200 << 0 << 2 << "found";
        QTest::newRow("no descriptor for a sub-folder") << 3 << 1 << 0 << "scan-int";
    }
    void deepTreesAndScarceDescriptors()
    {
        QFETCH(int, depth);
        QFETCH(int, spareDescriptors);
        QFETCH(int, listed);
        QFETCH(QString, status);
        const QString drive = freshDrive();
        QString deep = drive;
        for (int level = 0; level < depth; ++level)
            deep += QStringLiteral("/d");
        write(drive + QStringLiteral("/top"), "same");
        write(deep + QStringLiteral("/bottom"), "same");

        SearchUnderTest t;
        DupFields fields;
        struct rlimit saved {};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
        struct rlimit lowered = saved;
        lowered.rlim_cur = 64;
        if (spareDescriptors > 0) {
            // dup(0) returns the lowest free descriptor. Closing it again leaves the open count
            // unchanged, and the limit is set the chosen number of spares above it.
            const int firstFree = ::dup(0);
            ::close(firstFree);
            lowered.rlim_cur = rlim_t(firstFree + spareDescriptors);
        }
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
        t.scan(fields, QStringLiteral("D"), DuplicateOptions());
        // Restored straight after the scan, so the checks below and later slots run under the
        // normal limit.
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &saved), 0);
        QCOMPARE(t.list.count(), listed);
        QCOMPARE(t.host.status[1], status);
    }

    // Files whose host path is longer than the kernel takes at once are still compared.
    void pathsBeyondPathMaxAreCompared_data()
    {
        QTest::addColumn<bool>("sameDateTime");
        QTest::newRow("keyed by content sum") << false;
        QTest::newRow("keyed by time stamp") << true;
    }
    void pathsBeyondPathMaxAreCompared()
    {
        QFETCH(bool, sameDateTime);
        const QString drive = freshDrive();
        // Made by descriptors, one level at a time: the whole path cannot be named.
        int folder = ::open(QFile::encodeName(drive).constData(), O_RDONLY | O_DIRECTORY);
        const QByteArray name(200, 'n');
        int levels = 0;
        // Adds 200-byte levels while their count times 201 (name plus slash) is at most PATH_MAX,
        // ending one level past it. The files' full path is therefore longer than PATH_MAX, and
        // each level is reached by openat from the previous level's descriptor.
        for (; levels * (name.size() + 1) <= PATH_MAX; ++levels) {
            QCOMPARE(::mkdirat(folder, name.constData(), 0755), 0);
            const int next = ::openat(folder, name.constData(), O_RDONLY | O_DIRECTORY);
            ::close(folder);
            folder = next;
            QVERIFY(folder >= 0);
        }
        for (const char *file : {"one", "two"}) {
            const int fd = ::openat(folder, file, O_WRONLY | O_CREAT, 0644);
            QCOMPARE(::write(fd, "same content", 12), ssize_t(12));
            // Both files get the same access and modification time, so the sameDateTime row can
            // pair them as well.
            const struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
            QCOMPARE(::futimens(fd, times), 0);
            ::close(fd);
        }
        ::close(folder);

        SearchUnderTest t;
        DupFields fields;
        DuplicateOptions options;
        options.sameDateTime = sameDateTime;
        t.scan(fields, QStringLiteral("D"), options);
        QCOMPARE(t.list.count(), 2);
        QVERIFY(kx::platform::encodeHostName(t.list.hostPath(0)).size() > PATH_MAX);
        QCOMPARE(t.search.comparer().DupFoundCount(), 1);
        // 12 is the length of "same content", counted once for the single duplicate.
        QCOMPARE(t.search.comparer().ComparedBytes(), 12);
    }

    // Names that are not valid UTF-8, that hold characters DOS names cannot hold, or that
    // are not ASCII are compared, listed and reached again by their exact bytes.
    void oddNamesAreComparedAndListed()
    {
        const QString drive = freshDrive();
        const QByteArray folder = QFile::encodeName(drive);
        // One name is not valid UTF-8, one holds ':' and '?', one is non-ASCII UTF-8, and one is
        // plain; all four hold the same content.
        const QByteArrayList names{"caf\xe9.txt", "a:b?.txt", "\xc3\x84rger.txt", "plain.txt"};
        for (const QByteArray &name : names)
            kx::test::writeFile(folder + '/' + name, "same content");
        SearchUnderTest t;
        DupFields fields;
        t.scan(fields, QStringLiteral("D"), DuplicateOptions());
        QCOMPARE(t.list.count(), names.size());
        QCOMPARE(t.search.comparer().DupFoundCount(), names.size() - 1);
        QByteArrayList found;
        for (int row = 0; row < t.list.count(); ++row)
            found << kx::platform::encodeHostName(t.list.hostPath(row)).mid(folder.size() + 1);
        std::sort(found.begin(), found.end());
        QByteArrayList expected = names;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(found, expected);
    }

    void samePathsToOneFileAreNoDuplicates()
    {
        const QString drive = freshDrive();
        write(drive + "/one/a.dat", ::bytes(3000, 'x'));
        // hard.dat becomes a second name for a.dat's inode.
        QVERIFY(::link(QFile::encodeName(drive + "/one/a.dat").constData(),
                       QFile::encodeName(drive + "/one/hard.dat").constData()) == 0);
        // The same folder reached through a second drive letter.
        TestEnvironment::current().removeDrive(u'E');
        TestEnvironment::current().addDrive(u'E', QStringLiteral("hd"), drive + "/one");

        SearchUnderTest t;
        DupFields fields;
        // D and E reach the one file by four paths (two names, each through two letters), so
        // nothing is listed.
        t.scan(fields, QStringLiteral("DE"), DuplicateOptions());
        QCOMPARE(t.list.count(), 0);

        write(drive + "/two/copy.dat", ::bytes(3000, 'x'));
        t.scan(fields, QStringLiteral("DE"), DuplicateOptions());
        // The real copy pairs with one name of the file; the other names of the same file add
        // nothing.
        QCOMPARE(t.list.count(), 2); // one name of the file, and the real copy
        QCOMPARE(t.search.comparer().DupFoundCount(), 1);
        TestEnvironment::current().removeDrive(u'E');
    }

    // A Stop at the second word of progress of either stage ends the search with nothing
    // listed.
    void stop_data()
    {
        QTest::addColumn<bool>("duringCollection");
        QTest::newRow("during the collection") << true;
        QTest::newRow("during the comparison") << false;
    }
    void stop()
    {
        QFETCH(bool, duringCollection);
        const QString drive = freshDrive();
        for (int i = 0; i < 4; ++i) {
            write(drive + QStringLiteral("/f%1/x.bin").arg(i), ::bytes(100 + i, 'q'));
            write(drive + QStringLiteral("/f%1/y.bin").arg(i), ::bytes(100 + i, 'q'));
        }
        SearchUnderTest t;
        DupFields fields;
        fields.in = QStringLiteral("f0,f1,f2,f3");
        int roundsInStage = 0;
        // Rounds count only while the chosen stage's flag is set. At the second such round, scan
        // is called again on the busy search, which acts as Stop.
        t.host.onEvents = [&] {
            const bool inStage = duringCollection ? t.search.TreeScanner1().SearchInProgress()
                                                  : t.search.comparer().CompareInProgress();
            if (inStage && ++roundsInStage == 2) {
                QVERIFY(t.search.isBusy());
                DupFields ignored;
                t.scan(ignored, QStringLiteral("D"), DuplicateOptions()); // Stop
            }
        };
        t.scan(fields, QStringLiteral("D"), DuplicateOptions());
        QVERIFY(roundsInStage >= 2);
        QCOMPARE(t.list.count(), 0);
        QCOMPARE(t.host.button, QStringLiteral("Scan"));
        // In either stage the slot expects cmp-int on panel 1, nothing listed, and the button back
        // at Scan.
        QCOMPARE(t.host.status[1], QStringLiteral("cmp-int"));
        QVERIFY(!t.search.isBusy());
    }

    // Two large files that differ only in their last byte are read block by block: the
    // window's events flow while they are compared, and a Stop ends the comparison at once.
    void longComparisonStops()
    {
        const QString drive = freshDrive();
        // 2 GiB each. Resizing to one byte short and then writing the last byte gives the full
        // size while the hole takes no room. The last bytes are 'x' and 'y', taken from the folder
        // names, so the files differ only there.
        constexpr qint64 Size = qint64(2) << 30;
        for (const char *name : {"x/large.bin", "y/large.bin"}) {
            QDir().mkpath(drive + u'/' + QLatin1String(name).left(1));
            QFile file(drive + u'/' + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.resize(Size - 1)); // sparse: no room taken
            QVERIFY(file.seek(Size - 1));
            QVERIFY(file.putChar(name[0]));
        }
        SearchUnderTest t;
        constexpr int StopAtRound = 200;
        bool stopped = false;
        t.host.onEvents = [&] {
            // At round 200 the slot records whether a comparison is under way, then stops it.
            // Fewer than 10 further rounds may follow.
            if (t.host.eventRounds == StopAtRound) {
                stopped = t.search.comparer().CompareInProgress();
                t.search.stop();
            }
        };
        DupFields fields;
        t.scan(fields, QStringLiteral("D"), DuplicateOptions());
        QVERIFY(stopped);
        QVERIFY2(t.host.eventRounds < StopAtRound + 10, qPrintable(QString::number(t.host.eventRounds)));
        QCOMPARE(t.list.count(), 0);
        QCOMPARE(t.host.status[1], QStringLiteral("cmp-int"));
    }

    // The counters always tell what the list holds: a reload replaces what they said, and
    // counts only the entries that came back.
    void reloadCountsWhatIsListed()
    {
        const QString drive = freshDrive();
        // pair: two files of 300 bytes; three: three files of 500. The first scan counts 1 + 2 = 3
        // duplicates.
        write(drive + "/a/pair.bin", ::bytes(300, 'p'));
        write(drive + "/b/pair.bin", ::bytes(300, 'p'));
        write(drive + "/a/three.bin", ::bytes(500, 't'));
        write(drive + "/b/three.bin", ::bytes(500, 't'));
        write(drive + "/c/three.bin", ::bytes(500, 't'));
        SearchUnderTest t;
        DupFields fields;
        t.scan(fields, QStringLiteral("D"), DuplicateOptions());
        QCOMPARE(t.search.comparer().DupFoundCount(), 3);
        const QStringList lines = t.search.savedLines();
        QVERIFY(QFile::remove(drive + "/b/pair.bin"));

        // With b/pair.bin removed, four entries come back: a/pair.bin alone, and the three copies.
        // The counters are replaced, not added to: 2 duplicates and 2 × 500 bytes, with the lone
        // a/pair.bin adding nothing.
        QCOMPARE(t.search.loadSavedLines(lines, fixedTexts()), 4);
        QCOMPARE(t.search.comparer().DupFoundCount(), 2);
        QCOMPARE(t.search.comparer().ComparedBytes(), 1000);
        // filesLabel "Files" is shown followed by ": " and the locale-formatted count.
        QCOMPARE(t.host.foundText, QStringLiteral("Files: ") + QLocale().toString(2));
    }

    // With "Same date && time" on, equal files are compared only when their time stamps
    // agree to the two seconds of the packed form.
    void sameTimeStampRequired_data()
    {
        QTest::addColumn<int>("secondsApart");
        QTest::addColumn<int>("listed");
        QTest::newRow("same time") << 0 << 2;
        QTest::newRow("one second apart, same two-second step") << 1 << 2;
        QTest::newRow("an hour apart") << 3600 << 0;
    }
    void sameTimeStampRequired()
    {
        QFETCH(int, secondsApart);
        QFETCH(int, listed);
        const QString drive = freshDrive();
        const QStringList paths{drive + "/x/same.bin", drive + "/y/same.bin"};
        const std::int64_t base = 1700000000; // an even second
        for (int n = 0; n < 2; ++n) {
            write(paths[n], ::bytes(700, 't'));
            // The access time stays at base, while the second file's modification time moves by
            // secondsApart. One second from an even base stays in the same two-second step; 3600
            // does not.
            const struct timespec times[2] = {{base, 0}, {base + n * secondsApart, 0}};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(paths[n]).constData(), times, 0), 0);
        }
        DuplicateOptions options;
        options.sameDateTime = true;
        SearchUnderTest t;
        DupFields fields;
        t.scan(fields, QStringLiteral("D"), options);
        QCOMPARE(t.list.count(), listed);
    }

    // A run of files of one size, split into classes of equal content, against an oracle
    // that groups the whole contents; each byte is read at most twice and each file opened
    // at most twice however long the run.
    void contentClasses_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("size");
        // content(i): what file i holds, as a seed; equal seeds give equal files.
        QTest::addColumn<int>("kinds");      // seeds are i % kinds (0: all distinct)
        QTest::addColumn<int>("differAt");   // where seeds show: 0 first byte, 1 last byte
        QTest::newRow("long run of distinct files") << 600 << 4096 << 0 << 0;
        QTest::newRow("equal 4 KB prefixes, distinct ends") << 300 << 9000 << 0 << 1;
        QTest::newRow("groups inside a long run") << 400 << 5000 << 7 << 1;
        QTest::newRow("all equal, more than are kept open") << 300 << 6000 << 1 << 0;
        QTest::newRow("look-alike head") << 3 << 2000 << -1 << 1;
        QTest::newRow("empty files") << 4 << 0 << 1 << 0;
    }
    void contentClasses()
    {
        QFETCH(int, files);
        QFETCH(int, size);
        QFETCH(int, kinds);
        QFETCH(int, differAt);
        const QString drive = freshDrive();
        std::vector<QString> paths;
        QHash<QByteArray, std::vector<std::size_t>> oracle;
        for (int i = 0; i < files; ++i) {
            // "look-alike head": the first file differs from the two equal others.
            const int seed = kinds > 0 ? i % kinds : kinds == 0 ? i : (i == 0 ? 0 : 1);
            // The seed's decimal digits overwrite the start or the end of a block of 'c' bytes, so
            // equal seeds give equal files. kinds 7 repeats seeds 0 to 6, and kinds 0 gives every
            // file its own seed.
            QByteArray content(size, 'c');
            if (size > 0) {
                const QByteArray mark = QByteArray::number(seed);
                content.replace(differAt == 0 ? 0 : size - mark.size(), mark.size(), mark);
            }
            paths.push_back(drive + QStringLiteral("/f%1").arg(i, 4, 10, QChar(u'0')));
            write(paths.back(), content);
            // The oracle groups file indexes by whole content. The classes of two or more, sorted,
            // are what split must return.
            oracle[content].push_back(std::size_t(i));
        }
        std::vector<kx::duplicates::ContentClasses::Class> expected;
        for (const auto &members : std::as_const(oracle)) {
            if (members.size() >= 2)
                expected.push_back(members);
        }
        std::sort(expected.begin(), expected.end());

        // Non-blocking inotify on the drive folder, added after every file is written, so only the
        // opens made by split are counted.
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        QVERIFY(::inotify_add_watch(watch, QFile::encodeName(drive).constData(), IN_OPEN) >= 0);
        std::int64_t bytesRead = 0;
        const auto classes = kx::duplicates::ContentClasses::split(paths, size, [&](std::int64_t read) {
            bytesRead = read;
            return true;
        });
        QCOMPARE(classes, expected);
        // Across all files, no more than twice their total size may be read.
        QVERIFY(bytesRead <= 2 * std::int64_t(files) * size);
        QHash<QByteArray, int> opens;
        alignas(struct inotify_event) char events[1 << 16];
        // Drains the queue until read returns nothing, since it is non-blocking. Each event's name
        // follows its header and is padded to len bytes, so the next event starts
        // sizeof(inotify_event) + len further on.
        for (ssize_t got; (got = ::read(watch, events, sizeof events)) > 0;) {
            for (char *at = events; at < events + got;) {
                const auto *event = reinterpret_cast<const struct inotify_event *>(at);
                ++opens[QByteArray(event->name)];
                at += sizeof(struct inotify_event) + event->len;
            }
        }
        ::close(watch);
        for (auto it = opens.cbegin(); it != opens.cend(); ++it)
            QVERIFY2(it.value() <= 2, it.key().constData());
    }

    // Long runs are read by several threads; a stop asked for at the first progress report
    // ends the split without a class and before every file was read.
    void contentClassesStopWhileReading()
    {
        const QString drive = freshDrive();
        std::vector<QString> paths;
        for (int i = 0; i < 2000; ++i) {
            paths.push_back(drive + QStringLiteral("/s%1").arg(i));
            write(paths.back(), ::bytes(1024, 'e'));
        }
        int reports = 0;
        std::int64_t lastRead = 0;
        // The progress callback answers false to its first report, asking the split to stop.
        const auto classes = kx::duplicates::ContentClasses::split(paths, 1024, [&](std::int64_t read) {
            ++reports;
            lastRead = read;
            return false;
        });
        QVERIFY(classes.empty());
        QVERIFY(reports >= 1);
        // lastRead below 2000 × 1024 shows the split stopped before every file was read.
        QVERIFY(lastRead < 2000 * 1024);
    }

    // A listed file shows the attributes stored in its user.DOSATTRIB, whether its run
    // is split ahead of the listing (short) or as it is listed (long).
    void listedFilesShowStoredAttributes_data()
    {
        QTest::addColumn<int>("copies");
        QTest::newRow("short run") << 2;
        QTest::newRow("long run") << 40;
    }
    void listedFilesShowStoredAttributes()
    {
        QFETCH(int, copies);
        const QString drive = freshDrive();
        // 2 and 40 copies fall on either side of the run length that search_data's run of 40 shows
        // is split as it is listed.
        for (int i = 0; i < copies; ++i)
            write(drive + QStringLiteral("/f%1/same.bin").arg(i, 2, 10, QLatin1Char('0')), ::bytes(900, 's'));
        // The value named read-only plus hidden, written to f01 only.
        const QByteArray readOnlyHidden = "0x3";
        if (::setxattr(QFile::encodeName(drive + "/f01/same.bin").constData(), "user.DOSATTRIB",
                       readOnlyHidden.constData(), std::size_t(readOnlyHidden.size()), 0) != 0)
            QSKIP("no user extended attributes here");
        SearchUnderTest t;
        DupFields fields;
        t.scan(fields, QStringLiteral("D"), DuplicateOptions());
        QCOMPARE(t.list.count(), copies);
        namespace fa = kx::platform::FileAttribute;
        for (int row = 0; row < t.list.count(); ++row) {
            const bool marked = t.list.hostPath(row).endsWith(QLatin1String("/f01/same.bin"));
            // Only f01's row shows read-only and hidden; every other row shows neither.
            QCOMPARE(t.list.attributes(row) & (fa::ReadOnly | fa::Hidden), marked ? fa::ReadOnly | fa::Hidden : 0u);
        }
    }

    // The sums of a folder's files read together (in inode order, batch by batch) are
    // those read one by one, also for files shorter than the walk saw, empty or gone.
    void contentSumsOfAFolder()
    {
        using kx::duplicates::FileContent;
        const QString drive = freshDrive();
        std::vector<FileContent::SumRequest> requests;
        for (int i = 0; i < 150; ++i) {
            // Length is i × 37 mod 700: i = 1 gives 37, and i = 19 gives 703 mod 700 = 3, below 4,
            // for which a sum of 0 is expected.
            const int length = (i * 37) % 700;
            QByteArray content(length, Qt::Uninitialized);
            for (int b = 0; b < length; ++b)
                content[b] = char((b * 31 + i * 7) & 0xFF);
            // In the request, i % 7 == 3 names a file that was never written, and i % 5 == 1 asks
            // for 100 bytes more than the file holds.
            const QByteArray name = "f" + QByteArray::number(i);
            write(drive + u'/' + QString::fromLatin1(name), content);
            // Every fifth was seen larger by the walk; every seventh is gone.
            requests.push_back({i % 7 == 3 ? "gone" + name : name, length + (i % 5 == 1 ? 100 : 0),
                                std::uint64_t(1000 - i), 0xDEADu});
        }
        const QByteArray folderPath = QFile::encodeName(drive);
        const kx::platform::OwnedDescriptor folder(::open(folderPath.constData(), O_RDONLY | O_DIRECTORY));
        std::vector<FileContent::SumRequest> together = requests;
        // contentSums fills each request's sum in place. Each must equal the single-file
        // contentSum, and a missing file or a size under 4 gives 0.
        FileContent::contentSums(folder.get(), together);
        for (std::size_t i = 0; i < requests.size(); ++i) {
            const quint32 alone = FileContent::contentSum(folder.get(), requests[i].name, requests[i].size);
            QCOMPARE(together[i].sum, alone);
            if (requests[i].name.startsWith("gone") || requests[i].size < 4)
                QCOMPARE(alone, 0u);
        }
    }

    // The packed list gives back every name byte for byte and every file's device,
    // across name blocks and candidate chunks, a file on another device than its
    // folder's other files included.
    void candidateListKeepsNamesAndDevices()
    {
        using kx::duplicates::Candidate;
        kx::duplicates::CandidateList list;
        const QByteArray longName(255, 'n');
        const QByteArray invalidUtf8("caf\xe9\xff.txt");
        struct Added
        {
            QByteArray name;
            quint32 folder;
            std::uint64_t device;
        };
        std::vector<Added> added;
        for (int i = 0; i < 9000; ++i) {
            // 100 files per folder, 90 folders. The device is normally 10 + folder % 3, but 99 for
            // i % 1000 == 7 and for i = 100, the first file of folder 1, so a folder's first file
            // can sit on another device than the rest.
            const quint32 folder = quint32(i / 100);
            const bool odd = i % 1000 == 7 || i == 100; // i == 100: the first file of its folder
            const std::uint64_t device = odd ? 99 : 10 + folder % 3;
            // Names cycle by i % 3: a 255-byte name, a name that is not valid UTF-8, and the
            // decimal index.
            const QByteArray name = i % 3 == 0 ? longName : i % 3 == 1 ? invalidUtf8 : QByteArray::number(i);
            Candidate candidate;
            candidate.size = i;
            candidate.folder = folder;
            QVERIFY(list.append(candidate, device, name));
            added.push_back({name, folder, device});
        }
        QCOMPARE(list.size(), added.size());
        for (std::size_t i = 0; i < added.size(); ++i) {
            QCOMPARE(list[i].size, std::int64_t(i));
            QCOMPARE(list.rawName(list[i]).toByteArray(), added[i].name);
            QCOMPARE(list.device(i), added[i].device);
        }
        // Row 1 holds the invalid UTF-8 name, and name() must decode it exactly as decodeHostName
        // does.
        QCOMPARE(list.name(list[1]), kx::platform::decodeHostName(invalidUtf8));
        Candidate tooLong;
        // A name of 0x10000 bytes is refused and leaves the list as it was.
        QVERIFY(!list.append(tooLong, 1, QByteArray(0x10000, 'x')));
        QCOMPARE(list.size(), added.size());
    }

    // Every index is worked on once; a failure on any thread reaches the caller.
    void parallelChunks()
    {
        using kx::duplicates::ParallelChunks;
        std::vector<std::atomic<int>> visits(1001);
        // 1001 indexes, with 7 as second argument. Each chunk gets a half-open range [first, end)
        // and bumps its counters, so every counter must end at 1: none skipped and none done
        // twice.
        QVERIFY(ParallelChunks::run(visits.size(), 7, [&](std::size_t first, std::size_t end) {
            for (std::size_t i = first; i < end; ++i)
                ++visits[i];
        }, [] { return true; }));
        QVERIFY(std::all_of(visits.begin(), visits.end(), [](const std::atomic<int> &v) { return v == 1; }));
        // Chunks whose first index leaves remainder 1 modulo 3 throw, and run must pass a
        // std::runtime_error on to the caller.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, ParallelChunks::run(1000, 1, [](std::size_t first, std::size_t) {
            if (first % 3 == 1)
                throw std::runtime_error("out of room");
        }, [] { return true; }));
    }

    void filesGrownOrGoneDoNotMatch()
    {
        const QString drive = freshDrive();
        write(drive + "/a", ::bytes(4096, 'k'));
        write(drive + "/b", ::bytes(4096, 'k'));
        write(drive + "/c", ::bytes(4096, 'k'));
        using kx::duplicates::ContentClasses;
        const std::vector<QString> paths{drive + "/a", drive + "/b", drive + "/gone", drive + "/c"};
        // Index 2, a missing file, is left out, while a, b and c form the one class {0, 1, 3}.
        QCOMPARE(ContentClasses::split(paths, 4096), (std::vector<ContentClasses::Class>{{0, 1, 3}}));
        // c grows to 4097 bytes and no longer matches the stated 4096. Asking for 4097 instead
        // finds a and b too short and c alone, so nothing pairs.
        write(drive + "/c", ::bytes(4097, 'k'));
        QCOMPARE(ContentClasses::split(paths, 4096), (std::vector<ContentClasses::Class>{{0, 1}}));
        QVERIFY(ContentClasses::split(paths, 4097).empty());
        const auto folder = kx::duplicates::FileContent::openFolder(drive);
        // A size under 4 gives sum 0, as does a missing file. For 8 bytes of 'k' the expected sum
        // is twice 0x6b6b6b6b, the value of four 'k' bytes.
        QCOMPARE(kx::duplicates::FileContent::contentSum(folder.get(), "a", 3), 0u);
        QCOMPARE(kx::duplicates::FileContent::contentSum(folder.get(), "gone", 4096), 0u);
        QCOMPARE(kx::duplicates::FileContent::contentSum(folder.get(), "a", 8), 2u * 0x6b6b6b6bu);
    }

    // --- saved lists -----------------------------------------------------------------------

    void savedListRoundTrip()
    {
        const QString drive = freshDrive();
        // Names with a comma, double quotes and repeated blanks exercise the quoting of saved
        // lines.
        const QStringList names{QStringLiteral("plain.txt"), QStringLiteral("with, comma.txt"),
                                QStringLiteral("say \"hi\".txt"), QStringLiteral("two  blanks .txt")};
        for (const QString &name : names) {
            write(drive + "/s/" + name, ::bytes(50, 'r'));
        }
        SearchUnderTest t;
        DupFields fields;
        t.scan(fields, QStringLiteral("D"), DuplicateOptions());
        QCOMPARE(t.list.count(), 4);
        const QStringList saved = t.search.savedLines();
        const QString file = drive + "/Saved.kdl";
        QVERIFY(SavedDuplicateList::writeLines(file, saved));
        QFile raw(file);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // writeLines ends each of the four lines with CR LF.
        QVERIFY(raw.readAll().count("\r\n") == 4);
        // The described fields end with the two empty version fields; the identity follows.
        QVERIFY(withoutIdentity(saved.at(0)).endsWith(QStringLiteral(",,")));
        QVERIFY(saved.at(0).contains(QStringLiteral(",,,file://")));

        const QStringList before = rows(t.list);
        const std::optional<QStringList> read = SavedDuplicateList::readLines(file);
        QVERIFY(read);
        SearchUnderTest other;
        QCOMPARE(other.search.loadSavedLines(*read, fixedTexts()), 4);
        QCOMPARE(rows(other.list), before);
        QCOMPARE(other.search.comparer().DupFoundCount(), 3); // the first line never counts
        // 3 duplicates × 50 bytes.
        QCOMPARE(other.search.comparer().ComparedBytes(), 150);
    }

    // The list shows names as the disk has them; the saved caption field stays lower
    // case as in every saved list, and a reload shows the exact names again.
    void caseTwinsShowTheirOwnNames()
    {
        const QString drive = freshDrive();
        write(drive + "/a/IMG_0001.JPG", "one picture");
        write(drive + "/b/IMG_0001.JPG", "one picture");
        write(drive + "/b/img_0001.jpg", "one picture");
        SearchUnderTest t;
        DupFields fields;
        t.scan(fields, QStringLiteral("D"), DuplicateOptions());
        QCOMPARE(t.list.count(), 3);
        QStringList shown;
        for (int row = 0; row < t.list.count(); ++row)
            shown << t.list.caption(row);
        shown.sort();
        QCOMPARE(shown, (QStringList{"IMG_0001.JPG", "IMG_0001.JPG", "img_0001.jpg"}));
        const QStringList lines = t.search.savedLines();
        // Every saved line opens with the lower-cased caption in quotes, whatever the case on
        // disk.
        for (const QString &line : lines)
            QVERIFY2(line.startsWith(QStringLiteral("\"img_0001.jpg\",")), qPrintable(line));

        const QString file = drive + "/Saved.kdl";
        QVERIFY(SavedDuplicateList::writeLines(file, lines));
        SearchUnderTest other;
        QCOMPARE(other.search.loadSavedLines(SavedDuplicateList::readLines(file).value_or(QStringList()), fixedTexts()), 3);
        // The reload shows the same rows as the scan, exact names included.
        QCOMPARE(rows(other.list), rows(t.list));
    }

    // A reloaded entry reaches exactly the file that was listed, never a look-alike
    // beside it that the lower-cased caption would also name.
    void savedEntryReachesTheListedFile_data()
    {
        QTest::addColumn<QByteArray>("duplicate");
        QTest::addColumn<QByteArray>("lookAlike");
        QTest::newRow("case") << QByteArray("Report.doc") << QByteArray("report.doc");
        QTest::newRow("trailing dot") << QByteArray("report.doc.") << QByteArray("report.doc");
        QTest::newRow("trailing blank") << QByteArray("report.doc ") << QByteArray("report.doc");
        QTest::newRow("not UTF-8") << QByteArray("caf\xe9.doc") << QByteArray("caf?.doc");
    }
    void savedEntryReachesTheListedFile()
    {
        QFETCH(QByteArray, duplicate);
        QFETCH(QByteArray, lookAlike);
        const QByteArray drive = QFile::encodeName(freshDrive());
        // The duplicate and its look-alike share folder a. Only the duplicate matches b/copy.doc,
        // so the scan lists two files.
        kx::test::writeFile(drive + "/a/" + duplicate, "the same words");
        kx::test::writeFile(drive + "/a/" + lookAlike, "other contents");
        kx::test::writeFile(drive + "/b/copy.doc", "the same words");
        SearchUnderTest t;
        DupFields fields;
        t.scan(fields, QStringLiteral("D"), DuplicateOptions());
        QCOMPARE(t.list.count(), 2);

        QStringList found;
        // Paths are turned back into bytes and percent-encoded, keeping '/', so names that differ
        // only in case, a trailing dot or blank, or invalid bytes stay distinct in the comparison.
        for (const QString &path : reloaded(t.search.savedLines()))
            found << QString::fromLatin1(kx::platform::encodeHostName(path).mid(drive.size()).toPercentEncoding("/"));
        found.sort();
        QCOMPARE(found, (QStringList{QString::fromLatin1(("/a/" + duplicate).toPercentEncoding("/")),
                                     QStringLiteral("/b/copy.doc")}));
    }

    // A file changed or gone since the list was saved is not offered again.
    void changedFilesAreDropped_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("unchanged") << "none";
        QTest::newRow("grown") << "grown";
        QTest::newRow("touched") << "touched";
        QTest::newRow("replaced by an equal file") << "replaced";
        QTest::newRow("gone") << "gone";
    }
    void changedFilesAreDropped()
    {
        QFETCH(QString, change);
        const QString drive = freshDrive();
        const QString kept = drive + "/x/kept.bin";
        const QString changed = drive + "/y/changed.bin";
        write(kept, ::bytes(700, 'c'));
        write(changed, ::bytes(700, 'c'));
        // changed.bin gets a fixed time before the scan, so "grown" and "replaced" can restore
        // that time and differ from the listed file only in size or in identity.
        const struct timespec saved[2] = {{1700000000, 0}, {1700000000, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(changed).constData(), saved, 0), 0);
        SearchUnderTest t;
        DupFields fields;
        t.scan(fields, QStringLiteral("D"), DuplicateOptions());
        QCOMPARE(t.list.count(), 2);
        const QStringList lines = t.search.savedLines();

        const QByteArray path = QFile::encodeName(changed);
        if (change == QLatin1String("grown")) {
            QFile file(changed);
            QVERIFY(file.open(QIODevice::Append));
            file.write("+");
            file.close();
            // Grown: one byte added and the time put back, so only the size tells.
            QCOMPARE(::utimensat(AT_FDCWD, path.constData(), saved, 0), 0);
        } else if (change == QLatin1String("touched")) {
            const struct timespec later[2] = {{1700000100, 0}, {1700000100, 0}};
            QCOMPARE(::utimensat(AT_FDCWD, path.constData(), later, 0), 0);
        } else if (change == QLatin1String("replaced")) {
            write(changed + ".new", ::bytes(700, 'c'));
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(changed + ".new").constData(), saved, 0), 0);
            // Replaced: same content and time, but the rename puts a new file in its place, so the
            // saved identity no longer matches.
            QCOMPARE(::rename(QFile::encodeName(changed + ".new").constData(), path.constData()), 0);
        } else if (change == QLatin1String("gone")) {
            QVERIFY(QFile::remove(changed));
        }
        // kept.bin is offered in every row, even when its partner is dropped and it stands alone.
        QStringList expected{kept};
        if (change == QLatin1String("none"))
            expected << changed;
        QStringList found = reloaded(lines);
        found.sort();
        QCOMPARE(found, expected);
    }

    // Lists saved without the identity of their files load by caption and folder, but
    // only where that names one file beyond doubt, still of the size and time listed.
    void olderSavedListsLoadWhenCertain_data()
    {
        QTest::addColumn<QString>("neighbour");
        QTest::addColumn<bool>("grown");
        QTest::addColumn<bool>("offered");
        QTest::newRow("one file of that name") << QString() << false << true;
        QTest::newRow("names that differ in case") << "Shared.doc" << false << false;
        QTest::newRow("a trailing dot apart") << "shared.doc." << false << false;
        QTest::newRow("grown since") << QString() << true << false;
    }
    void olderSavedListsLoadWhenCertain()
    {
        QFETCH(QString, neighbour);
        QFETCH(bool, grown);
        QFETCH(bool, offered);
        const QString drive = freshDrive();
        write(drive + "/a/shared.doc", "equal");
        write(drive + "/b/shared.doc", "equal");
        SearchUnderTest t;
        DupFields fields;
        t.scan(fields, QStringLiteral("D"), DuplicateOptions());
        QCOMPARE(t.list.count(), 2);
        // withoutIdentity turns each line into the older form that carries no file identity.
        QStringList lines;
        for (const QString &line : t.search.savedLines())
            lines << withoutIdentity(line);
        // A neighbour whose name lower-cases to the same caption, or differs only by a trailing
        // dot, makes the caption name two files, so b/shared.doc is not offered.
        if (!neighbour.isEmpty())
            write(drive + "/b/" + neighbour, "other");
        // Rewritten with longer content, so the size no longer matches the listed one.
        if (grown)
            write(drive + "/b/shared.doc", "equal, and more");

        // a/shared.doc is offered in every row; only b/shared.doc depends on the row.
        QStringList expected{drive + "/a/shared.doc"};
        if (offered)
            expected << drive + "/b/shared.doc";
        QStringList found = reloaded(lines);
        found.sort();
        QCOMPARE(found, expected);
    }

    // A list file that is a FIFO or a folder is no list: nothing waits for a writer.
    void listFileThatIsNoRegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("folder") << "folder";
    }
    void listFileThatIsNoRegularFile()
    {
        QFETCH(QString, kind);
        const QString path = freshDrive() + "/Saved.kdl";
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(path));
        // Both must report failure without reading the path; opening a FIFO for reading could wait
        // for a writer.
        QVERIFY(!SavedDuplicateList::listFileTime(path));
        QVERIFY(!SavedDuplicateList::readLines(path));
    }

    void optionsTabMirrorsOptions()
    {
        kx::settings::Options options;
        options.REQ_SameDateTime = true;
        DuplicatesOptionsTab tab(options);
        auto *sameTime = tab.findChild<QCheckBox *>(QStringLiteral("chkCheckFileTimestamp"));
        auto *skipEmpty = tab.findChild<QCheckBox *>(QStringLiteral("chkSkipEmptyFiles"));
        QVERIFY(sameTime && skipEmpty);
        // The tab starts from the options, so REQ_SameDateTime set to true shows as checked.
        QVERIFY(sameTime->isChecked());
        sameTime->setChecked(false);
        skipEmpty->setChecked(true);
        // Toggling the boxes writes to options at once, with no separate apply step.
        QVERIFY(!options.REQ_SameDateTime);
        QVERIFY(options.REQ_SkipZero);
        options.ADV_ReqSameSize = true;
        // showValues reads options again, so a value changed directly in options shows on its box.
        tab.showValues();
        QVERIFY(tab.findChild<QCheckBox *>(QStringLiteral("chkCheckFilesize"))->isChecked());
    }

    void newListAndOffer()
    {
        // Of the four captions given, only "c:\a" is kept.
        QCOMPARE(SavedDuplicateList::newListCaptions({"c:\\a", "ab", "x:", "abc"}), QStringList{"c:\\a"});
        const QDateTime time(QDate(1999, 9, 16), QTime(14, 5, 9));
        // offerTimeText is the locale's rendering of the pattern " yyyy-MMM-dd, hh:mm:ss", so the
        // text begins with a blank and then the four-digit year.
        QCOMPARE(SavedDuplicateList::offerTimeText(time), QLocale().toString(time, QStringLiteral(" yyyy-MMM-dd, hh:mm:ss")));
        QVERIFY(SavedDuplicateList::offerTimeText(time).startsWith(QStringLiteral(" 1999-")));
    }
};

KX_TEST_MAIN(TestDuplicates)
#include "test_duplicates.moc"
