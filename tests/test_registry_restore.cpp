// Restoring registry values from backup files: the reader of both formats, the
// restore with its questions and refusals, and a Clean undone by a Restore.

#include "BackupFileList.h"
#include "CleanLog.h"
#include "MessageBoxes.h"
#include "RegBackupReader.h"
#include "Registry.h"
#include "RegistryFixture.h"
#include "RegistryRestore.h"
#include "ScriptedAnswerer.h"
#include "RegistryTextsFromTable.h"
#include "TfrmRestore.h"
#include "UiTextTable.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

#include <numeric>

using namespace kx::registry;
using kx::platform::Registry;
namespace RegType = kx::platform::RegType;
using kx::settings::UiTextKey;
using kx::test::TestEnvironment;
using namespace kx::test;

namespace {

// Makes a version 5 export: the FF FE mark, then the text's UTF-16 code units as they lie in
// memory.
QByteArray unicodeFile(const QString &text)
{
    return QByteArray("\xff\xfe", 2) + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// "KEY|NAME|TYPE|HEX DATA" of each value.
QStringList described(const QList<BackupValue> &values)
{
    // TYPE is the numeric registry type, so 1 is a string and 4 a DWORD, and DATA is the value's
    // raw bytes in hex.
    QStringList lines;
    for (const BackupValue &value : values)
        lines += value.keyText + u'|' + value.valueName + u'|' + QString::number(value.type) + u'|'
            + QString::fromLatin1(value.data.toHex());
    return lines;
}

// A hive file without its key times.
QByteArray timeless(const QString &path)
{
    // Drops the number after each [key] line and every #time= line, so a hive rewritten later
    // compares equal to the one it replaced when only key times differ.
    QString lines = QString::fromLatin1(readFile(path));
    lines.replace(QRegularExpression(QStringLiteral("(?m)^(\\[.*\\]) \\d+$")), QStringLiteral("\\1"));
    lines.remove(QRegularExpression(QStringLiteral("(?m)^#time=[0-9a-f]+\\n")));
    return lines.toLatin1();
}

// The hex of utf16z(text), the form described() gives string data, so expected rows can be written
// from plain text.
QString hexOf(const QString &text)
{
    return QString::fromLatin1(utf16z(text).toHex());
}

} // namespace

// The log's texts as the window gives them.
const kx::registry::RegistryTexts &restoreTexts()
{
    // Built on first call from the global table, so the texts initTestCase sets must be in place
    // before any test calls this.
    static const kx::registry::RegistryTexts texts = kx::registry::registryTextsFromTable(kx::settings::UiTextTable::global());
    return texts;
}

// Tests the backup reader on raw file bytes, the restore of one value against a prepared hive, the
// refusal while the wineserver runs, and a full clean undone through the restore window.
class TestRegistryRestore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // C:\WINDOWS exists so the Fine value in cleanThenRestore is not broken.
        TestEnvironment::current().makeFolder("drive_c/WINDOWS");
        kx::settings::UiTextTable &texts = kx::settings::UiTextTable::global();
        // These prefixes are what the log lines start with in the checks below.
        texts.setText(UiTextKey::lng_reg_restored, QStringLiteral("Restored:"));
        texts.setText(UiTextKey::lng_reg_alreadythere, QStringLiteral("Already there:"));
        texts.setText(UiTextKey::lng_reg_keptother, QStringLiteral("Kept:"));
        texts.setText(UiTextKey::lng_reg_notrestored, QStringLiteral("Not restored:"));
        texts.setText(UiTextKey::lng_reg_overwrite, QStringLiteral("Overwrite %1?"));
    }

    // Each row gives the file bytes, the values read as described() writes them and how many
    // problems the reader reports.
    void reader_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("problems");
        const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\App");
        // The C++ escapes leave "C:\\A\\\"B.DLL" in the file, which the reader unescapes to
        // C:\A\"B.DLL; the blanks around = are accepted.
        QTest::newRow("REGEDIT4 string, blanks around =")
            << QByteArray("REGEDIT4\r\n; note\r\n\r\n[HKEY_CURRENT_USER\\Software\\App]\r\n\"Dll\" = \"C:\\\\A\\\\\\\"B.DLL\"\r\n")
            << QStringList{key + "|Dll|1|" + hexOf("C:\\A\\\"B.DLL")} << 0;
        QTest::newRow("default value, compact form, LF lines")
            << QByteArray("REGEDIT4\n[HKEY_CURRENT_USER\\Software\\App]\n@=\"a\\nb\"\n")
            << QStringList{key + "||1|" + hexOf("a\nb")} << 0;
        // In REGEDIT4, hex(2) bytes are code-page text: 25,41,25,e9,00 becomes %A%é, stored as
        // UTF-16 with its terminator.
        QTest::newRow("REGEDIT4 hex(2) holds code-page text")
            << QByteArray("REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\App]\r\n\"E\"=hex(2):25,41,25,e9,00\r\n")
            << QStringList{key + "|E|2|" + hexOf(QStringLiteral("%A%\u00e9"))} << 0;
        // dword:0000002a is stored little-endian as 2a000000, a trailing backslash carries hex
        // bytes onto the next line, and hex(7) bytes are widened one by one, so 61,00,62,00,00
        // becomes ten bytes.
        QTest::newRow("dword, binary over lines, multi-string, qword")
            << QByteArray("REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\App]\r\n\"N\"=dword:0000002a\r\n"
                          "\"B\"=hex:00,01,\\\r\n  02,ff\r\n\"M\"=hex(7):61,00,62,00,00\r\n\"Q\"=hex(b):01,02,03,04,05,06,07,08\r\n")
            << QStringList{key + "|N|4|2a000000", key + "|B|3|000102ff", key + "|M|7|61000000620000000000",
                           key + "|Q|11|0102030405060708"}
            << 0;
        // In version 5 the hex(2) bytes are already UTF-16 and are taken as they are.
        QTest::newRow("version 5 keeps its hex bytes")
            << unicodeFile(QStringLiteral("Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\M\u00fcller]\r\n"
                                          "\"\u03a9\"=\"C:\\\\\u03a9.dll\"\r\n\"H\"=hex(2):41,00,00,00\r\n"))
            << QStringList{"HKEY_CURRENT_USER\\Software\\M\u00fcller|\u03a9|1|" + hexOf(QStringLiteral("C:\\\u03a9.dll")),
                           "HKEY_CURRENT_USER\\Software\\M\u00fcller|H|2|41000000"}
            << 0;
        // Only Ok is read; the six other lines after the header give no value and the row expects
        // six problems.
        QTest::newRow("deletions and damaged lines are no values")
            << QByteArray("REGEDIT4\r\n[-HKEY_CURRENT_USER\\Software\\Old]\r\n\"X\"=\"outside\"\r\n"
                          "[HKEY_CURRENT_USER\\Software\\App]\r\n\"Gone\"=-\r\n\"Open=\"x\r\nnonsense\r\n"
                          "\"Bad\"=dword:123456789\r\n\"Ok\"=\"y\"\r\n")
            << QStringList{key + "|Ok|1|" + hexOf("y")} << 6;
        // Without a header nothing is read and the file is not recognised, yet no problem is
        // counted.
        QTest::newRow("no header") << QByteArray("[HKEY_CURRENT_USER\\Software\\App]\r\n\"A\"=\"b\"\r\n") << QStringList()
                                   << 0;
    }

    void reader()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, values);
        QFETCH(int, problems);
        const BackupContents contents = RegBackupReader::read(file);
        QCOMPARE(described(contents.values), values);
        QCOMPARE(contents.problems.size(), problems);
        // Recognised means starting with REGEDIT4 or with the FF FE mark of a version 5 file.
        QCOMPARE(contents.recognised, file.startsWith("REGEDIT4") || file.startsWith("\xff\xfe"));
    }

    // A value that is there already, or there with other data: left alone, or
    // overwritten when the answer is Yes; a missing one is made with its key.
    void conflicts_data()
    {
        QTest::addColumn<QString>("present"); // empty: no such value
        QTest::addColumn<int>("answer");      // DialogButton, or -1: no question
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("logLine");
        // A missing value is written without a question; the same data is left and logged as
        // already there, while other data asks once and the answer decides.
        QTest::newRow("missing") << "" << -1 << "C:\\Saved" << "Restored: ";
        QTest::newRow("same data") << "C:\\Saved" << -1 << "C:\\Saved" << "Already there: ";
        QTest::newRow("other data, No") << "C:\\Other" << int(kx::platform::DialogButton::No) << "C:\\Other" << "Kept: ";
        QTest::newRow("other data, Yes") << "C:\\Other" << int(kx::platform::DialogButton::Yes) << "C:\\Saved"
                                         << "Restored: ";
    }

    void conflicts()
    {
        QFETCH(QString, present);
        QFETCH(int, answer);
        QFETCH(QString, after);
        QFETCH(QString, logLine);
        // With no present data the hive holds only an unrelated value, so Software\App\Sub must be
        // made along with Dir.
        const QString folder = makeHives({
            present.isEmpty() ? text(RegistryRoot::CurrentUser, "Software\\Else", "X", "y")
                              : text(RegistryRoot::CurrentUser, "Software\\App\\Sub", "Dir", present),
        });
        const BackupValue value{"HKEY_CURRENT_USER\\Software\\App\\Sub", "Dir", RegType::String, utf16z("C:\\Saved"), 5};
        kx::platform::ScriptedAnswerer answerer;
        // Only the cases that ask get an answer queued; the counter checks the callback ran
        // exactly once for them and never for the others.
        if (answer >= 0)
            answerer.queueButton(kx::platform::DialogButton(answer));
        int questions = 0;
        CleanLog log;
        {
            // Scoped so this Registry is gone before the hive is opened afresh for the check.
            Registry registry(RegistryLocation{folder, false}, false);
            // The callback is the question asked on other data; returning true means overwrite.
            RegistryRestore(log, restoreTexts()).restore(registry, {value}, [&](const BackupValue &) {
                ++questions;
                return kx::platform::MessageBoxes::question(QStringLiteral("t"), QStringLiteral("q"))
                    == kx::platform::DialogButton::Yes;
            });
        }
        QCOMPARE(questions, answer >= 0 ? 1 : 0);
        // The last log line is the outcome's prefix followed by the key and the value name.
        QCOMPARE(log.lines().last(), logLine + "HKEY_CURRENT_USER\\Software\\App\\Sub\\Dir");
        Registry reread(RegistryLocation{folder, false}, false);
        QCOMPARE(reread.openKey(RegistryRoot::CurrentUser, "Software\\App\\Sub").readString("Dir"), after);
    }

    // While the prefix's wineserver runs, nothing is written and the user is told.
    void runningWineServerRestoresNothing()
    {
        const QString folder = makeHives({text(RegistryRoot::CurrentUser, "Software\\Else", "X", "y")});
        const QByteArray before = readFile(folder + "/user.reg");
        const BackupValue value{"HKEY_CURRENT_USER\\Software\\App", "Dir", RegType::String, utf16z("C:\\Saved"), 5};
        kx::platform::ScriptedAnswerer answerer;
        CleanLog log;
        QList<RestoreResult> results;
        {
            // The fake server holds the prefix's lock for the length of this block.
            FakeWineServer server(folder);
            QVERIFY(server.locked());
            Registry registry(RegistryLocation{folder, true}, false);
            // An empty callback is passed, since a refused restore asks nothing.
            results = RegistryRestore(log, restoreTexts()).restore(registry, {value}, {});
        }
        QCOMPARE(results.size(), 1);
        // One result, Failed, whose reason names the wineserver; user.reg stays byte for byte as
        // before and exactly one error message is shown.
        QCOMPARE(results.first().outcome, RestoreResult::Failed);
        QVERIFY(results.first().reason.contains("wineserver"));
        QCOMPARE(readFile(folder + "/user.reg"), before);
        QCOMPARE(answerer.messages().size(), 1);
        QCOMPARE(answerer.messages().first().kind, kx::platform::MessageKind::Error);
    }

    // Clean every broken value with backups, then Restore every backup file through
    // the window: the hives are as they were, but for the keys' times.
    void cleanThenRestore()
    {
        // bare is C:\GONE4 without its final two-byte zero, a string stored with no terminator.
        QByteArray bare = utf16z("C:\\GONE4");
        bare.chop(2);
        const QString folder = makeHives({
            text(RegistryRoot::CurrentUser, "Software\\App", "File", "C:\\NOSUCHDIR"),
            text(RegistryRoot::CurrentUser, "Software\\App", "Fine", "C:\\WINDOWS"),
            text(RegistryRoot::CurrentUser, "Software\\App", "C:\\GONE5\\x.dll", "named by its path"),
            {RegistryRoot::CurrentUser, "Software\\App", "Bare", RegType::String, bare},
            {RegistryRoot::CurrentUser, "Software\\App", "Number", RegType::Dword, QByteArray(4, '\x07')},
            text(RegistryRoot::CurrentUser, "Software\\App\\Deeper", "Expand", "C:\\GONE2", RegType::ExpandString),
            text(RegistryRoot::CurrentUser, "Software\\Only", "", "C:\\GONE3\\A.DLL"),
            text(RegistryRoot::Users, ".Default\\Software\\Old", "Path", "C:\\GONE3\\A.INI"),
            text(RegistryRoot::LocalMachine, "Software\\Vendor", "Pfad", QStringLiteral("C:\\A\\\u03a9mega.DLL")),
            text(RegistryRoot::LocalMachine, "Software\\Vendor", "Say \"hi\"", "C:\\GONE\\q.dll"),
        });
        // The three hive files are kept as bytes to compare after the restore.
        const QStringList hives = {"/user.reg", "/userdef.reg", "/system.reg"};
        QList<QByteArray> before;
        for (const QString &hive : hives)
            before += readFile(folder + hive);
        Cleaner fixture(folder);
        kx::platform::ScriptedAnswerer answerer;
        fixture.cleaner.start();
        const int cleaned = fixture.cleaner.list().count();
        // Eight of the ten values are listed: Fine names the existing C:\WINDOWS and Number is a
        // DWORD.
        QCOMPARE(cleaned, 8);
        QList<int> rows(cleaned);
        // Rows 0 to 7, so every listed value is cleaned.
        std::iota(rows.begin(), rows.end(), 0);
        fixture.cleaner.clean(rows);
        QCOMPARE(fixture.cleaner.list().count(), 0);
        // The clean has changed user.reg, so the restore below has work to do.
        QVERIFY(readFile(folder + "/user.reg") != before.first());

        TfrmRestore window(fixture.options);
        window.setLocation(RegistryLocation{folder, false});
        window.reload();
        auto *files = window.findChild<QTreeWidget *>("lstFiles");
        // One backup file per cleaned value; the first holds one value, which lstValues shows.
        QCOMPARE(files->topLevelItemCount(), cleaned);
        QCOMPARE(files->topLevelItem(0)->text(2), QStringLiteral("1"));
        QCOMPARE(window.findChild<QTreeWidget *>("lstValues")->topLevelItemCount(), 1);
        // All files are selected and restored; no message appears since nothing conflicts.
        files->selectAll();
        window.findChild<QPushButton *>("btnRestore")->click();
        QVERIFY(answerer.messages().isEmpty());
        // Every value is logged as restored, both in the log and in the window's text.
        QCOMPARE(window.log().lines().filter(QRegularExpression("^Restored: ")).size(), cleaned);
        QCOMPARE(window.findChild<QPlainTextEdit *>("txtLog")->toPlainText().count("Restored: "), cleaned);
        // Each restored hive is moved to .after and the saved bytes written back, so the two
        // compare with key times stripped.
        for (qsizetype i = 0; i < hives.size(); ++i) {
            QFile::rename(folder + hives[i], folder + hives[i] + ".after");
            QFile original(folder + hives[i]);
            QVERIFY(original.open(QIODevice::WriteOnly) && original.write(before[i]) == before[i].size());
            original.close();
            QCOMPARE(timeless(folder + hives[i] + ".after"), timeless(folder + hives[i]));
        }
        // A second Restore finds every value there already.
        window.findChild<QPushButton *>("btnRestore")->click();
        // Same data means no question and no write, so no answer needs to be queued.
        QCOMPARE(window.log().lines().filter(QRegularExpression("^Already there: ")).size(), cleaned);
    }
};

KX_TEST_MAIN(TestRegistryRestore)
#include "test_registry_restore.moc"
