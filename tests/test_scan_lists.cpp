/*
 * Tests the scan lists with Qt Test: the found-files model and its two-view list widget, the
 * folder table, the drive list and the drive information fields. Each private slot builds its own
 * model or view. It fills that model or view either with real files made below drive C: of the
 * test environment or with FoundFile entries that need no file. It then compares captions, texts,
 * sort orders, selections and signal counts. The model announces added rows later from the event
 * loop, so several tests call flushPending or wait with QTRY_COMPARE before reading row data.
 * Drive tests add extra drives to the shared TestEnvironment and remove them again through a scope
 * guard, so later tests do not see them.
 */
#include "DriveInfoFields.h"
#include "DriveLetters.h"
#include "FileAttributes.h"
#include "FileEntryOrder.h"
#include "FileListModel.h"
#include "FolderTable.h"
#include "HostNames.h"
#include "TDiskListView.h"
#include "TFileListView.h"
#include "TestEnvironment.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QMimeDatabase>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <fcntl.h>
#include <unistd.h>

using namespace kx::scan;
using kx::platform::DriveSpace;
using kx::platform::encodeHostName;
using kx::test::TestEnvironment;

namespace {

// Returns the current TestEnvironment; the helpers below and the drive tests reach drive paths and
// extra drives through it.
TestEnvironment &env() { return TestEnvironment::current(); }

// A file of the given size below drive C:, with its modified time; returns the host path.
QString makeDriveFile(const QString &relativePath, qint64 size,
                      const QDateTime &modified = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)))
{
    // The drive's host folder is joined with '/', so relativePath must use forward slashes like
    // "Temp/Setup.TMP", not DOS backslashes.
    const QString path = env().drivePath('C') + u'/' + relativePath;
    // Missing parent folders are made first, because opening the file for writing does not create
    // them.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // resize sets the length to size bytes, so only the length matters and not the content; any
    // failure stops the whole test run, not just this case.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !file.resize(size))
        qFatal("cannot write a test file");
    file.close();
    // The time is set after closing, as the last step that touches the file.
    TestEnvironment::setModified(path, modified);
    return path;
}

// An entry that needs no file: name, size, in folder C:\Data.
FoundFile foundFile(const QString &name, qint64 size, const QString &dosFolder = QStringLiteral("C:\\Data"))
{
    FoundFile file;
    file.dosFolder = dosFolder;
    // This host folder need not exist: tests that use these entries never read the disk.
    file.hostFolder = QStringLiteral("/nowhere/data");
    file.name = name;
    file.size = size;
    // Every entry gets the same time, 2000-01-01 12:00 local, with zero nanoseconds, so date sorts
    // tie unless a test shifts the seconds.
    file.modified = kx::platform::FileTime{QDateTime(QDate(2000, 1, 1), QTime(12, 0)).toSecsSinceEpoch(), 0};
    file.attributes = kx::platform::FileAttribute::Archive;
    return file;
}

// Captions in the model's current row order, so comparing this list checks both the contents and
// the sort order.
QStringList captions(const FileListModel &model)
{
    QStringList result;
    for (int row = 0; row < model.count(); ++row)
        result.append(model.caption(row));
    return result;
}

// Column-0 texts of the drive list's top-level rows, one per listed drive, in display order.
QStringList rowCaptions(const TDiskListView &list)
{
    QStringList result;
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        result.append(list.topLevelItem(row)->text(0));
    return result;
}

} // namespace

// The test object; each private slot is one test, and a slot ending in _data supplies the rows for
// the slot of the same name.
class TestScanLists : public QObject
{
    Q_OBJECT

private slots:
    // --- found-files list: entries -------------------------------------------------------

    void entryOfAFile()
    {
        // 1536 bytes is shown as the plain byte count "1536"; the 22 seconds in the time are
        // dropped from the modified text.
        const QString path = makeDriveFile("Temp/Setup.TMP", 1536, QDateTime(QDate(1999, 9, 16), QTime(14, 3, 22)));
        // Read-only adds the R to the attribute text, beside the archive bit A.
        TestEnvironment::setReadOnly(path, true);
        TFileListView list;
        // AddFile takes the DOS path first and the host path second, and returns the file's size,
        // here 1536, for a file it added.
        const std::optional<std::int64_t> size = list.AddFile(QStringLiteral("C:\\Temp\\Setup.TMP"), path);
        QCOMPARE(size, std::optional<std::int64_t>(1536));
        const FileListModel &model = *list.model();
        QCOMPARE(model.count(), 1);
        QCOMPARE(model.caption(0), QStringLiteral("Setup.TMP"));
        QCOMPARE(model.sizeText(0), QStringLiteral("1536"));
        QCOMPARE(model.attributeText(0), QStringLiteral("R  A"));
        QCOMPARE(model.folderText(0), QStringLiteral("C:\\Temp"));
        QCOMPARE(model.modifiedText(0), QStringLiteral("1999/09/16 14:03"));
        QCOMPARE(model.dosPath(0), QStringLiteral("C:\\Temp\\Setup.TMP"));
        QCOMPARE(model.hostPath(0), path);
        QCOMPARE(model.name(0), QStringLiteral("Setup.TMP"));
        const QStringList subItems = model.subItems(0);
        // Since mid(5) must yield exactly two strings, SubItemCount is 7 here, and the last two
        // sub-items are empty for this file.
        QCOMPARE(subItems.size(), FileListModel::SubItemCount);
        QCOMPARE(subItems.mid(5), QStringList({QString(), QString()}));
    }

    void fileInADriveRoot()
    {
        const QString path = makeDriveFile("Root.tmp", 3);
        FileListModel model;
        QVERIFY(model.addFile(QStringLiteral("C:\\Root.tmp"), path));
        // In a drive root the folder text keeps its trailing backslash, "C:\".
        QCOMPARE(model.folderText(0), QStringLiteral("C:\\"));
        QCOMPARE(model.dosPath(0), QStringLiteral("C:\\\\Root.tmp"));
        QCOMPARE(model.hostPath(0), path);
    }

    void modifiedText_data()
    {
        // Every row uses the leap day 2004-02-29, so only the time decides the text.
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("afternoon") << QTime(14, 3, 59) << "2004/02/29 14:03";
        // Exactly midnight drops the time part altogether, while 30 seconds past midnight already
        // keeps "00:00"; seconds never show.
        QTest::newRow("midnight") << QTime(0, 0, 0) << "2004/02/29";
        QTest::newRow("seconds after midnight") << QTime(0, 0, 30) << "2004/02/29 00:00";
        QTest::newRow("last minute") << QTime(23, 59, 0) << "2004/02/29 23:59";
    }

    void modifiedText()
    {
        QFETCH(QTime, time);
        QFETCH(QString, text);
        const QString path = makeDriveFile("Times/t.tmp", 1, QDateTime(QDate(2004, 2, 29), time));
        FileListModel model;
        QVERIFY(model.addFile(QStringLiteral("C:\\Times\\t.tmp"), path));
        QCOMPARE(model.modifiedText(0), text);
    }

    // Times outside the years 1677 to 2262 that nanoseconds in 64 bits reach.
    void farTimes_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("9999-12-31") << QDateTime(QDate(9999, 12, 31), QTime(23, 59)) << "9999/12/31 23:59";
        QTest::newRow("ext4's last year") << QDateTime(QDate(2446, 5, 10), QTime(22, 38, 55)) << "2446/05/10 22:38";
        QTest::newRow("1650") << QDateTime(QDate(1650, 6, 15), QTime(12, 0)) << "1650/06/15 12:00";
    }

    void farTimes()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, text);
        FoundFile file = foundFile(QStringLiteral("far.tmp"), 1);
        // Seconds come from the QDateTime, and the nanosecond part is set to its largest value,
        // 999999999, which the minute text must ignore.
        file.modified = kx::platform::FileTime{time.toSecsSinceEpoch(), 999999999};
        FileListModel model;
        model.addFile(file);
        // Brings the queued row into the model at once instead of waiting for the event loop.
        model.flushPending();
        QCOMPARE(model.modifiedText(0), text);
    }

    void missingFilesAndFoldersAreNotAdded()
    {
        const QString folder = env().drivePath('C') + "/AFolder.tmp";
        QDir().mkpath(folder);
        FileListModel model;
        // addFile returns std::nullopt both for a host path that is a folder and for one that does
        // not exist; neither counts as a row.
        QCOMPARE(model.addFile(QStringLiteral("C:\\AFolder.tmp"), folder), std::nullopt);
        QCOMPARE(model.addFile(QStringLiteral("C:\\gone.tmp"), env().drivePath('C') + "/gone.tmp"), std::nullopt);
        QCOMPARE(model.count(), 0);
    }

    // Each folder is kept once, however its files come; two DOS folders over one host
    // folder (and one DOS text over two host folders) stay two.
    void foldersAreKeptOnce()
    {
        kx::scan::FolderTable table;
        // Rows i and i+700 share a DOS text but not a host folder, e.g. i=3 gives C:\f3 over /h/f3
        // and i=703 gives C:\f3 over /h/f5003, so there are 1400 distinct pairs.
        auto dos = [](int i) { return QStringLiteral("C:\\f%1").arg(i % 700); };
        auto host = [](int i) { return QStringLiteral("/h/f%1").arg(i % 700 + (i % 1400 >= 700 ? 1 : 0) * 5000); };
        std::vector<quint32> indexOf(1400);
        for (int i = 0; i < 1400; ++i)
            indexOf[std::size_t(i)] = table.intern(dos(i), host(i));
        QCOMPARE(table.size(), 1400);
        // Three backward rounds over 0..4199 meet every pair three more times; each time intern
        // must return the first index it gave and add nothing.
        for (int i = 4199; i >= 0; --i) {
            const quint32 index = table.intern(dos(i), host(i));
            QCOMPARE(index, indexOf[std::size_t(i % 1400)]);
            QCOMPARE(table.dosFolder(index), dos(i));
            QCOMPARE(table.hostFolder(index), host(i));
        }
        QCOMPARE(table.size(), 1400);
        // A new pairing of a known DOS text with another pair's host folder gets the next index,
        // equal to the old size 1400.
        QCOMPARE(table.intern(QStringLiteral("C:\\f1"), QStringLiteral("/h/f2")), quint32(1400));
    }

    void namesDifferingInCaseStayTwoEntries()
    {
        // Two host files whose names differ only in case; this relies on a case-sensitive host
        // file system.
        const QString upper = makeDriveFile("Case/Setup.TMP", 10);
        const QString lower = makeDriveFile("Case/setup.tmp", 20);
        // A name that is not valid UTF-8.
        const QByteArray rawName = encodeHostName(env().drivePath('C')) + "/Case/bad\xff.tmp";
        const int fd = ::open(rawName.constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        // decodeHostName gives the QString form, which must encode back to the same bytes, as
        // checked below.
        const QString odd = kx::platform::decodeHostName(rawName);

        FileListModel model;
        QVERIFY(model.addFile(QStringLiteral("C:\\Case\\Setup.TMP"), upper));
        QVERIFY(model.addFile(QStringLiteral("C:\\Case\\setup.tmp"), lower));
        // The DOS text need not match the host bytes; the entry keeps the host path it was given.
        QVERIFY(model.addFile(QStringLiteral("C:\\Case\\bad.tmp"), odd));
        QCOMPARE(model.count(), 3);
        QCOMPARE(model.caption(0), QStringLiteral("Setup.TMP"));
        QCOMPARE(model.caption(1), QStringLiteral("setup.tmp"));
        QCOMPARE(model.hostPath(0), upper);
        QCOMPARE(model.hostPath(1), lower);
        QCOMPARE(model.size(0), 10);
        QCOMPARE(model.size(1), 20);
        // The stored host path encodes back to the exact raw bytes.
        QCOMPARE(encodeHostName(model.hostPath(2)), rawName);
        model.flushPending();
        // After the flush, HostPathRole yields the same string, and encoding it reaches the real
        // file on disk.
        QCOMPARE(model.data(model.index(2, 0), FileListModel::HostPathRole).toString(), odd);
        QVERIFY(::access(encodeHostName(model.hostPath(2)).constData(), F_OK) == 0);
    }

    void typeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        // The expected text comes from the system MIME database, so this row holds whatever
        // comment that database has for text/plain.
        const QString textType = QMimeDatabase().mimeTypeForName("text/plain").comment();
        QTest::newRow("known extension") << "Notes.TXT" << textType;
        // An unknown extension gives the upper-cased extension followed by " file"; no extension
        // or a trailing dot gives just "file".
        QTest::newRow("unknown extension") << "notes.zzqx" << "ZZQX file";
        QTest::newRow("no extension") << "README" << "file";
        QTest::newRow("trailing dot") << "name." << "file";
    }

    void typeNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        FileListModel model;
        model.addFile(foundFile(name, 1));
        // A second name built from the same extension must get a type value equal to the first
        // entry's.
        model.addFile(foundFile(QStringLiteral("again.") + FileTypeTable::extensionOf(name), 1));
        QCOMPARE(model.typeName(0), type);
        QCOMPARE(model.entry(0).type, model.entry(1).type);
    }

    // --- found-files list: sorting ---------------------------------------------------------

    void columnClicks()
    {
        TFileListView list;
        list.AddFile(foundFile("b.tmp", 10));
        list.AddFile(foundFile("C.tmp", 30));
        list.AddFile(foundFile("a.tmp", 20));
        // A new list sorts by column 1, ascending.
        QCOMPARE(list.SortColumn(), 1);
        QVERIFY(list.SortAscending());

        // Clicking the current column flips the direction: sizes 30, 20, 10 give C, a, b; a second
        // click returns to ascending, b, a, C.
        list.ColumnClicked(1);
        QCOMPARE(captions(*list.model()), QStringList({"C.tmp", "a.tmp", "b.tmp"}));
        QVERIFY(!list.SortAscending());
        list.ColumnClicked(1);
        QCOMPARE(captions(*list.model()), QStringList({"b.tmp", "a.tmp", "C.tmp"}));
        QVERIFY(list.SortAscending());
        // Clicking another column switches to it and resets to ascending; names ignore ASCII case,
        // so C.tmp comes after b.tmp.
        list.ColumnClicked(0);
        QCOMPARE(list.SortColumn(), 0);
        QVERIFY(list.SortAscending());
        QCOMPARE(captions(*list.model()), QStringList({"a.tmp", "b.tmp", "C.tmp"}));
    }

    // Case twins keep the name order's place and come in their exact spelling's order.
    void caseTwinsSortByExactSpelling()
    {
        FileListModel model;
        model.addFile(foundFile("setup.tmp", 1));
        model.addFile(foundFile("b.tmp", 2));
        model.addFile(foundFile("Setup.TMP", 3));
        // b.tmp sorts before both setup names when case is ignored; between the twins, 'S' (0x53)
        // comes before 's' (0x73).
        model.columnClicked(FileListModel::NameColumn);
        QCOMPARE(captions(model), QStringList({"b.tmp", "Setup.TMP", "setup.tmp"}));
        model.setSortAscending(false);
        // sortPass applies the new descending direction, which reverses the whole order, twins
        // included.
        model.sortPass();
        QCOMPARE(captions(model), QStringList({"setup.tmp", "Setup.TMP", "b.tmp"}));
    }

    // Names lie packed in shared blocks: thousands of them across several blocks, one
    // longer than a block and an empty one read back exactly after sort passes have
    // moved their entries, and after the list is emptied and filled again.
    void namesSurviveSortingAndRefilling()
    {
        FileListModel model;
        QStringList names;
        for (int n = 0; n < 20000; ++n)
            names << QStringLiteral("file%1.tmp").arg(19999 - n);
        // Next to 20000 short names come a 70000-character name, an empty one and one starting
        // with a non-ASCII letter.
        names << QString(70000, u'x') << QString() << QStringLiteral("\u00c4rger.tmp");
        for (const QString &name : std::as_const(names))
            model.addFile(foundFile(name, name.size()));
        QCOMPARE(captions(model), names);
        model.columnClicked(FileListModel::NameColumn);
        QStringList byName = names;
        // The expected order uses the model's own FileEntryOrder::compareNames, so only the moving
        // of rows is under test here, not the rule.
        std::sort(byName.begin(), byName.end(),
                  [](const QString &a, const QString &b) { return FileEntryOrder::compareNames(a, b) < 0; });
        QCOMPARE(captions(model), byName);
        // Each size is the name's length, so the empty name (size 0) comes first and the
        // 70000-character name, names.at(20000), comes last.
        model.columnClicked(FileListModel::SizeColumn);
        QCOMPARE(model.caption(0), QString());
        QCOMPARE(model.caption(model.count() - 1), names.at(20000));
        // Row 0 is the empty-named entry after the size sort.
        model.removeEntries({0});
        QCOMPARE(model.count(), int(names.size()) - 1);
        // After clear, a new entry must read back alone and intact.
        model.clear();
        model.addFile(foundFile(QStringLiteral("again.tmp"), 1));
        QCOMPARE(captions(model), QStringList({"again.tmp"}));
    }

    void headerClickSorts()
    {
        TFileListView list;
        list.AddFile(foundFile("b.tmp", 1));
        list.AddFile(foundFile("a.tmp", 2));
        // Flushed first so the report view holds both rows before the header click.
        list.model()->flushPending();
        // Emitting sectionClicked acts as a click on the Name header, which sorts by name
        // ascending.
        emit list.reportView()->header()->sectionClicked(0);
        QCOMPARE(captions(*list.model()), QStringList({"a.tmp", "b.tmp"}));
    }

    void compareItems_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<qint64>("firstSize");
        QTest::addColumn<QString>("secondName");
        QTest::addColumn<qint64>("secondSize");
        QTest::addColumn<int>("sign");
        // "ABD" follows "abc" because d comes after c once case is ignored; "abc" follows "ABC"
        // only through its exact spelling.
        QTest::newRow("names ignore ASCII case") << 0 << "ABD" << 1ll << "abc" << 2ll << 1;
        QTest::newRow("case twins by exact spelling") << 0 << "abc" << 1ll << "ABC" << 2ll << 1;
        QTest::newRow("underscore after letters") << 0 << "_a" << 1ll << "ab" << 1ll << 1;
        QTest::newRow("prefix first") << 0 << "ab" << 1ll << "abc" << 1ll << -1;
        // é (U+00E9) sorts after z (U+007A) by code point.
        QTest::newRow("accented letter by code") << 0 << "\u00e9" << 1ll << "z" << 1ll << 1;
        QTest::newRow("sizes") << 1 << "a" << 1ll << "b" << 1024ll << -1;
        // 5000000000 bytes must compare above 1 byte; a 32-bit comparison would lose that.
        QTest::newRow("sizes beyond 32 bits") << 1 << "a" << 5000000000ll << "b" << 1ll << 1;
        QTest::newRow("equal sizes") << 1 << "a" << 7ll << "b" << 7ll << 0;
        // By type the extensions decide: zzqb comes after zzqa even though the names a and b are
        // in the other order.
        QTest::newRow("type by extension") << 2 << "a.zzqb" << 1ll << "b.zzqa" << 1ll << 1;
        // Column 6 compares the empty version fields, so any two entries are equal there.
        QTest::newRow("version fields are empty") << 6 << "a" << 1ll << "b" << 2ll << 0;
    }

    void compareItems()
    {
        QFETCH(int, column);
        QFETCH(QString, firstName);
        QFETCH(qint64, firstSize);
        QFETCH(QString, secondName);
        QFETCH(qint64, secondSize);
        QFETCH(int, sign);
        TFileListView list;
        list.AddFile(foundFile(firstName, firstSize));
        list.AddFile(foundFile(secondName, secondSize));
        list.model()->setSortColumn(column);
        // Only the sign counts, so the result is clamped to -1, 0 or 1; the descending check
        // expects the opposite sign, and 0 stays 0.
        QCOMPARE(qBound(-1, list.CompareItems(0, 1), 1), sign);
        list.model()->setSortAscending(false);
        QCOMPARE(qBound(-1, list.CompareItems(0, 1), 1), -sign);
    }

    void sortByDateAndPath()
    {
        FileListModel model;
        FoundFile late = foundFile("late", 1, QStringLiteral("C:\\b"));
        // late is at 12:01, same at 12:00:30 and early at 12:00, so same and early fall in one
        // minute.
        late.modified.seconds += 60; // a minute later
        FoundFile sameMinute = foundFile("same", 1, QStringLiteral("C:\\A"));
        sameMinute.modified.seconds += 30; // seconds do not count
        model.addFile(late);
        model.addFile(sameMinute);
        model.addFile(foundFile("early", 1, QStringLiteral("C:\\a")));
        model.setSortColumn(FileListModel::ModifiedColumn);
        model.sortPass();
        // Inside the tied minute, same comes before early, in line with their folders C:\A and
        // C:\a; late comes last.
        QCOMPARE(captions(model), QStringList({"same", "early", "late"}));
        model.columnClicked(FileListModel::PathColumn);
        // By path the order is C:\A, C:\a, C:\b, which here matches the date order.
        QCOMPARE(captions(model), QStringList({"same", "early", "late"}));
    }

    // --- found-files list: selection ---------------------------------------------------------

    void selectionSummary_data()
    {
        QTest::addColumn<QList<qint64>>("sizes");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("text");
        // 1 + 1024 = 1025 bytes shows as 2 Kb, so a partial kilobyte rounds up; 0 bytes stays 0
        // Kb.
        QTest::newRow("1 and 1024 bytes") << QList<qint64>{1, 1024, 5} << QList<int>{0, 1} << "2 Kb in 2 selected";
        QTest::newRow("one empty file") << QList<qint64>{0, 7} << QList<int>{0} << "0 Kb in 1 selected";
        QTest::newRow("nothing") << QList<qint64>{3} << QList<int>{} << "0 Kb in 0 selected";
        // 4294967296 + 1 bytes is 4194304 Kb plus one byte, which rounds up to 4194305; the sum
        // must not wrap at 32 bits.
        QTest::newRow("beyond 32 bits") << QList<qint64>{4294967296, 1} << QList<int>{0, 1} << "4194305 Kb in 2 selected";
    }

    void selectionSummary()
    {
        QFETCH(QList<qint64>, sizes);
        QFETCH(QList<int>, selected);
        QFETCH(QString, text);
        TFileListView list;
        for (const qint64 size : sizes)
            list.AddFile(foundFile(QStringLiteral("f%1").arg(list.count()), size));
        QSignalSpy changes(&list, &TFileListView::selectionChanged);
        for (const int row : selected)
            list.setRowSelected(row, true);
        // Each single-row selection emits selectionChanged exactly once.
        QCOMPARE(changes.count(), selected.size());
        QCOMPARE(list.selectionSummaryText(QStringLiteral("selected")), text);
        QCOMPARE(list.selectedRows(), selected);
    }

    void selectAllIsOneChange()
    {
        TFileListView list;
        for (int n = 0; n < 1000; ++n)
            list.AddFile(foundFile(QStringLiteral(" name%1").arg(n), n));
        QSignalSpy changes(&list, &TFileListView::selectionChanged);
        // Selecting 1000 rows must give a single selectionChanged, not one per row.
        list.selectAll();
        QCOMPARE(changes.count(), 1);
        QCOMPARE(list.selectedCount(), 1000);
        QCOMPARE(list.selectionSummary().bytes, 999ll * 1000 / 2);
        // The caption of the first selected row reads "name0" without the leading space of the
        // name it was added with.
        QCOMPARE(list.firstSelectedCaption(), QStringLiteral("name0"));
        // Both looks show the one selection.
        QCOMPARE(list.iconView()->selectionModel(), list.reportView()->selectionModel());
        // Switching to the list style makes the icon view current, and it already shows row 999
        // selected, because both views share one selection model.
        list.setViewStyle(ViewStyle::List);
        QCOMPARE(list.currentView(), static_cast<QAbstractItemView *>(list.iconView()));
        QVERIFY(list.iconView()->selectionModel()->isSelected(list.model()->index(999, 0)));
        // Clearing a selected list emits one more change, making two in all.
        list.clear();
        QCOMPARE(changes.count(), 2);
        QCOMPARE(list.selectedCount(), 0);
    }

    void selectionFollowsSortAndRemoval()
    {
        TFileListView list;
        list.AddFile(foundFile("c", 3));
        list.AddFile(foundFile("a", 1));
        list.AddFile(foundFile("b", 2));
        list.setRowSelected(0, true); // "c"
        // The default sort, by size ascending, orders a(1), b(2), c(3), so the selected c moves
        // from row 0 to row 2.
        list.sortPass();
        QCOMPARE(list.selectedRows(), QList<int>{2});
        list.removeEntries(list.selectedRows());
        QCOMPARE(captions(*list.model()), QStringList({"a", "b"}));
        QCOMPARE(list.selectedCount(), 0);
    }

    void removingManyScatteredEntries()
    {
        FileListModel model;
        QList<int> odd;
        for (int n = 0; n < 100; ++n) {
            model.addFile(foundFile(QString::number(n), n));
            if (n % 2)
                odd.append(n);
        }
        // Removing the 50 odd rows 1, 3, ..., 99 leaves sizes 0, 2, ..., 98, so row r holds size
        // 2r.
        model.removeEntries(odd);
        QCOMPARE(model.count(), 50);
        QCOMPARE(model.rowCount(), 50);
        for (int row = 0; row < 50; ++row)
            QCOMPARE(model.size(row), 2 * row);
    }

    void modelKeepsItsContract()
    {
        FileListModel model;
        // For the rest of the test the tester checks every signal and index the model gives, and
        // fails the test on any breach.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (int n = 0; n < 40; ++n)
            model.addFile(foundFile(QStringLiteral("f%1.tmp").arg(n), (n * 7) % 13));
        QCOMPARE(model.rowCount(), 0); // announced from the event loop, in one go
        QTRY_COMPARE(model.rowCount(), 40);
        model.columnClicked(FileListModel::SizeColumn);
        model.columnClicked(FileListModel::NameColumn);
        // 40 rows minus these 4 leaves 36, and late.tmp makes 37 after the flush.
        model.removeEntries({0, 5, 6, 39});
        model.addFile(foundFile("late.tmp", 1));
        model.flushPending();
        QCOMPARE(model.rowCount(), 37);
        model.setColumnCaptions({"N", "S", "T", "M", "A", "P"});
        QCOMPARE(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("P"));
        model.clear();
        QCOMPARE(model.rowCount(), 0);
    }

    // Each row's look as two letters: B for a bold head, S for a shaded group, else dots.
    void duplicateGroupsShown_data()
    {
        using Place = FileListModel::GroupPlace;
        QTest::addColumn<QList<int>>("places");
        QTest::addColumn<QList<qint64>>("sizes");
        QTest::addColumn<bool>("shows");
        QTest::addColumn<QStringList>("looks");
        const int head = int(Place::Head), member = int(Place::Member), none = int(Place::None);
        // Heads at rows 0, 3 and 5 start three groups, and the second group is shaded; rows 3 and
        // 4 stay a group of their own although their size 4 equals the first group's.
        QTest::newRow("groups as the finder adds them")
            << QList<int>{head, member, member, head, member, head, member} << QList<qint64>{4, 4, 4, 4, 4, 9, 9}
            << true << QStringList{"B.", "..", "..", "BS", ".S", "B.", ".."};
        // With showsGroups false, no row is bold or shaded even though the rows carry places.
        QTest::newRow("the junk list looks as before")
            << QList<int>{head, member, head, member} << QList<qint64>{4, 4, 4, 4} << false
            << QStringList{"..", "..", "..", ".."};
        // Without places, groupRunsOfEqualSize starts a group at each change of size, 5,5 | 7,7,7
        // | 5, with the middle group shaded; the last 5 does not join the first group.
        QTest::newRow("a reloaded list: runs of equal size")
            << QList<int>{none, none, none, none, none, none} << QList<qint64>{5, 5, 7, 7, 7, 5} << true
            << QStringList{"B.", "..", "BS", ".S", ".S", "B."};
    }
    void duplicateGroupsShown()
    {
        QFETCH(QList<int>, places);
        QFETCH(QList<qint64>, sizes);
        QFETCH(bool, shows);
        QFETCH(QStringList, looks);
        FileListModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (qsizetype n = 0; n < places.size(); ++n)
            model.addFile(foundFile(QStringLiteral("f%1").arg(n), sizes.at(n)), FileListModel::GroupPlace(places.at(n)));
        model.flushPending();
        // Groups are shown and runs are formed before showsGroups is set to the row's value, so
        // the second row checks that turning display off hides groups already formed.
        model.setShowsGroups(true);
        model.groupRunsOfEqualSize();
        model.setShowsGroups(shows);
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row) {
            // Every column of a row must look like column 0.
            for (int column = 0; column < FileListModel::ColumnCount; ++column) {
                const QModelIndex index = model.index(row, column);
                const QString look = QString(model.data(index, Qt::FontRole).value<QFont>().bold() ? u'B' : u'.')
                    + (model.data(index, Qt::BackgroundRole).isValid() ? u'S' : u'.');
                if (column == 0)
                    shown << look;
                else
                    QCOMPARE(look, shown.last());
            }
        }
        QCOMPARE(shown, looks);
    }

    void columnsAndMenus()
    {
        TFileListView list;
        QCOMPARE(list.model()->columnCaptions(), QStringList({"Name", "Size", "Type", "Modified", "Attr", "Path"}));
        // Default widths of the report view's six columns, in pixels.
        const QList<int> widths{100, 60, 60, 100, 40, 215};
        for (int column = 0; column < widths.size(); ++column)
            QCOMPARE(list.reportView()->columnWidth(column), widths.at(column));
        QCOMPARE(list.selectAllAction()->objectName(), QStringLiteral("mnu_SelectAll"));
        QCOMPARE(list.selectAllAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
        QCOMPARE(list.deleteAction()->shortcut(), QKeySequence(Qt::Key_Delete));
        QCOMPARE(list.propertiesAction()->text(), QStringLiteral("&Properties"));
        QCOMPARE(list.propertiesAction()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Return));

        QSignalSpy chosen(&list, &TFileListView::viewStyleChosen);
        // Triggering the small-icon menu item sets the style and emits viewStyleChosen once.
        list.viewStyleMenu()->findChild<QAction *>("mnu_smallicon")->trigger();
        QCOMPARE(list.viewStyle(), ViewStyle::SmallIcon);
        QCOMPARE(chosen.count(), 1);
        // The Report action makes the report view the current one.
        list.viewStyleAction(ViewStyle::Report)->trigger();
        QCOMPARE(list.currentView(), static_cast<QAbstractItemView *>(list.reportView()));
    }

    // --- drive list ---------------------------------------------------------------------------

    void refreshSelectsTheFixedDisks()
    {
        env().addDrive('A', "floppy");
        env().addDrive('D', "cdrom");
        const auto cleanUp = qScopeGuard([] {
            env().removeDrive('A');
            env().removeDrive('D');
        });
        TDiskListView list;
        QSignalSpy changes(&list, &TDiskListView::selectedDrivesChanged);
        QSignalSpy details(&list, &TDiskListView::driveDetailsChanged);
        list.RefreshDrives();
        // The floppy and CD drives are listed with the same "Local Disk" caption, but only the
        // fixed disk C: is selected by the refresh.
        QCOMPARE(rowCaptions(list),
                 QStringList({"Local Disk (A:)", "Local Disk (C:)", "Local Disk (D:)"}));
        QCOMPARE(list.GetSelectedDrives(), QStringLiteral("C"));
        // The refresh gives one selection change and one details update, which sets the tooltip
        // for the single selected drive.
        QCOMPARE(changes.count(), 1);
        // The caption lists each selected letter with a colon and a trailing space.
        QCOMPARE(selectedDrivesCaption(list.GetSelectedDrives()), QStringLiteral("Kestrix 99 - C: "));
        QCOMPARE(details.count(), 1);
        QVERIFY(list.toolTip().startsWith(QStringLiteral("C: - Free: ")));

        list.topLevelItem(2)->setSelected(true);
        QCOMPARE(list.GetSelectedDrives(), QStringLiteral("CD"));
        QCOMPARE(selectedDrivesCaption(list.GetSelectedDrives()), QStringLiteral("Kestrix 99 - C: D: "));
        // With two rows selected no details are sent, so the count stays at 1.
        QCOMPARE(details.count(), 1); // two rows selected: no details

        // With local-drive selection turned off, a refresh selects nothing and GetSelectedDrives
        // is empty.
        list.setSelectLocalDrives(false);
        list.RefreshDrives();
        QCOMPARE(list.GetSelectedDrives(), QString());
    }

    // A Wine prefix's Z: maps the host's whole system: it is listed, never selected unasked.
    void wholeHostDriveIsListedUnselected()
    {
        env().addDrive('Z', "hd", QStringLiteral("/"));
        const auto cleanUp = qScopeGuard([] { env().removeDrive('Z'); });
        TDiskListView list;
        list.RefreshDrives();
        // Z: comes last in the list, and only C is selected.
        QVERIFY(rowCaptions(list).constLast().endsWith(QStringLiteral("(Z:)")));
        QCOMPARE(list.GetSelectedDrives(), QStringLiteral("C"));
    }

    void diskInformationFollowsClicks()
    {
        env().addDrive('D', "cdrom");
        const auto cleanUp = qScopeGuard([] { env().removeDrive('D'); });
        TDiskListView list;
        // A real size gives the rows visible rectangles, whose centres the clicks below aim at.
        list.resize(200, 120);
        list.RefreshDrives();
        // The action starts disabled after the refresh; a plain click on one drive enables it, and
        // a Ctrl-click that adds a second drive disables it again.
        QVERIFY(!list.diskInformationAction()->isEnabled());
        const QPoint onD = list.visualItemRect(list.topLevelItem(1)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, onD);
        QCOMPARE(list.GetSelectedDrives(), QStringLiteral("D"));
        QVERIFY(list.diskInformationAction()->isEnabled());
        const QPoint onC = list.visualItemRect(list.topLevelItem(0)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, onC);
        QCOMPARE(list.GetSelectedDrives(), QStringLiteral("CD"));
        QVERIFY(!list.diskInformationAction()->isEnabled());
    }

    void driveLetterFromCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("letter");
        QTest::newRow("label") << "System (C:)" << "C";
        QTest::newRow("lower case") << "data (e:)" << "E";
        // The letter comes from the last bracketed "(X:)", so an earlier "(old)" is skipped; a
        // lower-case letter comes back upper case.
        QTest::newRow("label with brackets") << "Disk (old) (F:)" << "F";
        // A caption without a "(X:)" part, or with only an opening bracket, gives an empty string.
        QTest::newRow("no letter") << "Network" << "";
        QTest::newRow("only a bracket") << "a (b" << "";
    }

    void driveLetterFromCaption()
    {
        QFETCH(QString, caption);
        QFETCH(QString, letter);
        QCOMPARE(TDiskListView::DriveLetterFromCaption(caption), letter);
    }

    void driveLetterToNumber_data()
    {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<int>("number");
        // A maps to 1 through Z to 26, lower case included; anything that is not a letter gives 0.
        QTest::newRow("A") << QChar('A') << 1;
        QTest::newRow("B") << QChar('B') << 2;
        QTest::newRow("V") << QChar('V') << 22;
        QTest::newRow("W") << QChar('W') << 23;
        QTest::newRow("lower z") << QChar('z') << 26;
        QTest::newRow("not a letter") << QChar('1') << 0;
    }

    void driveLetterToNumber()
    {
        QFETCH(QChar, letter);
        QFETCH(int, number);
        QCOMPARE(TDiskListView::DriveLetterToNumber(letter), number);
    }

    void driveInfoFields_data()
    {
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<qint64>("totalBytes");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QStringList>("figures"); // used, free, capacity
        // Megabytes are whole MiB counted down: 4000 MiB plus 1048575 bytes still shows 4000 Mb,
        // and used is 4000 - 1000 = 3000 Mb.
        QTest::newRow("1000 of 4000 Mb free") << 1000ll * 1048576 << 4000ll * 1048576 + 1048575
                                              << "C: - Free: 1000 Mb, Total: 4000 Mb"
                                              << QStringList{"3000 Mb", "1000 Mb", "4000 Mb"};
        // A failed query, -1 for both figures, shows every figure as 0 Mb.
        QTest::newRow("query failed") << -1ll << -1ll << "C: - Free: 0 Mb, Total: 0 Mb"
                                      << QStringList{"0 Mb", "0 Mb", "0 Mb"};
    }

    void driveInfoFields()
    {
        QFETCH(qint64, freeBytes);
        QFETCH(qint64, totalBytes);
        QFETCH(QString, hint);
        QFETCH(QStringList, figures);
        const DriveInfoFields fields =
            DriveInfoFields::compute(QStringLiteral("System (C:)"), DriveSpace{freeBytes, totalBytes});
        QCOMPARE(fields.hint, hint);
        QCOMPARE(QStringList({fields.usedText, fields.freeText, fields.capacityText}), figures);
        QCOMPARE(fields.caption, QStringLiteral("Properties for System (C:)"));
        QCOMPARE(fields.driveName, QStringLiteral("Drive C"));
        QCOMPARE(fields.toolsArgument, QStringLiteral("C:"));
        // C: is drive number 3, as DriveLetterToNumber gives.
        QCOMPARE(fields.number, 3);
        // The gauge runs from 0 to the total in Mb and stands at the used Mb.
        QCOMPARE(fields.gaugeMaximum, fields.totalMb);
        QCOMPARE(fields.gaugePosition, fields.usedMb);
    }
};

// The moc file is included below because TestScanLists, with its Q_OBJECT slots, is declared in
// this .cpp file.
KX_TEST_MAIN(TestScanLists)
#include "test_scan_lists.moc"
