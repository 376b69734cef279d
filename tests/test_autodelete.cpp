// Runs the real kestrix99 binary with "-autodel", "-delete=" and "-ignore=" on a test
// drive and checks what is left on disk.

#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using kx::test::TestEnvironment;

namespace {

TestEnvironment &env() { return TestEnvironment::current(); }

QString binary()
{
    return qEnvironmentVariable("KX_BINARY_DIR") + QStringLiteral("/kestrix99");
}

// The stored delete method, written where the program reads its settings.
void storeDeleteMethod(bool useRecycleBin)
{
    const QString folder = env().configHome() + QStringLiteral("/kestrix99");
    QDir().mkpath(folder);
    QFile hive(folder + QStringLiteral("/user.reg"));
    if (!hive.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the settings");
    hive.write("WINE REGISTRY Version 2\n\n[Software\\\\Norvale\\\\Kestrix 99] 1797158593\n");
    hive.write(useRecycleBin ? "\"UseRecycleBin\"=\"1\"\n" : "\"UseRecycleBin\"=\"0\"\n");
    hive.write("\"DelToZip\"=\"0\"\n");
}

} // namespace

class TestAutoDelete : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(QFileInfo(binary()).isExecutable(), qPrintable(binary())); }

    void autoDeleteLeavesOnlyWhatIsKept_data()
    {
        QTest::addColumn<bool>("useRecycleBin");
        QTest::newRow("plain delete") << false;
        QTest::newRow("recycle bin") << true;
    }
    void autoDeleteLeavesOnlyWhatIsKept()
    {
        QFETCH(bool, useRecycleBin);
        const QString c = env().drivePath('C');
        QDir(c + QStringLiteral("/Junk")).removeRecursively();
        QDir(c + QStringLiteral("/Other")).removeRecursively();
        QDir(env().dataHome() + QStringLiteral("/Trash")).removeRecursively();
        for (const char *name : {"Junk/a.tmp", "Junk/Deep/b.bak", "Junk/keep.txt", "Junk/ignored.tmp",
                                 "Other/x.dat", "Other/y.doc", "Other/Inner/z.txt"}) {
            QDir().mkpath(QFileInfo(c + u'/' + QLatin1String(name)).path());
            QFile file(c + u'/' + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(name);
        }
        // Folders whose names match a mask ("*.tmp") or a "-delete=" file pattern "*.*".
        QDir().mkpath(c + QStringLiteral("/Junk/folder.tmp"));
        QDir().mkpath(c + QStringLiteral("/Other/Folder.tmp"));
        storeDeleteMethod(useRecycleBin);

        QProcess program;
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(binary(), {QStringLiteral("\\Junk"), QStringLiteral("-autodel"),
                                 QStringLiteral("-IGNORE=C:\\Junk\\ignored.tmp"),
                                 QStringLiteral("-delete=C:\\Other\\*.*")});
        QVERIFY(program.waitForFinished(120000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        for (const char *gone : {"Junk/a.tmp", "Junk/Deep/b.bak", "Other/x.dat", "Other/y.doc"})
            QVERIFY2(!QFileInfo::exists(c + u'/' + QLatin1String(gone)), gone);
        for (const char *kept : {"Junk/keep.txt", "Junk/ignored.tmp", "Other/Inner/z.txt"})
            QVERIFY2(QFileInfo(c + u'/' + QLatin1String(kept)).isFile(), kept);
        for (const char *folder : {"Junk/folder.tmp", "Other/Folder.tmp", "Other/Inner", "Junk/Deep"})
            QVERIFY2(QFileInfo(c + u'/' + QLatin1String(folder)).isDir(), folder);

        const QDir trashFiles(env().dataHome() + QStringLiteral("/Trash/files"));
        const QStringList trashed = trashFiles.entryList(QDir::Files | QDir::Hidden, QDir::Name);
        if (useRecycleBin)
            QCOMPARE(trashed, (QStringList{QStringLiteral("a.tmp"), QStringLiteral("b.bak"),
                                           QStringLiteral("x.dat"), QStringLiteral("y.doc")}));
        else
            QVERIFY(trashed.isEmpty());
    }
};

KX_TEST_MAIN(TestAutoDelete)
#include "test_autodelete.moc"
