// Starts the real kestrix99 binary on stored settings that it cannot fully use and
// checks what is left on disk, as the current user and as an unprivileged one; and with
// command lines that ask for help, carry Qt's own options or find no display.

#include "ProgramRun.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <utility>

using kx::test::ProgramResult;
using kx::test::RunAs;
using kx::test::TestEnvironment;

Q_DECLARE_METATYPE(kx::test::RunAs)

namespace {

TestEnvironment &env() { return TestEnvironment::current(); }

// A start that hangs fails the test after this long instead of blocking it.
constexpr int HangTimeoutMs = 60000;

const QByteArray HiveHeader = "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000\n\n"
                              "#arch=win64\n\n";
const QByteArray MainSection = "[Software\\\\Norvale\\\\Kestrix 99] 1797158593\n#time=1dc0a7b3f2e1c00\n";

QString settingsFolder() { return env().configHome() + QStringLiteral("/kestrix99"); }
QString userReg() { return settingsFolder() + QStringLiteral("/user.reg"); }

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// user.reg with these lines in the main key, in place of whatever was there.
void storeMainValues(const QByteArray &lines)
{
    QDir().mkpath(settingsFolder());
    QFile::remove(userReg());
    QFile file(userReg());
    if (!file.open(QIODevice::WriteOnly) || file.write(HiveHeader + MainSection + lines) < 0)
        qFatal("cannot write the settings");
}

QString makeFifo(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    if (::mkfifo(QFile::encodeName(path).constData(), 0644) != 0)
        qFatal("cannot make a FIFO");
    return path;
}

bool isFifo(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// The folder C:\Start with the given files, and nothing else in it.
QString freshStartFolder(const QStringList &files = {})
{
    const QString folder = env().drivePath('C') + QStringLiteral("/Start");
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (const QString &name : files)
        env().makeFile(QDir(env().root()).relativeFilePath(folder + u'/' + name), name.toUtf8());
    return folder;
}

// Runs a junk scan of C:\Start with automatic deletion: the program ends by itself.
ProgramResult runAutoDelete(RunAs who)
{
    if (who == RunAs::Unprivileged)
        kx::test::handEnvironmentToUnprivilegedUser();
    return kx::test::runProgram({QStringLiteral("\\Start"), QStringLiteral("-autodel")}, who, HangTimeoutMs);
}

// The variables that name a window system, taken away while it lives.
class NoDisplay
{
public:
    NoDisplay()
    {
        for (const char *name : Names) {
            m_saved.append(qgetenv(name));
            qunsetenv(name);
        }
    }
    ~NoDisplay()
    {
        for (int i = 0; i < int(std::size(Names)); ++i) {
            if (!m_saved.at(i).isNull())
                qputenv(Names[i], m_saved.at(i));
        }
    }

private:
    static constexpr const char *Names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    QByteArrayList m_saved;
};

void addUserColumnRows(const char *name, const std::function<void(QTestData &)> &addValues)
{
    for (const auto &[who, label] : {std::pair{RunAs::CurrentUser, "current user"},
                                     std::pair{RunAs::Unprivileged, "unprivileged"}}) {
        QTestData &row = QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(name), QLatin1String(label))));
        row << who;
        addValues(row);
    }
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(QFileInfo(kx::test::programBinary()).isExecutable(), qPrintable(kx::test::programBinary())); }

    // A mask list of the wrong registry type ends the start through the error handler:
    // the settings file stays as it was, byte for byte.
    void failedStartWritesNoSettings_data()
    {
        QTest::addColumn<RunAs>("who");
        QTest::addColumn<QByteArray>("mainValues");
        const QByteArray others = "\"DelToZip\"=\"0\"\n\"DirectoryMask\"=\"\\\\Temp\"\n"
                                  "\"ExtraFilesToFind\"=\"*.fts,*.gid\"\n";
        addUserColumnRows("FilesToFind as a number", [&](QTestData &row) {
            row << others + "\"FilesToFind\"=dword:00000001\n\"UseRecycleBin\"=\"1\"\n";
        });
        addUserColumnRows("user filter masks as binary", [&](QTestData &row) {
            row << others + "\"Filter3_FilesToFind\"=hex:2a,2e,62\n\"FilesToFind\"=\"*.tmp\"\n";
        });
    }

    void failedStartWritesNoSettings()
    {
        QFETCH(RunAs, who);
        QFETCH(QByteArray, mainValues);
        storeMainValues(mainValues);
        const QByteArray before = readFile(userReg());
        const QString folder = freshStartFolder({QStringLiteral("a.tmp")});

        const ProgramResult result = runAutoDelete(who);
        QVERIFY2(result.finished, result.output.constData());
        QVERIFY2(result.exitCode != 0, result.output.constData());
        QCOMPARE(readFile(userReg()), before);
        QCOMPARE(QDir(settingsFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("user.reg")});
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/a.tmp")));
    }

    // A FIFO in the place of the settings or of the language file is refused without
    // waiting for a writer: settings as if missing, the bundled English texts.
    void fifoDoesNotBlockTheStart_data()
    {
        QTest::addColumn<RunAs>("who");
        QTest::addColumn<bool>("settingsAreFifo");
        addUserColumnRows("user.reg", [](QTestData &row) { row << true; });
        addUserColumnRows("language file", [](QTestData &row) { row << false; });
    }

    void fifoDoesNotBlockTheStart()
    {
        QFETCH(RunAs, who);
        QFETCH(bool, settingsAreFifo);
        if (settingsAreFifo) {
            makeFifo(userReg());
        } else {
            const QString language = makeFifo(env().root() + QStringLiteral("/languages/Mine.nkl"));
            storeMainValues("\"DefLanguage\"=\"" + QFile::encodeName(language) + "\"\n");
        }
        freshStartFolder();

        const ProgramResult result = runAutoDelete(who);
        QVERIFY2(result.finished, "the start waited for a writer of the FIFO");
        QVERIFY2(result.exitCode == 0, result.output.constData());
        if (settingsAreFifo)
            QVERIFY(isFifo(userReg()));
        else
            QVERIFY(readFile(userReg()).contains("\"FilesToFind\"="));
    }

    // A damaged line before the delete method leaves the Recycle Bin in force: the
    // automatic deletion moves the file to the trash instead of deleting it.
    void damagedLineKeepsTheRecycleBin_data()
    {
        QTest::addColumn<RunAs>("who");
        addUserColumnRows("damaged folder mask", [](QTestData &) {});
    }

    void damagedLineKeepsTheRecycleBin()
    {
        QFETCH(RunAs, who);
        storeMainValues("\"DirectoryMask\"=\"\\\\Temp\n\"UseRecycleBin\"=\"1\"\n\"DelToZip\"=\"0\"\n");
        const QString trash = env().dataHome() + QStringLiteral("/Trash");
        QDir(trash).removeRecursively();
        const QString folder = freshStartFolder({QStringLiteral("b.tmp")});

        const ProgramResult result = runAutoDelete(who);
        QVERIFY2(result.finished && result.exitCode == 0, result.output.constData());
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/b.tmp")));
        QCOMPARE(readFile(trash + QStringLiteral("/files/b.tmp")), QByteArray("b.tmp"));
        QVERIFY(readFile(userReg()).contains("\"UseRecycleBin\"=\"1\"\n"));
    }

    // Asked for its usage or its version, or started without a window system, the
    // program answers on the terminal and ends before any window, display or settings
    // file: a started window would search a folder named "--help" and never end.
    void answersOnTheTerminal_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("withDisplay");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArrayList>("output");
        const QByteArrayList usage{"Usage: kestrix99", "folder-mask", "-autodel", "-delete=", "-ignore="};
        QTest::newRow("--help") << QStringList{"--help"} << true << 0 << usage;
        QTest::newRow("-h, no display") << QStringList{"-h"} << false << 0 << usage;
        QTest::newRow("--version") << QStringList{"--version", "-autodel"} << true << 0
                                   << QByteArrayList{"Kestrix 99 4.3.0.658\n"};
        QTest::newRow("no display") << QStringList{"\\Start", "-autodel"} << false << 1
                                    << QByteArrayList{"no display: set DISPLAY or use QT_QPA_PLATFORM=offscreen\n"};
    }

    void answersOnTheTerminal()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, withDisplay);
        QFETCH(int, exitCode);
        QFETCH(QByteArrayList, output);
        QDir(settingsFolder()).removeRecursively();
        const QString folder = freshStartFolder({QStringLiteral("a.tmp")});
        ProgramResult result;
        if (withDisplay) {
            result = kx::test::runProgram(arguments, RunAs::CurrentUser, HangTimeoutMs);
        } else {
            NoDisplay noDisplay;
            result = kx::test::runProgram(arguments, RunAs::CurrentUser, HangTimeoutMs);
        }
        QVERIFY2(result.finished, "the program started instead of answering");
        QCOMPARE(result.exitCode, exitCode);
        if (output.size() == 1)
            QCOMPARE(result.output, output.first());
        for (const QByteArray &text : output)
            QVERIFY2(result.output.contains(text), result.output.constData());
        QVERIFY(!QFileInfo::exists(settingsFolder()));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/a.tmp")));
    }

    // Qt's own options never reach Qt: the first argument stays the folder mask and an
    // option after one of Qt's still counts.
    void qtOptionsStayThePrograms_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("folder");
        QTest::newRow("-platform as the folder mask") << QStringList{"-platform", "-autodel"} << "-platform";
        QTest::newRow("-style before -autodel") << QStringList{"\\Start", "-style", "-autodel"} << "Start";
    }

    void qtOptionsStayThePrograms()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, folder);
        const QString junk = env().drivePath('C') + u'/' + folder;
        QDir(junk).removeRecursively();
        env().makeFile(QDir(env().root()).relativeFilePath(junk + QStringLiteral("/a.tmp")), "a");
        env().makeFile(QDir(env().root()).relativeFilePath(junk + QStringLiteral("/keep.txt")), "keep");

        const ProgramResult result = kx::test::runProgram(arguments, RunAs::CurrentUser, HangTimeoutMs);
        QVERIFY2(result.finished && result.exitCode == 0, result.output.constData());
        QVERIFY(!QFileInfo::exists(junk + QStringLiteral("/a.tmp")));
        QVERIFY(QFileInfo::exists(junk + QStringLiteral("/keep.txt")));
    }
};

KX_TEST_MAIN(TestStartup)
#include "test_startup.moc"
