/*
 * Tests the engine that deletes the selected entries of a found-files list by the Recycle Bin, by
 * plain deletion or by a ZIP backup first, both on its own and through the program's windows. Each
 * case builds its own folder below the emulated drive C, lists files, selects some, and may change
 * the disk behind the list's back. It then runs a DeleteEngine directly or through the main
 * window's delete command. A ScriptedAnswerer replays queued dialog and button answers and records
 * every message, so the case can check the disk, the list, its selection, the outcome and the
 * messages together. Archives are read back with libzip, and checksums come from zlib.
 */
#include "CounterLabels.h"
#include "DeleteEngine.h"
#include "SaveZipDialog.h"
#include "DeleteMethod.h"
#include "DeleteOptionsGroup.h"
#include "FoundFile.h"
#include "HostFileInfo.h"
#include "HostNames.h"
#include "Options.h"
#include "PlainDeleter.h"
#include "ProgramWindows.h"
#include "ScriptedAnswerer.h"
#include "SettingsStore.h"
#include "TFileListView.h"
#include "TestEnvironment.h"
#include "TfrmControlPanel.h"
#include "MainDialogs.h"
#include "FileCommandsController.h"
#include "TfrmMain.h"
#include "UiTextTable.h"
#include "ZipBackup.h"
#include "ZipFolder.h"
#include "ZipNameProposal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QtEndian>

#include <zip.h>
#include <zlib.h>

#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using kx::deletion::DeleteEngine;
using kx::deletion::DeleteMethod;
using kx::deletion::DeleteOutcome;
using kx::platform::DialogAnswer;
using kx::platform::DialogButton;
using kx::platform::DialogRequest;
using kx::platform::MessageRequest;
using kx::platform::ScriptedAnswerer;
using kx::platform::encodeHostName;
using kx::test::TestEnvironment;

// Lets DeleteMethod be the type of a QTest data column, which the _data functions below use for
// their "method" column.
Q_DECLARE_METATYPE(DeleteMethod)

namespace {

// Every helper goes through the test environment that is current for this run, so drive paths, the
// data home and the root all point into the same sandbox.
TestEnvironment &env() { return TestEnvironment::current(); }

// A folder of its own below drive C: for each case: C:\<name>.
struct DriveFolder
{
    // The DOS form is C:\name, and the host form is the drive's host path plus /name; both refer
    // to one folder.
    explicit DriveFolder(const QString &name)
        : dos(QStringLiteral("C:\\") + name), host(env().drivePath('C') + u'/' + name)
    {
        // A leftover folder from an earlier run is removed and made again, so each case starts
        // with an empty folder.
        QDir(host).removeRecursively();
        QDir().mkpath(host);
    }

    // Writes a file (name decoded by decodeHostName) and returns its host path.
    QString file(const QString &name, const QByteArray &content) const
    {
        // The path is turned into host bytes with encodeHostName and written with fopen, so names
        // that are not UTF-8 reach the disk byte for byte. A short write or a failed open ends the
        // whole test run with qFatal.
        const QString path = host + u'/' + name;
        const QByteArray bytes = encodeHostName(path);
        FILE *out = fopen(bytes.constData(), "wb");
        if (!out || fwrite(content.constData(), 1, size_t(content.size()), out) != size_t(content.size()))
            qFatal("cannot write a test file");
        fclose(out);
        return path;
    }
    // Joins with a backslash. This is the DOS path form that the list, the messages and the
    // outcome lists report.
    QString dosPath(const QString &name) const { return dos + u'\\' + name; }
    bool exists(const QString &name) const
    {
        struct stat info {};
        // lstat does not follow links, and it succeeds for a folder too, so this answers whether
        // anything at all is left under the name.
        return lstat(encodeHostName(host + u'/' + name).constData(), &info) == 0;
    }

    QString dos;
    QString host;
};

using GroupPlace = kx::scan::FileListModel::GroupPlace;

// Lists a file of the folder as a duplicate: the head of a new group, or one more member.
void listDuplicate(TFileListView &list, const DriveFolder &folder, const QString &name, GroupPlace place)
{
    // The file is described from disk at this moment, so its size and time are what a later
    // duplicate check compares against. A Head place starts a new group, and a Member place joins
    // the group last started.
    const std::optional<kx::platform::FolderEntry> entry = kx::platform::describeHostFile(folder.host + u'/' + name);
    if (!entry)
        qFatal("cannot list a test file");
    list.model()->addFile(kx::scan::FoundFile::fromEntry(folder.dos, folder.host, *entry), place);
}

// A found-files list with an entry per file, every entry selected.
struct ListUnderTest
{
    void add(const DriveFolder &folder, const QString &name)
    {
        // AddFile takes both the DOS path and the host path of the file. A false return ends the
        // run, because every later check assumes the entry is listed.
        if (!list.AddFile(folder.dosPath(name), folder.host + u'/' + name))
            qFatal("cannot list a test file");
    }
    void selectAll() { list.selectAll(); }
    // Names in row order, which is the order the checks below expect after deletion.
    QStringList names() const
    {
        QStringList result;
        for (int row = 0; row < list.count(); ++row)
            result.append(list.model()->name(row));
        return result;
    }
    // Names in the order selectedRows gives them. The refused-files case expects list order (a, b)
    // here, unlike the outcome's kept list.
    QStringList selectedNames() const
    {
        QStringList result;
        for (const int row : list.selectedRows())
            result.append(list.model()->name(row));
        return result;
    }

    // The list view owns the model and selection model that an engine is built on, so it must
    // outlive any EngineRun made from it.
    TFileListView list;
};

// The program's own save dialog names the archive, as the window gives it.
void withSaveDialog(DeleteEngine &engine)
{
    // Each call opens the program's save dialog on the folder and name the engine proposes. The
    // ScriptedAnswerer then answers it in place of the user.
    engine.setArchiveNameAsker([](const QString &hostFolder, const QString &proposedName) {
        return kx::deletion::SaveZipDialog::ask(hostFolder, proposedName);
    });
}

// Bundles an engine with recorders for the status texts and archive-animation flags the engine
// reports through its feedback.
struct EngineRun
{
    // The feedback lambdas capture this, so an EngineRun must stay where it was built and must not
    // be copied or moved.
    EngineRun(ListUnderTest &list, const kx::settings::Options &options)
        : engine(*list.list.model(), *list.list.selectionModel(), options, kx::deletion::DeleteFeedback{
                                         [this](const QString &text) { statusTexts.append(text); },
                                         [this](bool archiving) { animations.append(archiving); }})
    {
        // The trash is the one in the sandbox's data home. init clears it before each case, so
        // trashed names come out plain.
        engine.setHomeTrashPath(env().dataHome() + QStringLiteral("/Trash"));
        // The ZIP folder always resolves to the sandbox root, whatever ZipDir says. Where the
        // archive ends up is then decided only by the queued save answer.
        engine.setZipFolderResolver([](const QString &) { return env().root(); });
        withSaveDialog(engine);
    }

    DeleteEngine engine;
    QStringList statusTexts;
    QList<bool> animations;
};

// The method comes from setDeleteMethod. MoveToZIP decides whether a ZIP backup also deletes the
// files, and ZipDir names the drive root.
kx::settings::Options optionsFor(DeleteMethod method, bool moveToZip = true)
{
    kx::settings::Options options;
    kx::deletion::setDeleteMethod(options, method);
    options.MoveToZIP = moveToZip;
    options.ZipDir = QStringLiteral("C:\\");
    return options;
}

// Matches the path EngineRun gives the engine, so cases can read back files/ and info/ entries of
// the trash.
QString homeTrash() { return env().dataHome() + QStringLiteral("/Trash"); }

// An archive entry as read back with libzip.
struct ZipEntry
{
    // The raw entry name from the archive directory, compared byte for byte, so names that are not
    // UTF-8 can be checked too.
    QByteArray name;
    quint64 size = 0;
    quint32 crc = 0;
    quint16 method = 0;
    time_t mtime = 0;
};

// Returns an empty list when the archive cannot be opened. Cases that compare the entry count then
// fail instead of crashing.
QList<ZipEntry> readArchive(const QString &path)
{
    int error = 0;
    zip_t *archive = zip_open(encodeHostName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return {};
    QList<ZipEntry> entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // ZIP_FL_ENC_RAW leaves the name's bytes undecoded, so a stored name of bytes that are not
        // UTF-8 reads back unchanged.
        zip_stat_index(archive, zip_uint64_t(index), ZIP_FL_ENC_RAW, &stat);
        entries.append({QByteArray(stat.name), stat.size, stat.crc, stat.comp_method, stat.mtime});
    }
    // The archive was only read, so it is closed without writing anything back.
    zip_discard(archive);
    return entries;
}

// An archive whose directory describes each entry rightly while the data is not where
// it says: whoever reads the directory alone takes it for whole.
void writeDamagedArchive(const QString &path, const QList<QPair<QByteArray, QByteArray>> &entries)
{
    // ZIP_TRUNCATE starts from an empty archive even if the file exists. A QVERIFY failure here
    // returns from this helper and marks the calling case failed.
    int error = 0;
    zip_t *archive = zip_open(encodeHostName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    QVERIFY(archive);
    for (const auto &[name, data] : entries) {
        // With 0 as the free flag, libzip does not take ownership of the buffers. The entries list
        // therefore has to keep the data alive until zip_close writes it.
        zip_source_t *source = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        QVERIFY(zip_file_add(archive, name.constData(), source, 0) >= 0);
    }
    QCOMPARE(zip_close(archive), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The damage is done on the bytes zip_close wrote. The whole file is read, patched in memory,
    // and written back over itself.
    QByteArray bytes = file.readAll();
    // Each directory record's offset of its entry's data (at 42) points past the end.
    for (qsizetype at = bytes.indexOf("PK\x01\x02"); at >= 0; at = bytes.indexOf("PK\x01\x02", at + 4))
        qToLittleEndian<quint32>(0x00FFFFFF, bytes.data() + at + 42);
    // The patched bytes have the same length as before, so writing from offset 0 replaces the file
    // completely without truncating.
    QVERIFY(file.seek(0) && file.write(bytes) == bytes.size());
}

quint32 crcOf(const QByteArray &content)
{
    // zlib's crc32 seeded with crc32(0, Z_NULL, 0) gives the CRC-32 a ZIP directory stores. The
    // archive checks compare against it.
    return quint32(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(content.constData()), uInt(content.size())));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty array. A comparison against expected content
    // then fails rather than throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A folder below C:\Long so deep that its host path is longer than PATH_MAX: it is
// made, filled and removed folder by folder, as nothing can open it by its path.
struct DeepFolder
{
    // 20 levels of 250-character names add about 5,000 bytes to the host path. The check after
    // building makes sure the total really passes PATH_MAX.
    static constexpr int Depth = 20;

    DeepFolder()
    {
        const QString top = env().drivePath('C') + QStringLiteral("/Long");
        QDir(top).removeRecursively();
        QDir().mkpath(top);
        // One name of 250 'd' characters, reused at every level.
        const QString part(250, u'd');
        host = top;
        dos = QStringLiteral("C:\\Long");
        // The descriptor walks down one level per loop: mkdirat makes the child, openat opens it,
        // and the parent's descriptor is closed. At the end fd holds the deepest folder.
        fd = ::open(encodeHostName(top).constData(), O_RDONLY | O_DIRECTORY);
        for (int level = 0; level < Depth; ++level) {
            const QByteArray name = encodeHostName(part);
            if (::mkdirat(fd, name.constData(), 0755) != 0)
                qFatal("cannot make a deep folder");
            // Opening relative to the parent's descriptor is what lets the chain go deeper than
            // any path could reach.
            const int next = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY);
            ::close(fd);
            fd = next;
            host += u'/' + part;
            dos += u'\\' + part;
        }
        // host and dos are kept only as the strings the engine receives. If the host path is not
        // longer than PATH_MAX, the case would not test what it claims to, so the run stops.
        if (encodeHostName(host).size() <= PATH_MAX)
            qFatal("the deep folder is not deep enough");
    }
    ~DeepFolder()
    {
        ::close(fd);
        // The tree is removed from drive C's root through descriptors, since the deep levels
        // cannot be removed by path.
        const int top = ::open(encodeHostName(env().drivePath('C')).constData(), O_RDONLY | O_DIRECTORY);
        removeTree(top, "Long");
        ::close(top);
    }

    void file(const char *name, const QByteArray &content, mode_t mode = 0644) const
    {
        // Created relative to the deepest folder's descriptor with the given mode. A mode of 0444
        // makes the read-only case.
        const int out = ::openat(fd, name, O_WRONLY | O_CREAT | O_TRUNC, mode);
        if (out < 0 || ::write(out, content.constData(), size_t(content.size())) != content.size())
            qFatal("cannot write a deep file");
        ::close(out);
    }
    bool exists(const char *name) const
    {
        struct stat info {};
        // Relative to the deepest descriptor, without following a link, so it checks the one name
        // left in that folder.
        return ::fstatat(fd, name, &info, AT_SYMLINK_NOFOLLOW) == 0;
    }
    void list(TFileListView &view, const char *name) const
    {
        // The entry is built by hand rather than described from disk, because the file cannot be
        // stat'ed by its path. Its size of 4 matches the four-byte content the case writes.
        kx::scan::FoundFile found;
        found.dosFolder = dos;
        found.hostFolder = host;
        found.name = QLatin1String(name);
        found.size = 4;
        view.AddFile(found);
    }

    static void removeTree(int parentFd, const char *name)
    {
        // O_NOFOLLOW makes a symlink fail to open as a folder, so it is unlinked as a plain entry
        // instead of being walked into.
        const int folderFd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        if (folderFd < 0) {
            ::unlinkat(parentFd, name, 0);
            return;
        }
        // fdopendir takes over folderFd, and closedir below closes it. Each child is removed
        // through dirfd(folder), so no path is ever built.
        DIR *folder = ::fdopendir(folderFd);
        while (dirent *entry = ::readdir(folder)) {
            // "." and ".." are skipped. Otherwise the walk would climb back up and remove the
            // parent's other entries.
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                removeTree(::dirfd(folder), entry->d_name);
        }
        ::closedir(folder);
        ::unlinkat(parentFd, name, AT_REMOVEDIR);
    }

    QString host;
    QString dos;
    // -1 until the constructor opens the top folder. The destructor closes whatever it holds.
    int fd = -1;
};

// Answers the save dialog with this archive.
DialogAnswer saveAs(const QString &archive) { return DialogAnswer{true, archive}; }

// The program's windows with the delete method given, in the Dup mode when asked.
struct WindowUnderTest
{
    // The delete method goes into the store's options, which the windows were built from, so the
    // delete command uses it.
    explicit WindowUnderTest(DeleteMethod method, bool dupMode = false)
    {
        kx::deletion::setDeleteMethod(store.options(), method);
        if (dupMode) {
            window.switchMode(kx::app::ScanMode::Dup);
            // In Dup mode the timer named Timer2 is stopped right after the switch, so it cannot
            // fire while the case works on the list.
            window.findChild<QTimer *>(QStringLiteral("Timer2"))->stop();
        }
    }
    // Finds the window's list and labels by object name. A wrong name gives a null pointer and
    // crashes the case.
    TFileListView &list() { return *window.findChild<TFileListView *>(QStringLiteral("FileListView1")); }
    QString label(const char *name) { return window.findChild<QLabel *>(QLatin1String(name))->text(); }

    // Member order matters: windows is built from store, and window refers into windows, so each
    // must be declared after the one it uses.
    kx::settings::SettingsStore store;
    kx::app::ProgramWindows windows{store, kx::app::CommandLine()};
    TfrmMain &window = windows.mainWindow();
};

// Another program's change to a file after it was listed.
void changeFile(const QString &path, const QString &change)
{
    // The file's times are read first, so the "grown" and "replaced" changes can put the same
    // times back. A missing file ends the run.
    const QByteArray bytes = encodeHostName(path);
    struct stat before {};
    if (::stat(bytes.constData(), &before) != 0)
        qFatal("no file to change");
    // Any other change string, such as "none", only confirms the file exists and leaves it as it
    // is.
    if (change == QLatin1String("gone")) {
        QFile::remove(path);
    } else if (change == QLatin1String("touched")) {
        // The access time is kept and the modification time moves 60 seconds later. Size and
        // content stay equal, so only the time gives the change away.
        const struct timespec later[2] = {before.st_atim, {before.st_mtim.tv_sec + 60, 0}};
        ::utimensat(AT_FDCWD, bytes.constData(), later, 0);
    } else if (change == QLatin1String("grown")) {
        QFile file(path);
        if (!file.open(QIODevice::Append) || file.write("+") != 1)
            qFatal("cannot grow a test file");
        // After one byte is appended, the old times are restored, so only the size differs from
        // what was listed.
        file.close();
        const struct timespec same[2] = {before.st_atim, before.st_mtim};
        ::utimensat(AT_FDCWD, bytes.constData(), same, 0);
    } else if (change == QLatin1String("replaced")) {
        // An equal file of the same time takes its place: another inode.
        const QString fresh = path + QStringLiteral(".new");
        // The copy gets the same times and is renamed over the file. Name, content, size and time
        // all match, and only the inode is new.
        if (!QFile::copy(path, fresh))
            qFatal("cannot copy a test file");
        const struct timespec same[2] = {before.st_atim, before.st_mtim};
        ::utimensat(AT_FDCWD, encodeHostName(fresh).constData(), same, 0);
        ::rename(encodeHostName(fresh).constData(), bytes.constData());
    }
}

} // namespace

class TestDeleteEngine : public QObject
{
    Q_OBJECT

private slots:
    // Clears the sandbox trash before every case, so a file trashed by an earlier case cannot push
    // a new file's trash name to a numbered form.
    void init() { QDir(homeTrash()).removeRecursively(); }

    // --- every method ---------------------------------------------------------------

    void vanishedFileLeavesListSilently_data()
    {
        // The same three methods drive this case and the exact-name case.
        QTest::addColumn<DeleteMethod>("method");
        QTest::newRow("recycle bin") << DeleteMethod::RecycleBin;
        QTest::newRow("plain") << DeleteMethod::Plain;
        QTest::newRow("zip, then delete") << DeleteMethod::ZipBackup;
    }
    void vanishedFileLeavesListSilently()
    {
        QFETCH(DeleteMethod, method);
        DriveFolder folder(QStringLiteral("Vanished"));
        folder.file(QStringLiteral("a.tmp"), "aaaa");
        folder.file(QStringLiteral("gone.tmp"), "gone");
        ListUnderTest list;
        list.add(folder, QStringLiteral("a.tmp"));
        list.add(folder, QStringLiteral("gone.tmp"));
        list.selectAll();
        // gone.tmp disappears after it was listed, as if another program removed it.
        QFile::remove(folder.host + QStringLiteral("/gone.tmp"));

        ScriptedAnswerer answerer;
        // Only the ZIP backup opens the save dialog. For the other methods this queued answer is
        // never used.
        answerer.queueDialog(saveAs(env().root() + QStringLiteral("/vanished.zip")));
        const auto options = optionsFor(method);
        EngineRun run(list, options);
        const DeleteOutcome outcome = run.engine.run();

        // A file that vanished is not worth a message. Its entry still leaves the list, so both
        // rows count as removed and the counters are redone.
        QVERIFY(answerer.messages().isEmpty());
        QVERIFY(outcome.recount);
        QCOMPARE(outcome.removedEntries, 2);
        QCOMPARE(list.list.count(), 0);
        QVERIFY(!folder.exists(QStringLiteral("a.tmp")));
    }

    // Two files that differ only in case, and a name that is not UTF-8, are each
    // reached as themselves; a folder of an entry's name is never deleted.
    void exactNamesAndNoFolder_data()
    {
        QTest::addColumn<DeleteMethod>("method");
        QTest::newRow("recycle bin") << DeleteMethod::RecycleBin;
        QTest::newRow("plain") << DeleteMethod::Plain;
        QTest::newRow("zip, then delete") << DeleteMethod::ZipBackup;
    }
    void exactNamesAndNoFolder()
    {
        QFETCH(DeleteMethod, method);
        DriveFolder folder(QStringLiteral("Exact"));
        // The name is decoded from host bytes that are not UTF-8. It is written and looked up with
        // encodeHostName, so it must round-trip to the same bytes.
        const QString odd = kx::platform::decodeHostName(QByteArray("odd\xff\xfe.tmp"));
        folder.file(QStringLiteral("Setup.TMP"), "upper");
        folder.file(QStringLiteral("setup.tmp"), "lower!");
        folder.file(odd, "odd");
        folder.file(QStringLiteral("keep.tmp"), "keep");
        folder.file(QStringLiteral("Other.TMP"), "other");
        ListUnderTest list;
        for (const QString &name : {QStringLiteral("Setup.TMP"), QStringLiteral("setup.tmp"), odd,
                                    QStringLiteral("Other.TMP")})
            list.add(folder, name);
        list.add(folder, QStringLiteral("keep.tmp"));
        // Other.TMP becomes a folder after it was listed.
        QFile::remove(folder.host + QStringLiteral("/Other.TMP"));
        // A folder with a child now stands under the listed name. Deleting it as a file would
        // fail, and deleting it as a tree would lose inside.
        QDir().mkpath(folder.host + QStringLiteral("/Other.TMP/inside"));
        // Every row except keep.tmp is selected, which includes the entry whose file became a
        // folder.
        for (int row = 0; row < list.list.count(); ++row)
            list.list.setRowSelected(row, list.list.model()->name(row) != QStringLiteral("keep.tmp"));

        ScriptedAnswerer answerer;
        const QString archive = env().root() + QStringLiteral("/exact.zip");
        // A leftover archive from an earlier run would add entries to the set checked below.
        QFile::remove(archive);
        answerer.queueDialog(saveAs(archive));
        const auto options = optionsFor(method);
        EngineRun run(list, options);
        run.engine.run();

        QVERIFY2(answerer.messages().isEmpty(), qPrintable(answerer.messages().value(0).text));
        // The folder's entry leaves the list too, even though the folder stays on disk.
        QCOMPARE(list.names(), QStringList{QStringLiteral("keep.tmp")});
        QVERIFY(folder.exists(QStringLiteral("keep.tmp")));
        QVERIFY(!folder.exists(QStringLiteral("Setup.TMP")));
        QVERIFY(!folder.exists(QStringLiteral("setup.tmp")));
        QVERIFY(!folder.exists(odd));
        QVERIFY(QFileInfo(folder.host + QStringLiteral("/Other.TMP/inside")).isDir());
        if (method == DeleteMethod::ZipBackup) {
            QSet<QByteArray> names;
            for (const ZipEntry &entry : readArchive(archive))
                names.insert(entry.name);
            // Entry names are the DOS path without its drive, with forward slashes. Case is kept,
            // so Setup.TMP and setup.tmp are two entries.
            QCOMPARE(names, (QSet<QByteArray>{"Exact/Setup.TMP", "Exact/setup.tmp", "Exact/odd\xff\xfe.tmp"}));
        }
        if (method == DeleteMethod::RecycleBin) {
            // Both names that differ only in case land in files/ under their own names, each with
            // its own content.
            QCOMPARE(readFile(homeTrash() + QStringLiteral("/files/Setup.TMP")), QByteArray("upper"));
            QCOMPARE(readFile(homeTrash() + QStringLiteral("/files/setup.tmp")), QByteArray("lower!"));
            struct stat info {};
        // Only the .trashinfo of the odd name is checked, by lstat on its encoded path, so the
        // name that is not UTF-8 was used byte for byte.
        QCOMPARE(lstat(encodeHostName(homeTrash() + QStringLiteral("/info/") + odd + QStringLiteral(".trashinfo")).constData(), &info), 0);
        }
    }

    // --- duplicates ----------------------------------------------------------------------

    // A duplicate is deleted only while it is the file that was compared and a copy stays
    // on disk as the search saw it; otherwise it stays listed and selected and is named.
    void duplicateNeedsAnUnchangedCopy_data()
    {
        QTest::addColumn<DeleteMethod>("method");
        // Which file the other program changes: "head" is the group's first entry, which stays;
        // "copy" is the selected member.
        QTest::addColumn<QString>("changed"); // "head" or "copy"
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("deleted");
        // With "none" changeFile only confirms the file exists, so this row is the baseline where
        // the copy is deleted.
        QTest::newRow("plain, nothing changed") << DeleteMethod::Plain << "head" << "none" << true;
        QTest::newRow("recycle bin, nothing changed") << DeleteMethod::RecycleBin << "head" << "none" << true;
        QTest::newRow("plain, kept copy touched") << DeleteMethod::Plain << "head" << "touched" << false;
        QTest::newRow("recycle bin, kept copy gone") << DeleteMethod::RecycleBin << "head" << "gone" << false;
        QTest::newRow("zip, kept copy replaced") << DeleteMethod::ZipBackup << "head" << "replaced" << false;
        QTest::newRow("plain, the copy grew") << DeleteMethod::Plain << "copy" << "grown" << false;
        QTest::newRow("recycle bin, the copy replaced") << DeleteMethod::RecycleBin << "copy" << "replaced" << false;
    }
    void duplicateNeedsAnUnchangedCopy()
    {
        QFETCH(DeleteMethod, method);
        QFETCH(QString, changed);
        QFETCH(QString, change);
        QFETCH(bool, deleted);
        DriveFolder folder(QStringLiteral("Dups"));
        folder.file(QStringLiteral("head.bin"), "the same content");
        folder.file(QStringLiteral("copy.bin"), "the same content");
        ListUnderTest list;
        listDuplicate(list.list, folder, QStringLiteral("head.bin"), GroupPlace::Head);
        listDuplicate(list.list, folder, QStringLiteral("copy.bin"), GroupPlace::Member);
        // Row 1 is copy.bin, the member. Only it is offered for deletion.
        list.list.setRowSelected(1, true);
        changeFile(folder.host + u'/' + changed + QStringLiteral(".bin"), change);

        ScriptedAnswerer answerer;
        answerer.queueDialog(saveAs(env().root() + QStringLiteral("/dups.zip")));
        const auto options = optionsFor(method);
        EngineRun run(list, options);
        const DeleteOutcome outcome = run.engine.run();

        QCOMPARE(folder.exists(QStringLiteral("copy.bin")), !deleted);
        QCOMPARE(list.selectedNames(), deleted ? QStringList() : QStringList{QStringLiteral("copy.bin")});
        // keptFiles holds DOS paths. When the duplicate is kept, it is the only one.
        QCOMPARE(outcome.keptFiles, deleted ? QStringList() : QStringList{QStringLiteral("C:\\Dups\\copy.bin")});
        QCOMPARE(answerer.messages().size(), deleted ? 0 : 1);
        if (!deleted) {
            QCOMPARE(answerer.messages().constFirst().kind, kx::platform::MessageKind::Warning);
            // The warning ends with a blank line and then each kept path.
            QVERIFY(answerer.messages().constFirst().text.endsWith(QStringLiteral("\n\nC:\\Dups\\copy.bin")));
        }
    }

    // "Delete every copy?" is asked when no other copy stays on disk as the search saw it,
    // listed or not; Yes deletes the copy, No keeps it.
    void everyCopyQuestionLooksAtTheDisk_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void everyCopyQuestionLooksAtTheDisk()
    {
        QFETCH(bool, confirmed);
        DriveFolder folder(QStringLiteral("EveryCopy"));
        folder.file(QStringLiteral("Head.doc"), "twice");
        folder.file(QStringLiteral("copy.doc"), "twice");
        // Dup mode, with the Recycle Bin as the method. The delete command goes through the
        // window's file commands, which ask the question.
        WindowUnderTest t(DeleteMethod::RecycleBin, true);
        listDuplicate(t.list(), folder, QStringLiteral("Head.doc"), GroupPlace::Head);
        listDuplicate(t.list(), folder, QStringLiteral("copy.doc"), GroupPlace::Member);
        t.list().setRowSelected(1, true);
        // Head.doc is gone, so no copy stays on disk as the search saw it, even though Head.doc is
        // still listed.
        QVERIFY(QFile::remove(folder.host + QStringLiteral("/Head.doc"))); // by another program

        ScriptedAnswerer answerer;
        answerer.queueButton(confirmed ? DialogButton::Yes : DialogButton::No);
        t.window.fileCommands().deleteSelected();

        QVERIFY(!answerer.messages().isEmpty());
        // The question names the group's head, not the selected copy.
        QCOMPARE(answerer.messages().constFirst().text, QStringLiteral("Delete every copy of Head.doc?"));
        QCOMPARE(answerer.messages().size(), 1);
        QCOMPARE(folder.exists(QStringLiteral("copy.doc")), !confirmed);
    }

    // In the Dup mode the counters show the duplicates the list still holds: every member
    // of a group but one, and their bytes.
    void duplicateCountersFollowDeletion()
    {
        DriveFolder folder(QStringLiteral("DupCount"));
        WindowUnderTest t(DeleteMethod::RecycleBin, true);
        const std::pair<const char *, GroupPlace> files[] = {{"a", GroupPlace::Head}, {"b", GroupPlace::Member},
                                                             {"c", GroupPlace::Member}, {"d", GroupPlace::Head},
                                                             {"e", GroupPlace::Member}};
        for (const auto &[name, place] : files) {
            // Names before "d" get 2000 bytes of 'l', the others 700 bytes of 's'. That gives
            // groups {a, b, c} of 2000 bytes and {d, e} of 700.
            const bool large = QByteArray(name) < "d";
            folder.file(QLatin1String(name), QByteArray(large ? 2000 : 700, large ? 'l' : 's'));
            listDuplicate(t.list(), folder, QLatin1String(name), place);
        }
        // Row 2 is c. After it goes, {a, b} has one duplicate of 2000 bytes and {d, e} one of 700:
        // 2 duplicates and 2700 bytes, which is what the labels must show.
        t.list().setRowSelected(2, true);

        ScriptedAnswerer answerer;
        t.window.fileCommands().deleteSelected();
        QCOMPARE(t.list().count(), 4);
        QCOMPARE(t.label("s_lbl_size"), QStringLiteral("Bytes: ") + QLocale().toString(2700));
        QCOMPARE(t.label("s_lbl_found"), kx::settings::uiText(kx::settings::UiTextKey::lng_lbl_files)
                                             + QStringLiteral(": ") + QLocale().toString(2));
    }

    // --- plain delete ------------------------------------------------------------------

    // A plain delete cannot be undone: it asks first, No the default; the Recycle Bin asks
    // nothing.
    void permanentDeletionAsksFirst_data()
    {
        QTest::addColumn<DeleteMethod>("method");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("traditional, yes") << DeleteMethod::Plain << true << true;
        QTest::newRow("traditional, no") << DeleteMethod::Plain << false << false;
        QTest::newRow("recycle bin") << DeleteMethod::RecycleBin << false << true;
    }
    void permanentDeletionAsksFirst()
    {
        QFETCH(DeleteMethod, method);
        QFETCH(bool, confirmed);
        QFETCH(bool, deleted);
        DriveFolder folder(QStringLiteral("Permanent"));
        folder.file(QStringLiteral("a.tmp"), QByteArray(1500, 'a'));
        folder.file(QStringLiteral("b.tmp"), QByteArray(600, 'b'));
        WindowUnderTest t(method);
        for (const char *name : {"a.tmp", "b.tmp"})
            t.list().AddFile(folder.dosPath(QLatin1String(name)), folder.host + u'/' + QLatin1String(name));
        t.window.fileCommands().selectAll();

        ScriptedAnswerer answerer;
        // With no Yes queued, the question is answered with its default, which the checks below
        // require to be No.
        if (confirmed)
            answerer.queueButton(DialogButton::Yes);
        t.window.fileCommands().deleteSelected();

        QCOMPARE(folder.exists(QStringLiteral("a.tmp")), !deleted);
        QCOMPARE(folder.exists(QStringLiteral("b.tmp")), !deleted);
        const bool asked = method == DeleteMethod::Plain;
        QCOMPARE(answerer.messages().size(), asked ? 1 : 0);
        if (asked) {
            const MessageRequest &question = answerer.messages().constFirst();
            // 1500 + 600 = 2100 bytes appear as 3 KB, so the question counts whole kilobytes,
            // rounded up.
            QCOMPARE(question.text, QStringLiteral("Permanently delete 2 files (3 KB)? This cannot be undone."));
            QCOMPARE(question.buttons, DialogButton::Yes | DialogButton::No);
            QCOMPARE(question.defaultButton, DialogButton::No);
        }
    }


    void readOnlyFileIsKeptWithOneWarning()
    {
        DriveFolder folder(QStringLiteral("Plain"));
        for (const char *name : {"one.tmp", "two.tmp", "three.tmp"})
            folder.file(QLatin1String(name), "x");
        // The read-only flag is cleared again at the end, so the next run can empty this folder.
        TestEnvironment::setReadOnly(folder.host + QStringLiteral("/two.tmp"), true);
        ListUnderTest list;
        for (const char *name : {"one.tmp", "two.tmp", "three.tmp"})
            list.add(folder, QLatin1String(name));
        list.selectAll();

        ScriptedAnswerer answerer;
        const auto options = optionsFor(DeleteMethod::Plain);
        EngineRun run(list, options);
        const DeleteOutcome outcome = run.engine.run();

        // one.tmp and three.tmp go. The failed file does not stop the rest of the batch.
        QCOMPARE(outcome.removedEntries, 2);
        QCOMPARE(list.names(), QStringList{QStringLiteral("two.tmp")});
        QCOMPARE(list.selectedNames(), QStringList{QStringLiteral("two.tmp")});
        QCOMPARE(answerer.messages().size(), 1);
        const MessageRequest &warning = answerer.messages().constFirst();
        QCOMPARE(warning.text, QStringLiteral("Unable to delete the file: \n\nC:\\Plain\\two.tmp\n\n"
                                              "Perhaps this file is still in use, or is write-protected ?"));
        // Ignore is the only button on the warning, so the user can only acknowledge it.
        QCOMPARE(warning.buttons, kx::platform::DialogButtons(DialogButton::Ignore));
        QCOMPARE(warning.kind, kx::platform::MessageKind::Warning);
        // The status line is left empty when the run ends.
        QCOMPARE(run.statusTexts.last(), QString());
        TestEnvironment::setReadOnly(folder.host + QStringLiteral("/two.tmp"), false);
    }

    // --- recycle bin -------------------------------------------------------------------

    // One batch in reverse list order: of two files of one name, the later entry's file
    // is trashed first and keeps the plain name.
    void recycleBinTakesFilesInReverseOrder()
    {
        DriveFolder first(QStringLiteral("TrashA"));
        DriveFolder second(QStringLiteral("TrashB"));
        // Two files of one name in two folders, so both want the same name in the trash.
        first.file(QStringLiteral("same.tmp"), "first entry");
        second.file(QStringLiteral("same.tmp"), "second entry");
        ListUnderTest list;
        list.add(first, QStringLiteral("same.tmp"));
        list.add(second, QStringLiteral("same.tmp"));
        list.selectAll();

        ScriptedAnswerer answerer;
        const auto options = optionsFor(DeleteMethod::RecycleBin);
        EngineRun run(list, options);
        run.engine.run();

        QVERIFY(answerer.messages().isEmpty());
        QCOMPARE(list.list.count(), 0);
        // The plain name holds the second entry's content. The later list entry was trashed first.
        QCOMPARE(readFile(homeTrash() + QStringLiteral("/files/same.tmp")), QByteArray("second entry"));
        const QByteArray info = readFile(homeTrash() + QStringLiteral("/info/same.tmp.trashinfo"));
        QVERIFY(info.startsWith("[Trash Info]\n"));
        // The trash info records the host path the file came from, in its encoded bytes.
        QVERIFY2(info.contains("Path=" + encodeHostName(second.host) + "/same.tmp\n"), info.constData());
        QCOMPARE(run.statusTexts.size(), 2); // lng_lbl_prepdelete, then lng_lbl_delete
    }

    // When the trash refuses the files they stay listed and selected, and one warning
    // names them with the reason.
    void refusedFilesStaySelectedAndAreNamed_data()
    {
        QTest::addColumn<QString>("trashPath");
        // A trash folder that cannot be made: its parent is a file.
        QTest::newRow("parent of the trash is a file")
            << env().makeFile(QStringLiteral("not-a-folder"), "x") + QStringLiteral("/Trash");
        QTest::newRow("trash is a file") << env().makeFile(QStringLiteral("trash-file"), "x");
    }
    void refusedFilesStaySelectedAndAreNamed()
    {
        QFETCH(QString, trashPath);
        DriveFolder folder(QStringLiteral("Refused"));
        folder.file(QStringLiteral("a.tmp"), "a");
        folder.file(QStringLiteral("b.tmp"), "b");
        ListUnderTest list;
        list.add(folder, QStringLiteral("a.tmp"));
        list.add(folder, QStringLiteral("b.tmp"));
        list.selectAll();

        ScriptedAnswerer answerer;
        const auto options = optionsFor(DeleteMethod::RecycleBin);
        EngineRun run(list, options);
        // Replaces the trash path EngineRun set, so the engine finds a trash folder it cannot use.
        run.engine.setHomeTrashPath(trashPath);
        const DeleteOutcome outcome = run.engine.run();

        QVERIFY(outcome.recount);
        QCOMPARE(outcome.removedEntries, 0);
        // keptFiles comes out in reverse list order, b before a, as the batch is taken from the
        // last entry up. selectedNames below stays in list order.
        QCOMPARE(outcome.keptFiles,
                 (QStringList{QStringLiteral("C:\\Refused\\b.tmp"), QStringLiteral("C:\\Refused\\a.tmp")}));
        QCOMPARE(list.selectedNames(), (QStringList{QStringLiteral("a.tmp"), QStringLiteral("b.tmp")}));
        QVERIFY(folder.exists(QStringLiteral("a.tmp")) && folder.exists(QStringLiteral("b.tmp")));
        QCOMPARE(answerer.messages().size(), 1);
        const MessageRequest &warning = answerer.messages().constFirst();
        QCOMPARE(warning.kind, kx::platform::MessageKind::Warning);
        QCOMPARE(warning.title, QStringLiteral("Kestrix 99"));
        // The reason ends with the system's text for the failed folder. It is "Not a directory" in
        // both rows, because a file stands where a folder is needed.
        QCOMPARE(warning.text, QStringLiteral("These files could not be moved to the Recycle Bin and were not "
                                              "deleted:\n\nC:\\Refused\\b.tmp\nC:\\Refused\\a.tmp\n\n"
                                              "Reason: Cannot use the trash folder ")
                                   + trashPath + QStringLiteral(": Not a directory"));
    }

    // A file whose host path is longer than PATH_MAX is reached folder by folder by
    // every method, and counts as deleted only when it is gone.
    void deepFilesAreReachedByEveryMethod_data()
    {
        QTest::addColumn<DeleteMethod>("method");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("gone");
        QTest::newRow("recycle bin") << DeleteMethod::RecycleBin << false << true;
        QTest::newRow("plain") << DeleteMethod::Plain << false << true;
        QTest::newRow("zip, then delete") << DeleteMethod::ZipBackup << false << true;
        // A file of mode 0444 is kept by the plain method with one message, the same rule as
        // readOnlyFileIsKeptWithOneWarning applies at normal depth.
        QTest::newRow("plain, read-only stays") << DeleteMethod::Plain << true << false;
    }
    void deepFilesAreReachedByEveryMethod()
    {
        QFETCH(DeleteMethod, method);
        QFETCH(bool, readOnly);
        QFETCH(bool, gone);
        // Built and removed with the case. The destructor takes the whole tree away through
        // descriptors.
        const DeepFolder deep;
        deep.file("deep.tmp", "deep", readOnly ? 0444 : 0644);
        ListUnderTest list;
        deep.list(list.list, "deep.tmp");
        list.selectAll();

        ScriptedAnswerer answerer;
        const QString archive = env().root() + QStringLiteral("/deep.zip");
        QFile::remove(archive);
        answerer.queueDialog(saveAs(archive));
        const auto options = optionsFor(method);
        EngineRun run(list, options);
        const DeleteOutcome outcome = run.engine.run();

        QCOMPARE(deep.exists("deep.tmp"), !gone);
        QCOMPARE(outcome.removedEntries, gone ? 1 : 0);
        QCOMPARE(list.selectedNames(), gone ? QStringList() : QStringList{QStringLiteral("deep.tmp")});
        QCOMPARE(answerer.messages().size(), gone ? 0 : 1);
        if (method == DeleteMethod::RecycleBin)
            QCOMPARE(readFile(homeTrash() + QStringLiteral("/files/deep.tmp")), QByteArray("deep"));
        if (method == DeleteMethod::ZipBackup) {
            const QList<ZipEntry> entries = readArchive(archive);
            QCOMPARE(entries.size(), 1);
            // Only the CRC is checked, because the entry's name carries the very long DOS path.
            QCOMPARE(entries[0].crc, crcOf("deep"));
        }
    }

    // --- ZIP backup --------------------------------------------------------------------

    void zipBackupKeepsListWhenFilesStay()
    {
        DriveFolder folder(QStringLiteral("ZipKeep"));
        // 70,000 bytes of one letter, so the entry is large enough that its deflated size, CRC and
        // method mean something.
        const QByteArray big(70000, 'z');
        folder.file(QStringLiteral("Big.Log"), big);
        folder.file(QStringLiteral(".hidden.tmp"), "hidden");
        // Big.Log gets the later modification time, so it is the newest entry the archive's time
        // is checked against.
        TestEnvironment::setModified(folder.host + QStringLiteral("/Big.Log"), QDateTime(QDate(2020, 5, 6), QTime(7, 8, 10)));
        TestEnvironment::setModified(folder.host + QStringLiteral("/.hidden.tmp"), QDateTime(QDate(2019, 1, 1), QTime(1, 1, 0)));
        ListUnderTest list;
        list.add(folder, QStringLiteral("Big.Log"));
        list.add(folder, QStringLiteral(".hidden.tmp"));
        list.selectAll();

        ScriptedAnswerer answerer;
        const QString archive = env().root() + QStringLiteral("/keep.zip");
        QFile::remove(archive);
        answerer.queueDialog(saveAs(archive));
        // MoveToZIP is false, so the files are only archived. The list, its selection and the disk
        // stay as they were.
        const auto options = optionsFor(DeleteMethod::ZipBackup, false);
        EngineRun run(list, options);
        const DeleteOutcome outcome = run.engine.run();

        QVERIFY(answerer.messages().isEmpty());
        QVERIFY(!outcome.recount);
        QCOMPARE(list.list.count(), 2);
        QCOMPARE(list.list.selectedCount(), 2);
        QVERIFY(folder.exists(QStringLiteral("Big.Log")) && folder.exists(QStringLiteral(".hidden.tmp")));
        // Visited from the last entry to the first.
        QCOMPARE(outcome.archivedFiles, (QStringList{QStringLiteral("C:\\ZipKeep\\.hidden.tmp"),
                                                     QStringLiteral("C:\\ZipKeep\\Big.Log")}));

        const QList<ZipEntry> entries = readArchive(archive);
        QCOMPARE(entries.size(), 2);
        // Entries are stored in visiting order. .hidden.tmp, the last row, comes first and Big.Log
        // second.
        QCOMPARE(entries[1].name, QByteArray("ZipKeep/Big.Log"));
        QCOMPARE(entries[1].size, quint64(big.size()));
        QCOMPARE(entries[1].crc, crcOf(big));
        QCOMPARE(entries[1].method, quint16(ZIP_CM_DEFLATE));
        QCOMPARE(entries[0].name, QByteArray("ZipKeep/.hidden.tmp"));
        QCOMPARE(entries[0].crc, crcOf("hidden"));
        // Deflate at its highest level: the local header's flags say "maximum".
        const QByteArray bytes = readFile(archive);
        QVERIFY(bytes.startsWith("PK\x03\x04"));
        // Byte 6 is the low byte of the first local header's flags. Bits 1 and 2 masked to 0x02
        // means the maximum-compression setting.
        QCOMPARE(quint8(bytes.at(6)) & 0x06, 0x02);
        // The archive's time is that of its newest entry.
        QCOMPARE(QFileInfo(archive).lastModified().toSecsSinceEpoch(), qint64(entries[1].mtime));

        const DialogRequest &dialog = answerer.dialogs().constFirst();
        // The dialog is recorded by its object name and title, which is how the program's own save
        // dialog is told apart.
        QCOMPARE(dialog.name, QStringLiteral("SaveZIP"));
        QCOMPARE(dialog.title, QStringLiteral("Create ZIP archive"));
        // The archive animation is switched on once while archiving and off once afterwards.
        QCOMPARE(run.animations, (QList<bool>{true, false}));
        QVERIFY(run.statusTexts.contains(QStringLiteral("Adding files to ZIP..")));
        QVERIFY(run.statusTexts.contains(QStringLiteral("Adding..")));
    }

    // Deleting after the backup; a second backup into the same archive replaces the
    // entry, so each file is held once.
    void zipBackupThenDelete()
    {
        DriveFolder folder(QStringLiteral("ZipMove"));
        const QString archive = env().root() + QStringLiteral("/move.zip");
        QFile::remove(archive);
        // Two runs into the same archive, each with a fresh list, engine and answerer. The second
        // content is longer, so its CRC differs from the first.
        for (const QByteArray &content : {QByteArray("first version"), QByteArray("second, longer version")}) {
            folder.file(QStringLiteral("a.tmp"), content);
            ListUnderTest list;
            list.add(folder, QStringLiteral("a.tmp"));
            list.selectAll();
            ScriptedAnswerer answerer;
            answerer.queueDialog(saveAs(archive));
            const auto options = optionsFor(DeleteMethod::ZipBackup, true);
            EngineRun run(list, options);
            const DeleteOutcome outcome = run.engine.run();
            QVERIFY(answerer.messages().isEmpty());
            QCOMPARE(outcome.removedEntries, 1);
            QVERIFY(!folder.exists(QStringLiteral("a.tmp")));
        }
        const QList<ZipEntry> entries = readArchive(archive);
        QCOMPARE(entries.size(), 1);
        // One entry with the second content's CRC: the second run replaced the entry instead of
        // adding another of the same name.
        QCOMPARE(entries[0].crc, crcOf("second, longer version"));
    }

    // ZipDir names the folder the save dialog opens in only when it is a whole path; an
    // empty or relative one names none (not the folder of that name below a drive root).
    void zipFolderOfTheOption_data()
    {
        QTest::addColumn<QString>("zipDir");
        QTest::addColumn<QString>("below"); // below drive C's root; "-": nothing
        // A lower-case drive letter and a trailing backslash still map to drive C's host folder
        // plus ZipHere, without the trailing separator.
        QTest::newRow("DOS folder") << "c:\\ZipHere\\" << "ZipHere";
        QTest::newRow("forward slashes") << "C:/ZipHere/" << "ZipHere";
        QTest::newRow("relative") << "ZipHere\\" << "-";
        QTest::newRow("drive-relative") << "\\ZipHere\\" << "-";
        // A drive letter without a root after it gives no folder, the same as an empty or relative
        // ZipDir.
        QTest::newRow("drive without root") << "C:ZipHere" << "-";
        QTest::newRow("empty") << "" << "-";
    }
    void zipFolderOfTheOption()
    {
        QFETCH(QString, zipDir);
        QFETCH(QString, below);
        const QString expected =
            below == QLatin1String("-") ? QString() : TestEnvironment::current().drivePath('C') + u'/' + below;
        // zipFolderOnHost is called statically, so this checks the mapping alone, with no engine
        // or dialog.
        QCOMPARE(DeleteEngine::zipFolderOnHost(zipDir), expected);
    }

    void cancelledSaveDialogChangesNothing()
    {
        DriveFolder folder(QStringLiteral("ZipCancel"));
        folder.file(QStringLiteral("a.tmp"), "a");
        ListUnderTest list;
        list.add(folder, QStringLiteral("a.tmp"));
        list.selectAll();

        // The dialog opens in ZipDir (a DOS folder) with the proposed name; Cancel.
        QString openedIn;
        QStringList proposed;
        ScriptedAnswerer answerer;
        // The answer function looks into the opened dialog before answering. A default
        // DialogAnswer is a cancel.
        answerer.queueDialog([&](const DialogRequest &request) {
            auto *dialog = qobject_cast<QFileDialog *>(request.dialog);
            if (dialog) {
                openedIn = dialog->directory().absolutePath();
                proposed = dialog->selectedFiles();
            }
            return DialogAnswer{};
        });
        auto options = optionsFor(DeleteMethod::ZipBackup, true);
        // Written in lower case while the folder on disk is ZipCancel, so the dialog opening in
        // folder.host shows the folder is matched ignoring case.
        options.ZipDir = QStringLiteral("c:\\zipcancel\\");
        bool animated = false;
        kx::deletion::DeleteFeedback feedback;
        feedback.showArchiveAnimation = [&animated](bool) { animated = true; };
        // Built without EngineRun, so no ZIP-folder resolver is set and the engine uses ZipDir
        // itself.
        DeleteEngine engine(*list.list.model(), *list.list.selectionModel(), options, feedback);
        withSaveDialog(engine);
        // A fixed clock makes the proposed archive name predictable.
        engine.setClock([] { return QDateTime(QDate(2026, 12, 13), QTime(9, 5)); });
        const DeleteOutcome outcome = engine.run();

        QCOMPARE(answerer.dialogs().size(), 1);
        QCOMPARE(openedIn, folder.host);
        QCOMPARE(proposed.size(), 1);
        // The proposal is the clock's date and time to the minute, in the form zipNameProposal
        // gives.
        QCOMPARE(QFileInfo(proposed.constFirst()).fileName(), QStringLiteral("2026-12-13_09-05.zip"));
        QVERIFY(!outcome.recount);
        QCOMPARE(list.list.count(), 1);
        QCOMPARE(list.list.selectedCount(), 1);
        QVERIFY(folder.exists(QStringLiteral("a.tmp")));
        // Cancelling before anything is archived never starts the archive animation.
        QVERIFY(!animated);
        QVERIFY(QDir(folder.host).entryList({QStringLiteral("*.zip")}).isEmpty());
    }

    // A missing ZIP folder is made, every level of it; one that cannot be made is named
    // in a message, and the save dialog opens in the home folder.
    void missingZipFolder_data()
    {
        QTest::addColumn<bool>("canBeMade");
        QTest::newRow("made") << true;
        QTest::newRow("a file in the way") << false;
    }
    void missingZipFolder()
    {
        QFETCH(bool, canBeMade);
        DriveFolder folder(QStringLiteral("ZipMissing"));
        folder.file(QStringLiteral("a.tmp"), "a");
        if (!canBeMade)
            folder.file(QStringLiteral("blocked"), "a file");
        ListUnderTest list;
        list.add(folder, QStringLiteral("a.tmp"));
        list.selectAll();

        QString openedIn;
        ScriptedAnswerer answerer;
        answerer.queueDialog([&](const DialogRequest &request) {
            if (auto *dialog = qobject_cast<QFileDialog *>(request.dialog))
                openedIn = dialog->directory().absolutePath();
            return DialogAnswer{};
        });
        auto options = optionsFor(DeleteMethod::ZipBackup, true);
        options.ZipDir = canBeMade ? QStringLiteral("C:\\ZipMissing\\New\\Deeper\\")
                                   : QStringLiteral("C:\\ZipMissing\\blocked\\Deeper\\");
        // Empty feedback and no resolver: only ZipDir and the save dialog decide where the archive
        // goes.
        DeleteEngine engine(*list.list.model(), *list.list.selectionModel(), options, {});
        withSaveDialog(engine);
        engine.run();

        // The made folder is reached through both new levels. When it cannot be made, the dialog
        // falls back to the home folder.
        QCOMPARE(openedIn, canBeMade ? folder.host + QStringLiteral("/New/Deeper") : QDir::homePath());
        QCOMPARE(answerer.messages().size(), canBeMade ? 0 : 1);
        if (!canBeMade)
            QVERIFY(answerer.messages().constFirst().text.endsWith(options.ZipDir));
        QVERIFY(folder.exists(QStringLiteral("a.tmp")));
    }

    // Only files that the written archive holds are deleted; the others stay listed
    // and the user is told which.
    void filesMissingFromArchiveAreKept_data()
    {
        QTest::addColumn<QString>("archiveName");
        QTest::addColumn<bool>("archiveWritable");
        QTest::newRow("an entry that is no regular file") << "fail.zip" << true;
        // A folder that does not exist makes the archive unwritable, so a.tmp cannot be counted as
        // archived either.
        QTest::newRow("an archive that cannot be written") << "no/such/folder/fail.zip" << false;
        // One that was there before and cannot be written again either; its entry of
        // the file's name is described rightly, but its data is lost.
        QTest::newRow("an archive with a damaged entry") << "damaged.zip" << false;
    }
    void filesMissingFromArchiveAreKept()
    {
        QFETCH(QString, archiveName);
        QFETCH(bool, archiveWritable);
        DriveFolder folder(QStringLiteral("ZipFail"));
        folder.file(QStringLiteral("a.tmp"), "a");
        folder.file(QStringLiteral("pipe.tmp"), "p");
        ListUnderTest list;
        list.add(folder, QStringLiteral("a.tmp"));
        list.add(folder, QStringLiteral("pipe.tmp"));
        list.selectAll();
        // The listed file is replaced by a pipe, which is never read.
        QFile::remove(folder.host + QStringLiteral("/pipe.tmp"));
        // A named pipe now stands under the listed name. It is never read, so its entry cannot be
        // archived and the file must stay.
        QCOMPARE(mkfifo(encodeHostName(folder.host + QStringLiteral("/pipe.tmp")).constData(), 0644), 0);

        ScriptedAnswerer answerer;
        const QString archive = env().root() + u'/' + archiveName;
        QFile::remove(archive);
        // The damaged archive already holds an entry under a.tmp's entry name. The checks require
        // a.tmp to stay even so.
        if (archiveName == QLatin1String("damaged.zip"))
            writeDamagedArchive(archive, {{"ZipFail/a.tmp", "a"}, {"other.txt", "x"}});
        answerer.queueDialog(saveAs(archive));
        const auto options = optionsFor(DeleteMethod::ZipBackup, true);
        EngineRun run(list, options);
        run.engine.run();

        QStringList texts;
        for (const MessageRequest &message : answerer.messages()) {
            // Every message of this case carries the ZIP error title.
            QCOMPARE(message.title, QStringLiteral("ZIP ERROR"));
            texts.append(message.text);
        }
        // The add failure is reported with this fixed text.
        QVERIFY(texts.contains(QStringLiteral("Error in Add; Fatal DLL Exception in mainunit")));
        QVERIFY(texts.last().contains(QStringLiteral("C:\\ZipFail\\pipe.tmp")));
        // The last message names every kept file. a.tmp is among them only when the archive could
        // not be written.
        QCOMPARE(texts.last().contains(QStringLiteral("C:\\ZipFail\\a.tmp")), !archiveWritable);
        QVERIFY(folder.exists(QStringLiteral("pipe.tmp")));
        QCOMPARE(folder.exists(QStringLiteral("a.tmp")), !archiveWritable);
        QStringList expected{QStringLiteral("pipe.tmp")};
        if (!archiveWritable)
            expected.prepend(QStringLiteral("a.tmp"));
        QCOMPARE(list.names(), expected);
        QCOMPARE(list.selectedNames(), expected);
    }

    void zipNames_data()
    {
        QTest::addColumn<QString>("dosPath");
        QTest::addColumn<QString>("entryName");
        QTest::newRow("folders") << "C:\\Windows\\Temp\\A.tmp" << "Windows/Temp/A.tmp";
        // A doubled backslash after the drive gives no empty part: only the file name is left as
        // the entry name.
        QTest::newRow("drive root") << "D:\\\\x.bak" << "x.bak";
    }
    void zipNames()
    {
        QFETCH(QString, dosPath);
        QFETCH(QString, entryName);
        // entryNameFor is a static mapping from a DOS path to an entry name, checked without any
        // archive.
        QCOMPARE(kx::deletion::ZipBackup::entryNameFor(dosPath), entryName);
    }

    // Unattended, a backup never adds to an archive of the same name (made within the minute).
    void unattendedArchiveNameIsFree()
    {
        DriveFolder folder(QStringLiteral("ZipNames"));
        // With nothing there, the free name is the given name in the folder.
        QCOMPARE(kx::deletion::ZipFolder::freeName(folder.host, QStringLiteral("2026-12-13_09-05.zip")),
                 folder.host + QStringLiteral("/2026-12-13_09-05.zip"));
        folder.file(QStringLiteral("2026-12-13_09-05.zip"), "earlier");
        // The plain name and its -2 form are both taken, so the free name has to be the -3 form.
        folder.file(QStringLiteral("2026-12-13_09-05-2.zip"), "earlier still");
        QCOMPARE(kx::deletion::ZipFolder::freeName(folder.host, QStringLiteral("2026-12-13_09-05.zip")),
                 folder.host + QStringLiteral("/2026-12-13_09-05-3.zip"));
    }

    void zipNameProposalIsAValidFileName()
    {
        // The time has 59 seconds, and the name still carries the same minute: seconds are
        // dropped, not rounded.
        const QString name = kx::deletion::zipNameProposal(QDateTime(QDate(2026, 12, 13), QTime(9, 5, 59)));
        QCOMPARE(name, QStringLiteral("2026-12-13_09-05.zip"));
    }

    // --- the main window ---------------------------------------------------------------

    // 100 KB listed, 10 KB and 20 KB deleted: 70 KB; deleting the rest disables the
    // file commands and shows "0 KB".
    void countersFollowDeletion()
    {
        DriveFolder folder(QStringLiteral("Counters"));
        folder.file(QStringLiteral("ten.tmp"), QByteArray(10 * 1024, 'a'));
        // twenty.tmp is 100 bytes short of 20 KB. It still takes 20 KB off the counter, which
        // matches kilobytes rounded up per file.
        folder.file(QStringLiteral("twenty.tmp"), QByteArray(20 * 1024 - 100, 'b'));
        folder.file(QStringLiteral("seventy.tmp"), QByteArray(70 * 1024, 'c'));

        kx::settings::SettingsStore store;
        kx::app::ProgramWindows windows(store, kx::app::CommandLine());
        TfrmMain &window = windows.mainWindow();
        kx::deletion::setDeleteMethod(store.options(), DeleteMethod::Plain);
        auto *list = window.findChild<TFileListView *>(QStringLiteral("FileListView1"));
        QVERIFY(list);
        for (const char *name : {"ten.tmp", "twenty.tmp", "seventy.tmp"})
            list->AddFile(folder.dosPath(QLatin1String(name)), folder.host + u'/' + QLatin1String(name));
        auto *size = window.findChild<QLabel *>(QStringLiteral("s_lbl_size"));
        auto *found = window.findChild<QLabel *>(QStringLiteral("s_lbl_found"));
        // The counters start from 3 entries and a size of 100 KB. After ten.tmp and twenty.tmp go,
        // 100 - 10 - 20 = 70 KB and one file are left.
        window.counters().showFound(list->count(), 100, QStringLiteral("Files"));
        for (int row = 0; row < list->count(); ++row)
            list->setRowSelected(row, list->model()->name(row) != QStringLiteral("seventy.tmp"));

        ScriptedAnswerer answerer;
        // Plain deletion asks first, so each delete here needs a queued Yes.
        answerer.queueButton(DialogButton::Yes); // delete for good
        window.fileCommands().deleteSelected();
        QCOMPARE(size->text(), QStringLiteral("70 KB"));
        QCOMPARE(found->text(), QStringLiteral("1 Files"));

        window.fileCommands().selectAll();
        answerer.queueButton(DialogButton::Yes);
        window.fileCommands().deleteSelected();
        QCOMPARE(size->text(), QStringLiteral("0 KB"));
        QCOMPARE(found->text(), QStringLiteral("0 Files"));
        // With the list empty, the delete and select-all buttons and the menu actions below are
        // disabled.
        QVERIFY(!window.findChild<QToolButton *>(QStringLiteral("btnDelete"))->isEnabled());
        QVERIFY(!window.findChild<QToolButton *>(QStringLiteral("btnSelectAll"))->isEnabled());
        for (const char *name : {"mnu_Delete", "mnu_SelectAll", "Printfoundfiles1"})
            QVERIFY2(!window.findChild<QAction *>(QLatin1String(name))->isEnabled(), name);
        QCOMPARE(answerer.messages().size(), 2); // the two questions
        // Both queued Yes answers were consumed, one per delete command.
        QCOMPARE(answerer.unusedAnswers(), 0);
    }

    // The ZIP controls mirror their options and are usable only with the ZIP backup.
    void zipOptionsFollowTheirValues()
    {
        kx::settings::Options options;
        options.DelToZip = false;
        options.MoveToZIP = false;
        options.ZipDir = QStringLiteral("C:\\Temp\\");
        // The group edits the options object it is given, so the checks read the result straight
        // from options.
        DeleteOptionsGroup group(options);
        auto *moveToZip = group.findChild<QCheckBox *>(QStringLiteral("btnMoveToZIP"));
        auto *zipDir = group.findChild<QLineEdit *>(QStringLiteral("txtZIPdir"));
        auto *folderButton = group.findChild<QToolButton *>(QStringLiteral("SpeedButton6"));
        QVERIFY(moveToZip && zipDir && folderButton);
        QVERIFY(!moveToZip->isChecked());
        // With DelToZip false, the ZIP controls start disabled, and the traditional delete button
        // is checked.
        QVERIFY(!moveToZip->isEnabled() && !zipDir->isEnabled() && !folderButton->isEnabled());
        QVERIFY(group.findChild<QRadioButton *>(QStringLiteral("btnTraditionalDelete"))->isChecked());

        // Method index 2 is the ZIP backup, the same index the combo uses in
        // comboAndOptionsButtonsAgree.
        group.chooseDeleteMethod(2);
        QVERIFY(moveToZip->isEnabled() && zipDir->isEnabled() && folderButton->isEnabled());
        moveToZip->click();
        QVERIFY(options.MoveToZIP);

        // A typed folder is taken on double-click, or after the folder button.
        zipDir->setText(QStringLiteral("D:\\Backup\\"));
        // Typing alone does not change the option.
        QCOMPARE(options.ZipDir, QStringLiteral("C:\\Temp\\"));
        QTest::mouseDClick(zipDir, Qt::LeftButton);
        // A double-click on the field takes the typed folder into ZipDir.
        QCOMPARE(options.ZipDir, QStringLiteral("D:\\Backup\\"));
        // The picker is replaced by one that always returns a folder, so the folder button sets
        // both the field and the option without a real dialog.
        group.setFolderPicker([](const QString &) { return std::optional<QString>(QStringLiteral("E:\\Zips\\")); });
        folderButton->click();
        QCOMPARE(zipDir->text(), QStringLiteral("E:\\Zips\\"));
        QCOMPARE(options.ZipDir, QStringLiteral("E:\\Zips\\"));
    }

    // del_combo and the Options dialog's delete buttons show one method.
    void comboAndOptionsButtonsAgree()
    {
        kx::settings::SettingsStore store;
        kx::app::ProgramWindows windows(store, kx::app::CommandLine());
        TfrmMain &window = windows.mainWindow();
        auto *combo = window.findChild<QComboBox *>(QStringLiteral("del_combo"));
        TfrmControlPanel *panel = nullptr;
        // The Options dialog is found among the program's windows by its type. The last match is
        // kept.
        for (QWidget *w : windows.windows())
            if (auto *found = qobject_cast<TfrmControlPanel *>(w))
                panel = found;
        QVERIFY(panel);
        auto *zip = panel->findChild<QRadioButton *>(QStringLiteral("btnUseZIP"));
        auto *recycle = panel->findChild<QRadioButton *>(QStringLiteral("btnUseRecycleBin"));
        auto *plain = panel->findChild<QRadioButton *>(QStringLiteral("btnTraditionalDelete"));
        auto *moveToZip = panel->findChild<QWidget *>(QStringLiteral("btnMoveToZIP"));
        QVERIFY(zip && recycle && plain && moveToZip);

        store.options().UseRecycleBin = true;
        store.options().DelToZip = false;
        // Choosing index 2 from the main window's commands clears UseRecycleBin and sets DelToZip,
        // and the Options dialog's ZIP button follows.
        window.fileCommands().chooseDeleteMethod(2);
        QVERIFY(zip->isChecked());
        QVERIFY(!store.options().UseRecycleBin);
        QVERIFY(store.options().DelToZip);
        QVERIFY(moveToZip->isEnabled());

        plain->click();
        // The plain button moves the combo to index 1. Both flags are clear, and the move-to-ZIP
        // box turns off with the ZIP method.
        QCOMPARE(combo->currentIndex(), 1);
        QVERIFY(!store.options().UseRecycleBin && !store.options().DelToZip);
        QVERIFY(!moveToZip->isEnabled());
        recycle->click();
        // The recycle button moves the combo to index 0 and sets UseRecycleBin again.
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(store.options().UseRecycleBin);
    }
};

KX_TEST_MAIN(TestDeleteEngine)
#include "test_delete_engine.moc"
