/*
 * Tests how the platform layer removes and opens files. Files go to the home trash or to the trash
 * at the top of their own file system, with files/ and info/ folders and a .trashinfo that records
 * the percent-encoded Path and a DeletionDate. Plain deletion must respect the mode bits, the
 * user.DOSATTRIB attribute and symlinked parents. The message box layer is tested both through a
 * scripted answerer and through the real Qt presenter, and launch planning sorts a name into web
 * address, program, document or nothing. Paths are built as host-encoded byte arrays under the
 * environment root and checked with raw POSIX calls, so names that are not valid text still work.
 */
#include "HostNames.h"
#include "LaunchFile.h"
#include "MessageBoxes.h"
#include "PlainDelete.h"
#include "QtDialogPresenter.h"
#include "SafeParent.h"
#include "ScriptedAnswerer.h"
#include "RawFiles.h"
#include "TestEnvironment.h"
#include "Trash.h"
#include "TrashFolder.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QRegularExpression>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace kx::platform;
using kx::test::TestEnvironment;

namespace {

using kx::test::writeFile;

// The environment root as host bytes. Paths built from it keep raw bytes such as 0xFF that a
// QString path could alter.
QByteArray rootBytes()
{
    return encodeHostName(TestEnvironment::current().root());
}

// Returns "<missing>" when the file cannot be opened, so a comparison fails with a readable value.
// The file is read in 4096-byte chunks until read gives 0 or a negative count, and an error just
// ends the content early.
QByteArray readFile(const QByteArray &path)
{
    QByteArray content;
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0)
        return "<missing>";
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        content.append(buffer, n);
    ::close(fd);
    return content;
}

// lstat reports a symlink as existing in its own right, even if its target is gone, which the
// symlink tests rely on.
bool exists(const QByteArray &path)
{
    struct stat info;
    return ::lstat(path.constData(), &info) == 0;
}

QByteArray homeTrash()
{
    return encodeHostName(TestEnvironment::current().dataHome()) + "/Trash";
}

// The value of `key` in a .trashinfo file.
QByteArray infoValue(const QByteArray &infoPath, const QByteArray &key)
{
    const QList<QByteArray> lines = readFile(infoPath).split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(key + '='))
            return line.mid(key.size() + 1);
    }
    return "<none>";
}

} // namespace

class TestPlatformDelete : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Expected Path= values below spell the root folder as it is.
        QVERIFY2(QRegularExpression("^[A-Za-z0-9/._-]+$").match(QString::fromLatin1(rootBytes())).hasMatch(),
                 "the temporary root holds characters that would be percent-encoded");
    }

    void trashesToHomeTrashWithEncodedPath()
    {
        // The name holds a space, a percent sign and the byte 0xFF. In files/ it keeps its raw
        // bytes, while Path= must show them as %20, %25 and %FF.
        const QByteArray name = "a b%\xff.txt";
        const QByteArray path = rootBytes() + "/home-trash/" + name;
        writeFile(path, "junk");
        // One second is taken off because DeletionDate carries whole seconds only. A stamp cut
        // down to the second could otherwise land before a start time that has a fractional part.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

        Trash trash;
        const FileOperationResult result = trash.moveToTrash(decodeHostName(path));
        QVERIFY2(result.succeeded, qPrintable(result.errorText));

        QVERIFY(!exists(path));
        QCOMPARE(readFile(homeTrash() + "/files/" + name), QByteArray("junk"));
        const QByteArray info = homeTrash() + "/info/" + name + ".trashinfo";
        QVERIFY(readFile(info).startsWith("[Trash Info]\n"));
        QCOMPARE(infoValue(info, "Path"), rootBytes() + "/home-trash/a%20b%25%FF.txt");
        const QByteArray date = infoValue(info, "DeletionDate");
        // The date must have the form YYYY-MM-DDThh:mm:ss, with no fraction and no time zone.
        QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$")
                     .match(QString::fromLatin1(date)).hasMatch(), date.constData());
        const QDateTime stamped = QDateTime::fromString(QString::fromLatin1(date), Qt::ISODate);
        QVERIFY(stamped >= before && stamped <= QDateTime::currentDateTime());

        // The environment's clean-up goes by QString names and cannot reach these.
        ::unlink((homeTrash() + "/files/" + name).constData());
        ::unlink(info.constData());
    }

    void batchKeepsGoingAndGivesUniqueNames()
    {
        // Two files share a base name in different folders, and a missing file sits between them
        // in the batch. The batch must go on past the failure and report it in input order with
        // ENOENT and its path. The second same.txt must be stored as same.txt.2, with info named
        // to match, and no info may be written for the missing file.
        const QByteArray first = rootBytes() + "/batch/one/same.txt";
        const QByteArray missing = rootBytes() + "/batch/missing.txt";
        const QByteArray second = rootBytes() + "/batch/two/same.txt";
        writeFile(first, "first");
        writeFile(second, "second");

        Trash trash;
        const QList<FileOperationResult> results = trash.moveToTrash(
            QStringList{decodeHostName(first), decodeHostName(missing), decodeHostName(second)});
        QCOMPARE(results.size(), 3);
        QVERIFY(results[0].succeeded);
        QVERIFY(!results[1].succeeded);
        QCOMPARE(results[1].errorCode, ENOENT);
        QCOMPARE(results[1].path, decodeHostName(missing));
        QVERIFY(results[2].succeeded);

        QCOMPARE(readFile(homeTrash() + "/files/same.txt"), QByteArray("first"));
        QCOMPARE(readFile(homeTrash() + "/files/same.txt.2"), QByteArray("second"));
        QCOMPARE(infoValue(homeTrash() + "/info/same.txt.trashinfo", "Path"), first);
        QCOMPARE(infoValue(homeTrash() + "/info/same.txt.2.trashinfo", "Path"), second);
        QVERIFY(!exists(homeTrash() + "/info/missing.txt.trashinfo"));
    }

    void trashTakesSymlinkItself()
    {
        const QByteArray target = rootBytes() + "/trash-link/target.txt";
        const QByteArray link = rootBytes() + "/trash-link/link.txt";
        writeFile(target, "kept");
        QCOMPARE(::symlink(target.constData(), link.constData()), 0);

        // The link itself must move while its target stays put with its content. lstat on the
        // trashed entry must still show a symlink.
        QVERIFY(Trash().moveToTrash(decodeHostName(link)).succeeded);
        QVERIFY(!exists(link));
        QCOMPARE(readFile(target), QByteArray("kept"));
        struct stat info;
        QCOMPARE(::lstat((homeTrash() + "/files/link.txt").constData(), &info), 0);
        QVERIFY(S_ISLNK(info.st_mode));
    }

    void trashRefuses_data()
    {
        QTest::addColumn<QByteArray>("relativePath");
        QTest::addColumn<int>("errorCode");
        // Each row expects its own errno: EISDIR for a folder, ELOOP for a path through a
        // symlinked folder, EINVAL for a path that climbs with "..", and ENOENT for a missing
        // file. In no case may content move or an info file appear.
        QTest::newRow("folder") << QByteArray("refuse/folder") << EISDIR;
        QTest::newRow("through symlinked folder") << QByteArray("refuse/linked/inner.txt") << ELOOP;
        QTest::newRow("parent goes up") << QByteArray("refuse/folder/../real/inner.txt") << EINVAL;
        QTest::newRow("missing") << QByteArray("refuse/nothing.txt") << ENOENT;
    }
    void trashRefuses()
    {
        QFETCH(QByteArray, relativePath);
        QFETCH(int, errorCode);
        const QByteArray base = rootBytes() + "/refuse";
        writeFile(base + "/folder/kept.txt", "kept");
        writeFile(base + "/real/inner.txt", "inner");
        ::symlink((base + "/real").constData(), (base + "/linked").constData());

        const FileOperationResult result = Trash().moveToTrash(decodeHostName(rootBytes() + '/' + relativePath));
        QVERIFY(!result.succeeded);
        QCOMPARE(result.errorCode, errorCode);
        QVERIFY(!result.errorText.isEmpty());
        QCOMPARE(readFile(base + "/folder/kept.txt"), QByteArray("kept"));
        QCOMPARE(readFile(base + "/real/inner.txt"), QByteArray("inner"));
        QVERIFY(!exists(homeTrash() + "/info/folder.trashinfo"));
        QVERIFY(!exists(homeTrash() + "/info/inner.txt.trashinfo"));
    }

    // The trash at the top of a file system, with the top folder given.
    void topFolderTrashChoice_data()
    {
        QTest::addColumn<QString>("dotTrash");
        QTest::addColumn<QByteArray>("expectedTrash");
        // The trash is expected in .Trash/uid only when .Trash is a real folder with the sticky
        // bit. A plain .Trash or a symlink to a sticky folder is passed over in favour of
        // .Trash-uid.
        const QByteArray uid = QByteArray::number(::geteuid());
        QTest::newRow("no .Trash") << "none" << ".Trash-" + uid;
        QTest::newRow("sticky .Trash") << "sticky" << ".Trash/" + uid;
        QTest::newRow(".Trash without sticky bit") << "plain" << ".Trash-" + uid;
        QTest::newRow(".Trash as symlink to a sticky folder") << "symlink" << ".Trash-" + uid;
    }
    void topFolderTrashChoice()
    {
        QFETCH(QString, dotTrash);
        QFETCH(QByteArray, expectedTrash);
        const QByteArray top = rootBytes() + "/top-" + QTest::currentDataTag();
        const QByteArray file = top + "/sub/file x.txt";
        writeFile(file, "data");
        const QByteArray shared = top + "/.Trash";
        if (dotTrash == "sticky" || dotTrash == "plain") {
            QCOMPARE(::mkdir(shared.constData(), 0777), 0);
            QCOMPARE(::chmod(shared.constData(), dotTrash == "sticky" ? 01777 : 0777), 0);
        } else if (dotTrash == "symlink") {
            const QByteArray elsewhere = top + "/sticky-elsewhere";
            QCOMPARE(::mkdir(elsewhere.constData(), 0777), 0);
            QCOMPARE(::chmod(elsewhere.constData(), 01777), 0);
            QCOMPARE(::symlink(elsewhere.constData(), shared.constData()), 0);
        }

        // Opens the trash for the effective user under the given top folder. The 07777 mask also
        // covers the setuid, setgid and sticky bits, so the check demands exactly owner-only
        // access.
        const TrashFolder trash = TrashFolder::openAtTop(top, ::geteuid());
        QVERIFY2(trash.isOpen(), qPrintable(trash.errorText()));
        QCOMPARE(trash.path(), top + '/' + expectedTrash);
        struct stat info;
        QCOMPARE(::stat(trash.path().constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0700));

        const SafeParent parent = SafeParent::open(file);
        QByteArray trashName;
        // The name in files/ keeps its space. Path= is relative to the top folder, with the space
        // encoded, so it reads sub/file%20x.txt.
        QVERIFY(trash.moveIn(parent, decodeHostName(file), QDateTime::currentDateTime(), &trashName).succeeded);
        QCOMPARE(trashName, QByteArray("file x.txt"));
        QCOMPARE(readFile(trash.path() + "/files/file x.txt"), QByteArray("data"));
        QCOMPARE(infoValue(trash.path() + "/info/file x.txt.trashinfo", "Path"), QByteArray("sub/file%20x.txt"));
    }

    void topFolderTrashOfAnotherUserIsRefused()
    {
        if (::geteuid() != 0)
            QSKIP("needs root to make a folder that belongs to another user");
        const QByteArray top = rootBytes() + "/top-foreign";
        const QByteArray foreign = top + "/.Trash-0";
        QCOMPARE(::mkdir(top.constData(), 0755), 0);
        QCOMPARE(::mkdir(foreign.constData(), 0700), 0);
        // .Trash-0 is handed to uid 1. The trash for uid 0 must then refuse to open instead of
        // using a folder owned by someone else.
        QCOMPARE(::chown(foreign.constData(), 1, 1), 0);
        QVERIFY(!TrashFolder::openAtTop(top, 0).isOpen());
    }

    void trashOnAnotherFileSystem()
    {
        const QByteArray mountPoint = rootBytes() + "/other-fs";
        QCOMPARE(::mkdir(mountPoint.constData(), 0755), 0);
        // A private mount namespace keeps the tmpfs invisible outside this process.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("kx-test", mountPoint.constData(), "tmpfs", 0, "mode=0755") != 0) {
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: %1").arg(QString::fromLocal8Bit(std::strerror(errno)))));
        }
        // MNT_DETACH unmounts lazily, so it works even while something still points into the
        // mount. The guard runs on every exit, including a failed QCOMPARE.
        const auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });
        const QByteArray file = mountPoint + "/sub/away.txt";
        writeFile(file, "away");

        const FileOperationResult result = Trash().moveToTrash(decodeHostName(file));
        QVERIFY2(result.succeeded, qPrintable(result.errorText));
        // A file on another file system goes to .Trash-uid at that file system's top, with Path
        // relative to the mount point. Nothing may appear in the home trash.
        const QByteArray trash = mountPoint + "/.Trash-" + QByteArray::number(::geteuid());
        QCOMPARE(readFile(trash + "/files/away.txt"), QByteArray("away"));
        QCOMPARE(infoValue(trash + "/info/away.txt.trashinfo", "Path"), QByteArray("sub/away.txt"));
        QVERIFY(!exists(homeTrash() + "/files/away.txt"));
    }

    void plainDelete_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("writable file") << "plain" << true;
        QTest::newRow("read-only file") << "read-only" << false;
        QTest::newRow("DOSATTRIB read-only on a writable file") << "dos-read-only" << false;
        QTest::newRow("DOSATTRIB archive on a read-only file") << "dos-archive" << true;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("symlink to a file") << "symlink" << true;
        QTest::newRow("through symlinked folder") << "linked-parent" << false;
    }
    void plainDelete()
    {
        QFETCH(QString, setup);
        QFETCH(bool, succeeds);
        // Each setup gets its own folder. target holds content that must survive every row.
        const QByteArray base = rootBytes() + "/plain-" + setup.toLatin1();
        const QByteArray target = base + "/target.txt";
        writeFile(target, "target");
        QByteArray victim = base + "/victim.txt";
        QByteArray survivor = target;

        // In the folder row the victim is a directory holding a file, and that file must survive.
        // The symlink row points the victim at target. The linked-parent row reaches target
        // through a symlink to the base folder, so that deletion must fail and target must stay.
        if (setup == "folder") {
            victim = base + "/folder";
            writeFile(victim + "/inside.txt", "inside");
            survivor = victim + "/inside.txt";
        } else if (setup == "symlink") {
            QCOMPARE(::symlink(target.constData(), victim.constData()), 0);
        } else if (setup == "linked-parent") {
            QCOMPARE(::symlink(base.constData(), (base + "-link").constData()), 0);
            victim = base + "-link/target.txt";
        } else {
            writeFile(victim, "victim");
            if (setup.startsWith("dos-")) {
                // The values come from the row names: the read-only row gets "0x1" and the archive
                // row gets "0x20". Together with the mode set below, the rows expect the attribute
                // to win over the mode bits: a writable file with read-only set fails, while a
                // 0444 file marked archive succeeds.
                const QByteArray value = setup == "dos-read-only" ? "0x1" : "0x20";
                if (::setxattr(victim.constData(), "user.DOSATTRIB", value.constData(), value.size(), 0) != 0)
                    QSKIP("this file system takes no user extended attributes");
            }
            if (setup == "read-only" || setup == "dos-archive")
                QCOMPARE(::chmod(victim.constData(), 0444), 0);
        }

        const FileOperationResult result = deleteFilePlain(decodeHostName(victim));
        QCOMPARE(result.succeeded, succeeds);
        // The error text must be empty exactly when the deletion succeeds.
        QCOMPARE(result.errorText.isEmpty(), succeeds);
        QCOMPARE(exists(victim), !succeeds);
        QVERIFY(exists(survivor));
        QCOMPARE(readFile(target), QByteArray("target"));
    }

    void scriptedAnswererRecordsAndAnswers()
    {
        // The presenter in place before the test. Constructing the answerer installs it, and
        // destroying it must restore this one, which the last check confirms.
        DialogPresenter *const before = MessageBoxes::installed();
        {
            ScriptedAnswerer answerer;
            QCOMPARE(MessageBoxes::installed(), &answerer);
            // One button answer and one dialog answer are queued. The question call uses up No,
            // and the first runDialog uses up the ZIP answer.
            answerer.queueButton(DialogButton::No);
            answerer.queueDialog(DialogAnswer{true, QStringLiteral("/tmp/backup.zip")});

            QCOMPARE(MessageBoxes::question(QStringLiteral("Confirm"), QStringLiteral("Go on?")), DialogButton::No);
            // Nothing queued: the box gets its default, here its only button.
            QCOMPARE(MessageBoxes::warning(QStringLiteral("Kestrix 99"), QStringLiteral("Unable to delete"),
                                           DialogButton::Ignore),
                     DialogButton::Ignore);
            QCOMPARE(MessageBoxes::information(QStringLiteral("T"), QStringLiteral("x"),
                                               DialogButton::Ok | DialogButton::Cancel, DialogButton::Cancel),
                     DialogButton::Cancel);

            bool realDialogShown = false;
            // Records whether the real dialog would have been shown. Neither runDialog may call
            // it, not even the second one, which finds the queue empty and answers with not
            // accepted.
            const auto showReal = [&] { realDialogShown = true; return DialogAnswer(); };
            const DialogAnswer saved = MessageBoxes::runDialog({QStringLiteral("SaveZIP"), QStringLiteral("Create ZIP archive")}, showReal);
            QVERIFY(saved.accepted);
            QCOMPARE(saved.value, QStringLiteral("/tmp/backup.zip"));
            QVERIFY(!MessageBoxes::runDialog({QStringLiteral("SaveZIP"), QString()}, showReal).accepted);
            QVERIFY(!realDialogShown);

            // Each of the three message calls is recorded, with its kind, title, text and buttons,
            // and so are both dialog runs. unusedAnswers of 0 shows that every queued answer was
            // used.
            QCOMPARE(answerer.messages().size(), 3);
            const MessageRequest &warning = answerer.messages()[1];
            QCOMPARE(warning.kind, MessageKind::Warning);
            QCOMPARE(warning.title, QStringLiteral("Kestrix 99"));
            QCOMPARE(warning.text, QStringLiteral("Unable to delete"));
            QCOMPARE(warning.buttons, DialogButtons(DialogButton::Ignore));
            QCOMPARE(answerer.messages()[0].buttons, DialogButton::Yes | DialogButton::No);
            QCOMPARE(answerer.dialogs().size(), 2);
            QCOMPARE(answerer.dialogs()[0].name, QStringLiteral("SaveZIP"));
            QCOMPARE(answerer.dialogs()[0].title, QStringLiteral("Create ZIP archive"));
            QCOMPARE(answerer.unusedAnswers(), 0);
        }
        QCOMPARE(MessageBoxes::installed(), before);
    }

    void realMessageBoxAnswersWithPressedButton_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("pressed");
        // Each row gives the buttons, the default and the answer expected after pressing the
        // default. With None as the default, the only button is expected to be the one pressed.
        QTest::newRow("single Ignore") << int(DialogButton::Ignore) << int(DialogButton::None) << int(DialogButton::Ignore);
        QTest::newRow("Yes/No, default No") << int(DialogButton::Yes | DialogButton::No) << int(DialogButton::No)
                                            << int(DialogButton::No);
        QTest::newRow("Ok/Cancel, default Ok") << int(DialogButton::Ok | DialogButton::Cancel) << int(DialogButton::Ok)
                                               << int(DialogButton::Ok);
    }
    void realMessageBoxAnswersWithPressedButton()
    {
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QFETCH(int, pressed);
        DialogPresenter *const before = MessageBoxes::installed();
        // Swaps in the real Qt presenter, so a QMessageBox actually opens and runs its modal loop.
        installQtDialogPresenter();
        QString shownText;
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        // Presses the default button of the box once its modal loop runs.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // With no modal box up, nothing is pressed and shownText stays empty, so the
            // comparisons below fail.
            if (!box)
                return;
            shownText = box->text();
            shownIcon = box->icon();
            box->defaultButton()->click();
        });
        const DialogButton answer = MessageBoxes::warning(QStringLiteral("Kestrix 99"), QStringLiteral("Line 1\n\nLine 2"),
                                                          DialogButtons::fromInt(buttons), DialogButton(defaultButton));
        // The earlier presenter is restored before any comparison, because a failing QCOMPARE
        // returns at once and would leave the real presenter installed for later tests.
        MessageBoxes::install(before);
        QCOMPARE(shownText, QStringLiteral("Line 1\n\nLine 2"));
        QCOMPARE(shownIcon, QMessageBox::Warning);
        QCOMPARE(int(answer), pressed);
    }

    void launchPlan_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<bool>("wineInstalled");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        using Kind = LaunchPlan::Kind;
        // In these rows, only an https address counts as a web page. mailto and ftp addresses give
        // Nothing. REGEDIT.EXE runs through the wine program found in PATH, with parameters split
        // on spaces and double quotes keeping "my file.reg" whole. defrag.exe gives Nothing even
        // though a file of that name is in PATH, and so does a missing program.
        QTest::newRow("web address") << "https://example.org/kestrix" << "" << false << int(Kind::WebAddress) << "" << QStringList();
        QTest::newRow("mail address is no web page") << "mailto:someone@example.org" << "" << false << int(Kind::Nothing) << "" << QStringList();
        QTest::newRow("ftp address is no web page") << "ftp://example.org/file" << "" << false << int(Kind::Nothing) << "" << QStringList();
        QTest::newRow("regedit with wine") << "REGEDIT.EXE" << "/s \"my file.reg\"" << true << int(Kind::Program)
                                           << "bin/wine" << QStringList{"regedit", "/s", "my file.reg"};
        QTest::newRow("regedit without wine") << "regedit.exe" << "" << false << int(Kind::Nothing) << "" << QStringList();
        QTest::newRow("defrag never runs a namesake") << "defrag.exe" << "C:" << true << int(Kind::Nothing) << "" << QStringList();
        // The parameters are split on spaces with double quotes respected, and no shell runs them.
        // So "$(touch", "x);" and "rm" arrive as plain arguments.
        QTest::newRow("program in working folder, no shell") << "tool.sh" << "a \"b c\" $(touch x); rm" << false
                                                             << int(Kind::Program) << "work/tool.sh"
                                                             << QStringList{"a", "b c", "$(touch", "x);", "rm"};
        QTest::newRow("document") << "notes.txt" << "ignored" << false << int(Kind::Document) << "" << QStringList();
        QTest::newRow("missing program") << "nothing-here.exe" << "" << true << int(Kind::Nothing) << "" << QStringList();
    }
    void launchPlan()
    {
        QFETCH(QString, file);
        QFETCH(QString, parameters);
        QFETCH(bool, wineInstalled);
        QFETCH(int, kind);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);

        TestEnvironment &environment = TestEnvironment::current();
        // Each row gets its own base folder holding bin, which serves as PATH, and work, the
        // working folder handed to planLaunch.
        const QString base = environment.makeFolder(QStringLiteral("launch-%1").arg(QTest::currentDataTag()));
        const QString bin = environment.makeFolder(QStringLiteral("launch-%1/bin").arg(QTest::currentDataTag()));
        const QString work = environment.makeFolder(QStringLiteral("launch-%1/work").arg(QTest::currentDataTag()));
        const auto makeProgram = [](const QString &path) {
            QFile script(path);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\nexit 0\n");
            script.close();
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        };
        makeProgram(bin + "/defrag.exe");
        makeProgram(work + "/tool.sh");
        if (wineInstalled)
            makeProgram(bin + "/wine");
        // An empty document. The temporary QFile closes it at the end of the statement.
        QFile(work + "/notes.txt").open(QIODevice::WriteOnly);

        // During planLaunch, PATH holds only the bin folder, so lookups find only the scripts made
        // here. It is restored right after, so later tests keep the usual PATH.
        const QByteArray savedPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin));
        const LaunchPlan plan = planLaunch(file, parameters, work);
        qputenv("PATH", savedPath);

        QCOMPARE(int(plan.kind), kind);
        if (plan.kind == LaunchPlan::Kind::Program) {
            // Expected programs are relative to the row's base folder. For example, "bin/wine"
            // must equal base + "/bin/wine".
            QCOMPARE(plan.program, base + '/' + program);
            QCOMPARE(plan.arguments, arguments);
        }
        if (plan.kind == LaunchPlan::Kind::WebAddress)
            QCOMPARE(plan.url.toString(), file);
        if (plan.kind == LaunchPlan::Kind::Document)
            QCOMPARE(plan.url, QUrl::fromLocalFile(work + "/notes.txt"));
    }
};

KX_TEST_MAIN(TestPlatformDelete)
#include "test_platform_delete.moc"
