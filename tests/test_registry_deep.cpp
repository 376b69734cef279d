// The deep registry scan: which paths a command line, an icon reference or a path
// with blanks names, and which of them make a value listed; the keys never listed.

#include "BrokenReferenceTest.h"
#include "DeepReferenceTest.h"
#include "EnvironmentStrings.h"
#include "Registry.h"
#include "RegistryFixture.h"
#include "RegistryPathProbe.h"
#include "ScriptedAnswerer.h"
#include "UiTextTable.h"

#include <QDir>
#include <QTest>

using namespace kx::registry;
using kx::platform::Registry;
namespace RegType = kx::platform::RegType;
using kx::test::TestEnvironment;
using namespace kx::test;

// Checks the deep scan against one set of hives built in initTestCase, first each text alone
// through both tests, then a whole scan run with the deep scan off and then on.
class TestRegistryDeep : public QObject
{
    Q_OBJECT

    QString m_hives; // holds the user's Environment

private slots:
    void initTestCase()
    {
        TestEnvironment &environment = TestEnvironment::current();
        // Kept\kept.exe and Kept\res.dll are the targets that keep the "present" rows from being
        // listed, and no Gone folder is ever made, so every Gone path is missing.
        environment.makeFile("drive_c/Program Files/Kept/kept.exe", "MZ");
        environment.makeFile("drive_c/Program Files/Kept/res.dll", "MZ");
        // rundll32.exe exists, so in the rundll32 rows only the library after it can be the
        // missing path.
        environment.makeFile("drive_c/windows/system32/rundll32.exe", "MZ");
        // A file with no extension: "C:\Tools\run -x" is not listed because its shorter reading
        // C:\Tools\run is an existing file.
        environment.makeFile("drive_c/Tools/run", "#!");
        // H: holds the home trash.
        QDir().mkpath(environment.dataHome() + "/Trash/files");
        // H: maps to the data home, so H:\Trash\files is the home trash made above and H:\NotTrash
        // lies beside it.
        environment.addDrive('H', QStringLiteral("hd"), environment.dataHome());
        // MYAPP holds %ProgramFiles%\Gone, so "%MYAPP%\app.exe" expands in two steps to C:\Program
        // Files\Gone\app.exe.
        m_hives = makeHives({
            text(RegistryRoot::CurrentUser, "Environment", "MYAPP", "%ProgramFiles%\\Gone", RegType::ExpandString),
        });
        // The header of the Missing column is checked against this text in
        // deepScanListsMissingPaths.
        kx::settings::UiTextTable::global().setText(kx::settings::UiTextKey::lng_reg_missing, QStringLiteral("Missing"));
    }

    // Each text as the plain scan and the deep scan judge it; missing is the path the
    // deep scan names (empty: not listed).
    void texts_data()
    {
        QTest::addColumn<QString>("text");
        // expandable says whether the value has an expandable type; only then are %...% variables
        // replaced, as the two rows with %ProgramFiles%\Gone\app.exe and opposite flags show.
        QTest::addColumn<bool>("expandable");
        // plain is what IsBrokenReference alone says; only the bare missing path and the path
        // beside the trash are broken to it, and every text with blanks, quotes or extras passes.
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QString>("missing");
        const QString gone = QStringLiteral("C:\\Program Files\\Gone\\app.exe");
        QTest::newRow("bare missing path") << "C:\\NOSUCHDIR" << false << true << "C:\\NOSUCHDIR";
        // The quotes mark where the program ends, so the missing path is the quoted program and
        // the "%1" argument is ignored.
        QTest::newRow("quoted program") << "\"C:\\Program Files\\Gone\\app.exe\" \"%1\"" << false << false << gone;
        QTest::newRow("quoted program present") << "\"C:\\Program Files\\Kept\\kept.exe\" \"%1\"" << false << false << "";
        // A missing folder keeps its trailing backslash in the missing path.
        QTest::newRow("folder with blanks") << "C:\\Program Files\\Gone\\" << false << false << "C:\\Program Files\\Gone\\";
        QTest::newRow("folder with blanks present") << "C:\\Program Files\\Kept\\" << false << false << "";
        // Without quotes the arguments /S -x are dropped and the missing path is the program
        // alone.
        QTest::newRow("unquoted with arguments") << "C:\\Program Files\\Gone\\app.exe /S -x" << false << false << gone;
        QTest::newRow("unquoted with arguments present") << "C:\\Program Files\\Kept\\kept.exe /S" << false << false << "";
        // The ,0 icon index is cut off, as are the leading @ and the ,-101 resource number in the
        // resource rows below.
        QTest::newRow("icon") << "C:\\Program Files\\Gone\\app.exe,0" << false << false << gone;
        QTest::newRow("icon present") << "C:\\Program Files\\Kept\\kept.exe,0" << false << false << "";
        QTest::newRow("resource") << "@C:\\Program Files\\Gone\\res.dll,-101" << false << false
                                  << "C:\\Program Files\\Gone\\res.dll";
        QTest::newRow("resource present") << "@C:\\Program Files\\Kept\\res.dll,-101" << false << false << "";
        // For rundll32 the checked path is the library before ,Entry, whether quoted or not.
        QTest::newRow("rundll32") << "rundll32.exe C:\\Gone\\y.dll,Entry" << false << false << "C:\\Gone\\y.dll";
        QTest::newRow("rundll32, quoted library") << "C:\\windows\\system32\\rundll32.exe \"C:\\Program Files\\Gone\\x.dll\",Entry"
                                                  << false << false << "C:\\Program Files\\Gone\\x.dll";
        QTest::newRow("rundll32, library present") << "rundll32.exe C:\\Program Files\\Kept\\res.dll,Entry" << false
                                                   << false << "";
        QTest::newRow("expanded variable") << "%ProgramFiles%\\Gone\\app.exe" << true << false << gone;
        // Variable names match whatever their case.
        QTest::newRow("expanded variable present") << "%programfiles%\\Kept\\kept.exe" << true << false << "";
        QTest::newRow("variable of the user's environment") << "\"%MYAPP%\\app.exe\" /x" << true << false << gone;
        QTest::newRow("plain string is not expanded") << "%ProgramFiles%\\Gone\\app.exe" << false << false << "";
        // An unknown variable leaves nothing to check, so nothing is listed.
        QTest::newRow("unknown variable") << "%NOSUCHVAR%\\Gone\\app.exe" << true << false << "";
        // Addresses are never taken for paths, even with a missing path after them.
        QTest::newRow("web address") << "http://example.org/ C:\\Gone\\app.exe" << false << false << "";
        QTest::newRow("file address") << "file:C:\\Gone\\app.exe" << false << false << "";
        // Paths inside switches or in arguments after the program are not judged; only the program
        // itself can make these rows listed.
        QTest::newRow("switch with a path") << "C:\\Program Files\\Kept\\kept.exe /log:C:\\Gone\\x.log" << false
                                            << false << "";
        QTest::newRow("switch with a quoted path") << "kept.exe /dir:\"C:\\Gone\\app.exe\"" << false << false << "";
        QTest::newRow("switch with =") << "kept.exe -out=C:\\Gone" << false << false << "";
        QTest::newRow("argument naming a folder") << "kept.exe /log C:\\Gone" << false << false << "";
        QTest::newRow("argument naming a data file")
            << "\"C:\\Program Files\\Kept\\kept.exe\" \"C:\\Gone\\notes.txt\"" << false << false << "";
        QTest::newRow("a shorter reading names a file") << "C:\\Tools\\run -x" << false << false << "";
        // Lists split by ; and wildcards are left alone.
        QTest::newRow("list") << "C:\\Gone;C:\\Program Files\\Gone\\" << false << false << "";
        QTest::newRow("wildcard") << "C:\\Program Files\\Gone\\*.exe" << false << false << "";
        // Paths inside the trash are not listed, file or folder, while one beside it is listed by
        // both scans.
        QTest::newRow("inside the trash") << "H:\\Trash\\files\\gone.exe" << false << false << "";
        QTest::newRow("inside the trash, folder gone") << "H:\\Trash\\files\\Gone App\\" << false << false << "";
        QTest::newRow("beside the trash") << "H:\\NotTrash\\gone.exe" << false << true << "H:\\NotTrash\\gone.exe";
    }

    // Runs one row through the plain test, then through the deep test, which wraps the plain one
    // together with the environment strings read from the hives for the user "me".
    void texts()
    {
        QFETCH(QString, text);
        QFETCH(bool, expandable);
        QFETCH(bool, plain);
        QFETCH(QString, missing);
        BrokenReferenceTest test(kx::platform::RegistryPathProbe::fromEnvironment());
        QCOMPARE(test.IsBrokenReference(text), plain);
        Registry registry(RegistryLocation{m_hives, false}, false);
        DeepReferenceTest deep(test, EnvironmentStrings::fromRegistry(registry, QStringLiteral("me")));
        // value_or turns "not listed" into an empty string, the form the data rows use.
        QCOMPARE(deep.missingPath(text, expandable, false).value_or(QString()), missing);
    }

    // The deep scan lists what the plain one passes over, with the path that is
    // missing; neither lists Wine's keys nor the program's own.
    void deepScanListsMissingPaths()
    {
        const QString command = QStringLiteral("\"C:\\Program Files\\Gone\\app.exe\" \"%1\"");
        // An open command, a plain missing folder, two values under Wine's keys, one under the
        // program's own Registry key and an expandable uninstall icon.
        const QString folder = makeHives({
            text(RegistryRoot::CurrentUser, "Software\\Classes\\App\\shell\\open\\command", "", command),
            text(RegistryRoot::CurrentUser, "Software\\App", "Dir", "C:\\GONE"),
            text(RegistryRoot::CurrentUser, "Software\\Wine\\Fonts", "Font", "C:\\GONE\\x.ttf"),
            text(RegistryRoot::CurrentUser, "Software\\Norvale\\Kestrix 99\\Registry", "BackupDir", "C:\\GONE\\"),
            text(RegistryRoot::LocalMachine, "Software\\Wine\\Drives", "Path", "C:\\GONE2"),
            text(RegistryRoot::LocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\App",
                 "DisplayIcon", "%ProgramFiles%\\Gone\\app.exe,0", RegType::ExpandString),
        });
        // The same hives are scanned with the deep scan off, then on; a new Cleaner each pass
        // keeps the two runs apart.
        for (const bool deep : {false, true}) {
            Cleaner fixture(folder);
            fixture.options.DeepScan = deep;
            kx::platform::ScriptedAnswerer answerer;
            fixture.cleaner.start();
            const RegListModel &list = fixture.cleaner.list();
            QStringList rows;
            // Each row becomes "key | data | missing path" so the whole list compares in one step.
            for (int row = 0; row < list.count(); ++row)
                rows += list.entry(row).keyText + " | " + list.entry(row).data + " | " + list.entry(row).missingPath;
            // With the deep scan off only C:\GONE is listed, with an empty missing path; the
            // command and the icon are passed over.
            QStringList expected = {"HKEY_CURRENT_USER\\Software\\App | C:\\GONE | "};
            if (deep) {
                // With it on, the command and the icon join, each naming the program they point
                // at; the Wine and program keys stay out in both passes.
                expected = QStringList{
                    "HKEY_CURRENT_USER\\Software\\App | C:\\GONE | C:\\GONE",
                    "HKEY_CURRENT_USER\\Software\\Classes\\App\\shell\\open\\command | " + command
                        + " | C:\\Program Files\\Gone\\app.exe",
                    "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\App | "
                    "%ProgramFiles%\\Gone\\app.exe,0 | C:\\Program Files\\Gone\\app.exe",
                };
            }
            QCOMPARE(rows, expected);
            // The deep scan adds a fifth column for the missing path.
            QCOMPARE(list.columnCount(), deep ? 5 : 4);
            if (deep) {
                QCOMPARE(list.headerData(RegListModel::MissingColumn, Qt::Horizontal).toString(),
                         QStringLiteral("Missing"));
                // Row 1 is the open command, whose missing path shows in that column.
                QCOMPARE(list.data(list.index(1, RegListModel::MissingColumn)).toString(),
                         QStringLiteral("C:\\Program Files\\Gone\\app.exe"));
            }
        }
    }
};

KX_TEST_MAIN(TestRegistryDeep)
#include "test_registry_deep.moc"
