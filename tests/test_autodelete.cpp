// Runs the real kestrix99 binary with "-autodel", "-delete=" and "-ignore=" on a test
// drive, as the user running the tests and as an unprivileged user, and checks what is
// left on disk and how the run ended.

#include "ProgramRun.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <unistd.h>

using kx::test::ProgramResult;
using kx::test::RunAs;
using kx::test::TestEnvironment;

Q_DECLARE_METATYPE(RunAs)

namespace {

// An "-autodel" run whose deletion left files behind.
constexpr int FilesLeftExitCode = 2;

TestEnvironment &env() { return TestEnvironment::current(); }

QString homeTrash() { return env().dataHome() + QStringLiteral("/Trash"); }

// The stored delete method, written where the program reads its settings; with a ZIP
// folder (its backslashes doubled, as the registry file writes them), the ZIP backup.
void storeDeleteMethod(bool useRecycleBin, const QByteArray &zipDir = QByteArray())
{
    const QString folder = env().configHome() + QStringLiteral("/kestrix99");
    QDir().mkpath(folder);
    QFile hive(folder + QStringLiteral("/user.reg"));
    if (!hive.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the settings");
    hive.write("WINE REGISTRY Version 2\n\n[Software\\\\Norvale\\\\Kestrix 99] 1797158593\n");
    hive.write(useRecycleBin ? "\"UseRecycleBin\"=\"1\"\n" : "\"UseRecycleBin\"=\"0\"\n");
    hive.write(zipDir.isEmpty() ? QByteArray("\"DelToZip\"=\"0\"\n")
                                : "\"DelToZip\"=\"1\"\n\"ZipDir\"=\"" + zipDir + "\"\n");
}

// Makes the files (relative to C:'s root) afresh, each holding its own name.
void makeDriveFiles(const QStringList &names)
{
    const QString c = env().drivePath('C');
    for (const QString &name : names) {
        QDir().mkpath(QFileInfo(c + u'/' + name).path());
        QFile file(c + u'/' + name);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write a test file");
        file.write(name.toUtf8());
    }
}

bool driveFileExists(const QString &name)
{
    return QFileInfo(env().drivePath('C') + u'/' + name).isFile();
}

// Runs the program as `who`, the test environment handed to that user first.
ProgramResult runAs(RunAs who, const QStringList &arguments)
{
    if (who == RunAs::Unprivileged)
        kx::test::handEnvironmentToUnprivilegedUser();
    return kx::test::runProgram(arguments, who);
}

} // namespace

class TestAutoDelete : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(kx::test::programBinary()).isExecutable(), qPrintable(kx::test::programBinary()));
    }

    void init()
    {
        QFile::remove(homeTrash());
        QDir(homeTrash()).removeRecursively();
    }

    void autoDeleteLeavesOnlyWhatIsKept_data()
    {
        QTest::addColumn<bool>("useRecycleBin");
        QTest::addColumn<RunAs>("who");
        for (const bool useRecycleBin : {false, true}) {
            const QString method = useRecycleBin ? QStringLiteral("recycle bin") : QStringLiteral("plain delete");
            for (const RunAs who : {RunAs::CurrentUser, RunAs::Unprivileged}) {
                const QString user = who == RunAs::CurrentUser ? QStringLiteral("current user")
                                                               : QStringLiteral("unprivileged");
                QTest::newRow(qPrintable(method + QStringLiteral(", ") + user)) << useRecycleBin << who;
            }
        }
    }
    void autoDeleteLeavesOnlyWhatIsKept()
    {
        QFETCH(bool, useRecycleBin);
        QFETCH(RunAs, who);
        const QString c = env().drivePath('C');
        QDir(c + QStringLiteral("/Junk")).removeRecursively();
        QDir(c + QStringLiteral("/Other")).removeRecursively();
        makeDriveFiles({QStringLiteral("Junk/a.tmp"), QStringLiteral("Junk/Deep/b.bak"),
                        QStringLiteral("Junk/keep.txt"), QStringLiteral("Junk/ignored.tmp"),
                        QStringLiteral("Other/x.dat"), QStringLiteral("Other/y.doc"),
                        QStringLiteral("Other/Inner/z.txt")});
        // Folders whose names match a mask ("*.tmp") or a "-delete=" file pattern "*.*".
        QDir().mkpath(c + QStringLiteral("/Junk/folder.tmp"));
        QDir().mkpath(c + QStringLiteral("/Other/Folder.tmp"));
        storeDeleteMethod(useRecycleBin);

        const ProgramResult result = runAs(who, {QStringLiteral("\\Junk"), QStringLiteral("-autodel"),
                                                 QStringLiteral("-IGNORE=C:\\Junk\\ignored.tmp"),
                                                 QStringLiteral("-delete=C:\\Other\\*.*")});
        QVERIFY2(result.finished, result.output.constData());
        QCOMPARE(result.exitCode, 0);

        for (const char *gone : {"Junk/a.tmp", "Junk/Deep/b.bak", "Other/x.dat", "Other/y.doc"})
            QVERIFY2(!QFileInfo::exists(c + u'/' + QLatin1String(gone)), gone);
        for (const char *kept : {"Junk/keep.txt", "Junk/ignored.tmp", "Other/Inner/z.txt"})
            QVERIFY2(driveFileExists(QLatin1String(kept)), kept);
        for (const char *folder : {"Junk/folder.tmp", "Other/Folder.tmp", "Other/Inner", "Junk/Deep"})
            QVERIFY2(QFileInfo(c + u'/' + QLatin1String(folder)).isDir(), folder);

        const QDir trashFiles(homeTrash() + QStringLiteral("/files"));
        const QStringList trashed = trashFiles.entryList(QDir::Files | QDir::Hidden, QDir::Name);
        if (useRecycleBin)
            QCOMPARE(trashed, (QStringList{QStringLiteral("a.tmp"), QStringLiteral("b.bak"),
                                           QStringLiteral("x.dat"), QStringLiteral("y.doc")}));
        else
            QVERIFY(trashed.isEmpty());
    }

    // A trash that cannot take the files: they stay, the run says which on standard
    // error (nobody is there to click a message box) and ends with a failure code.
    void unusableTrashFailsTheRun_data()
    {
        QTest::addColumn<bool>("foreignTrash");
        QTest::addColumn<RunAs>("who");
        QTest::newRow("trash is a file, as the current user") << false << RunAs::CurrentUser;
        QTest::newRow("trash is a file, unprivileged") << false << RunAs::Unprivileged;
        QTest::newRow("trash of another user, unprivileged") << true << RunAs::Unprivileged;
    }
    void unusableTrashFailsTheRun()
    {
        QFETCH(bool, foreignTrash);
        QFETCH(RunAs, who);
        if (foreignTrash && ::geteuid() != 0)
            QSKIP("only root can make a trash folder that belongs to somebody else");
        QDir(env().drivePath('C') + QStringLiteral("/Stays")).removeRecursively();
        makeDriveFiles({QStringLiteral("Stays/a.tmp"), QStringLiteral("Stays/b.tmp")});
        storeDeleteMethod(true);
        if (!foreignTrash) {
            QFile trashFile(homeTrash());
            QVERIFY(trashFile.open(QIODevice::WriteOnly));
        }
        if (who == RunAs::Unprivileged)
            kx::test::handEnvironmentToUnprivilegedUser();
        // Made after the hand-over, so it stays root's own.
        if (foreignTrash) {
            QVERIFY(QDir().mkpath(homeTrash()));
            QVERIFY(QFile::setPermissions(homeTrash(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }

        const ProgramResult result =
            kx::test::runProgram({QStringLiteral("\\Stays"), QStringLiteral("-autodel")}, who);
        QVERIFY2(result.finished, result.output.constData());
        QCOMPARE(result.exitCode, FilesLeftExitCode);
        QVERIFY2(result.output.contains("could not be moved to the Recycle Bin"), result.output.constData());
        QVERIFY(result.output.contains("C:\\Stays\\a.tmp") && result.output.contains("C:\\Stays\\b.tmp"));
        QVERIFY(driveFileExists(QStringLiteral("Stays/a.tmp")) && driveFileExists(QStringLiteral("Stays/b.tmp")));
    }

    // With the ZIP backup nobody is asked for the archive's name: it takes the proposed
    // name in the ZIP folder, made when missing, and the files go once it holds them. A
    // ZIP folder that cannot be made fails the run, and nothing is deleted.
    void zipBackupAsksNothing_data()
    {
        QTest::addColumn<bool>("folderCanBeMade");
        QTest::addColumn<RunAs>("who");
        QTest::newRow("folder made, current user") << true << RunAs::CurrentUser;
        QTest::newRow("folder made, unprivileged") << true << RunAs::Unprivileged;
        QTest::newRow("a file where the folder goes, unprivileged") << false << RunAs::Unprivileged;
    }
    void zipBackupAsksNothing()
    {
        QFETCH(bool, folderCanBeMade);
        QFETCH(RunAs, who);
        const QString c = env().drivePath('C');
        QDir(c + QStringLiteral("/Zipped")).removeRecursively();
        QDir(c + QStringLiteral("/Backups")).removeRecursively();
        QFile::remove(c + QStringLiteral("/Backups"));
        makeDriveFiles({QStringLiteral("Zipped/a.tmp"), QStringLiteral("Zipped/b.tmp")});
        if (!folderCanBeMade)
            makeDriveFiles({QStringLiteral("Backups")});
        storeDeleteMethod(false, "C:\\\\Backups\\\\Zips\\\\");

        const ProgramResult result = runAs(who, {QStringLiteral("\\Zipped"), QStringLiteral("-autodel")});
        QVERIFY2(result.finished, result.output.constData());
        QCOMPARE(result.exitCode, folderCanBeMade ? 0 : FilesLeftExitCode);
        for (const char *file : {"Zipped/a.tmp", "Zipped/b.tmp"})
            QCOMPARE(driveFileExists(QLatin1String(file)), !folderCanBeMade);
        if (!folderCanBeMade) {
            QVERIFY2(result.output.contains("ZIP backup folder"), result.output.constData());
            return;
        }
        const QDir zips(c + QStringLiteral("/Backups/Zips"));
        const QStringList archives = zips.entryList({QStringLiteral("*.zip")}, QDir::Files);
        QCOMPARE(archives.size(), 1);
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zips.filePath(archives.constFirst())});
        QVERIFY(unzip.waitForFinished());
        QStringList entries = QString::fromUtf8(unzip.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        entries.sort();
        QCOMPARE(entries, (QStringList{QStringLiteral("Zipped/a.tmp"), QStringLiteral("Zipped/b.tmp")}));
    }

    // Qt's own options are not taken out of the program's arguments: the first
    // argument is the folder mask as typed.
    void qtOptionIsTheFolderMask_data()
    {
        QTest::addColumn<QString>("qtOption");
        QTest::newRow("-reverse") << QStringLiteral("-reverse");
        QTest::newRow("-style=fusion") << QStringLiteral("-style=fusion");
    }
    void qtOptionIsTheFolderMask()
    {
        QFETCH(QString, qtOption);
        const QString c = env().drivePath('C');
        QDir(c + u'/' + qtOption).removeRecursively();
        QDir(c + QStringLiteral("/Second")).removeRecursively();
        makeDriveFiles({qtOption + QStringLiteral("/a.tmp"), QStringLiteral("Second/b.tmp")});
        storeDeleteMethod(false);

        const ProgramResult result =
            runAs(RunAs::Unprivileged, {qtOption, QStringLiteral("\\Second"), QStringLiteral("-autodel")});
        QVERIFY2(result.finished, result.output.constData());
        QCOMPARE(result.exitCode, 0);
        QVERIFY(!driveFileExists(qtOption + QStringLiteral("/a.tmp")));
        QVERIFY(driveFileExists(QStringLiteral("Second/b.tmp")));
    }
};

KX_TEST_MAIN(TestAutoDelete)
#include "test_autodelete.moc"
