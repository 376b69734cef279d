// Language files and the UI text table: reading a file the way the Windows profile
// reader does, the fall-backs, and the bundled language files.

#include "PlatformTexts.h"
#include "LanguageFile.h"
#include "LanguageFiles.h"
#include "SystemErrorText.h"
#include "TestEnvironment.h"
#include "UiTextTable.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace kx::settings;

namespace {

// These are the sections whose keys bundledFileDefinesEveryKey checks. A key found in any of them
// must be known and must belong to that very section.
const QStringList Sections = {"Language", "Buttons", "Menus", "Labels", "Dup.Comp", "Reg.Comp"};

QString bundledFile(const QString &name)
{
    // The source tree is located through KX_SOURCE_DIR, so the bundled files are read from there
    // and not from an installation.
    return qEnvironmentVariable("KX_SOURCE_DIR") + "/resources/languages/" + name;
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private:
    QString writeLanguageFile(const QByteArray &content)
    {
        // The counter lives across all calls, so each written file gets a new name (file1.nkl,
        // file2.nkl, and so on) and no row reads another row's file.
        static int count = 0;
        return kx::test::TestEnvironment::current().makeFile(QStringLiteral("lang/file%1.nkl").arg(++count), content);
    }

    UiTextTable loaded(const QByteArray &content) { return loadedFrom(writeLanguageFile(content)); }

    // Builds an empty table and loads into it, so every comparison starts from the same state.
    static UiTextTable loadedFrom(const QString &path)
    {
        UiTextTable table;
        LoadLanguage(path, table);
        return table;
    }

private slots:
    void everyTextIsEmptyBeforeLoading()
    {
        const UiTextTable table;
        // Before any load every text is empty, so the English texts seen in later tests come from
        // loading.
        for (const UiTextKeyEntry &entry : uiTextKeys())
            QVERIFY2(table.text(entry.key).isEmpty(), entry.name);
        QVERIFY(table.currentLanguageFile().isEmpty());
    }

    void readsLikeTheProfileReader_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        const QByteArray long3000(3000, 'x');
        // cut is MaxValueLength copies of 'x'; the rows' names call this length 2047.
        const QString cut(LanguageFile::MaxValueLength, 'x');

        // Section and key names match in any case.
        QTest::newRow("section and key in other case")
            << QByteArray("[buttons]\nLNG_BTN_SCAN=Suchen\n") << "lng_btn_scan" << "Suchen";
        // A matching pair of double or single quotes is stripped and keeps the inner blanks. A
        // single quote character, an unclosed quote or a mismatched pair stays in the value.
        QTest::newRow("double quotes keep blanks")
            << QByteArray("[Labels]\nlng_lbl_filestofind=\" Dateien \"\n") << "lng_lbl_filestofind" << " Dateien ";
        // Unquoted values lose leading and trailing spaces and tabs.
        QTest::newRow("unquoted value loses blanks")
            << QByteArray("[Labels]\nlng_lbl_filestofind= \t Dateien \t \n") << "lng_lbl_filestofind" << "Dateien";
        QTest::newRow("single quotes keep blanks")
            << QByteArray("[Labels]\nlng_lbl_filestofind=' Dateien '\n") << "lng_lbl_filestofind" << " Dateien ";
        QTest::newRow("empty quotes") << QByteArray("[Labels]\nlng_lbl_files=\"\"\n") << "lng_lbl_files" << "";
        QTest::newRow("unclosed quote stays")
            << QByteArray("[Labels]\nlng_lbl_files=\" Dateien\n") << "lng_lbl_files" << "\" Dateien";
        QTest::newRow("unlike quotes stay")
            << QByteArray("[Labels]\nlng_lbl_files=\"Dateien'\n") << "lng_lbl_files" << "\"Dateien'";
        QTest::newRow("lone quote stays") << QByteArray("[Labels]\nlng_lbl_files=\"\n") << "lng_lbl_files" << "\"";
        QTest::newRow("inner quotes stay")
            << QByteArray("[Dup.Comp]\nlng_dup_modehint_dup=Use \"Duplicates\" -Scan Mode\n")
            << "lng_dup_modehint_dup" << "Use \"Duplicates\" -Scan Mode";
        QTest::newRow("blanks around names")
            << QByteArray("  [ Buttons ]  \n  lng_btn_scan  =  Suchen  \n") << "lng_btn_scan" << "Suchen";
        // Only the first "=" splits name from value.
        QTest::newRow("equals sign in the value")
            << QByteArray("[Buttons]\nlng_btn_scan=a = b\n") << "lng_btn_scan" << "a = b";
        QTest::newRow("CRLF line ends")
            << QByteArray("[Buttons]\r\nlng_btn_scan=Suchen\r\nlng_btn_stop=Halt\r\n") << "lng_btn_stop" << "Halt";
        // Lines may end in LF, CRLF or a bare CR.
        QTest::newRow("CR line ends")
            << QByteArray("[Buttons]\rlng_btn_scan=Suchen\rlng_btn_stop=Halt\r") << "lng_btn_stop" << "Halt";
        QTest::newRow("UTF-8 byte order mark, no last line end")
            << QByteArray("\xEF\xBB\xBF[Buttons]\nlng_btn_scan=Suchen") << "lng_btn_scan" << "Suchen";
        QTest::newRow("UTF-8") << QByteArray("[Buttons]\nlng_btn_delete=L\xC3\xB6schen \xE2\x82\xAC\n")
                               << "lng_btn_delete" << QString::fromUtf8("Löschen €");
        // Bytes that are not valid UTF-8 are read as Windows-1252.
        QTest::newRow("Windows-1252 when not UTF-8")
            << QByteArray("[Buttons]\nlng_btn_delete=L\xF6schen \x80 \x9C\n") << "lng_btn_delete"
            << QString::fromUtf8("Löschen € œ");
        const QString utf16Text = QStringLiteral("[Buttons]\r\nlng_btn_delete=L\u00F6schen\r\n");
        QTest::newRow("UTF-16 with byte order mark")
            << (QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(utf16Text.utf16()), utf16Text.size() * 2))
            << "lng_btn_delete" << QString::fromUtf8("Löschen");
        QTest::newRow("comment line")
            << QByteArray("[Buttons]\n;lng_btn_scan=Kommentar\nlng_btn_scan=Suchen\n") << "lng_btn_scan" << "Suchen";
        QTest::newRow("line without equals sign")
            << QByteArray("[Buttons]\nlng_btn_scan\nlng_btn_scan=Suchen\n") << "lng_btn_scan" << "Suchen";
        // When a key or section appears twice, the first one wins.
        QTest::newRow("first of two keys")
            << QByteArray("[Buttons]\nlng_btn_scan=Suchen\nLNG_BTN_SCAN=Finden\n") << "lng_btn_scan" << "Suchen";
        QTest::newRow("first of two sections")
            << QByteArray("[Buttons]\nlng_btn_scan=Suchen\n[BUTTONS]\nlng_btn_scan=Finden\n") << "lng_btn_scan" << "Suchen";
        // The second [Buttons] block is skipped entirely, so lng_btn_stop falls back to its
        // English text "Stop".
        QTest::newRow("repeated section is ignored")
            << QByteArray("[Buttons]\nlng_btn_scan=Suchen\n[Buttons]\nlng_btn_stop=Halt\n") << "lng_btn_stop" << "Stop";
        // A key under the wrong section, before any section, under an unclosed section name or on
        // a line without "=" is not read. The English "&Scan" shows instead.
        QTest::newRow("key of another section")
            << QByteArray("[Labels]\nlng_btn_scan=Suchen\n") << "lng_btn_scan" << "&Scan";
        QTest::newRow("key before any section")
            << QByteArray("lng_btn_scan=Suchen\n[Buttons]\n") << "lng_btn_scan" << "&Scan";
        QTest::newRow("unclosed section name")
            << QByteArray("[Buttons\nlng_btn_scan=Suchen\n") << "lng_btn_scan" << "&Scan";
        QTest::newRow("damaged line")
            << QByteArray("[Buttons]\nlng_btn_scan Suchen\n") << "lng_btn_scan" << "&Scan";
        QTest::newRow("later sections are read")
            << QByteArray("[Buttons]\n[Other]\nx=1\n[Reg.Comp]\nlng_reg_RegBackDir=Ordner:\n")
            << "lng_reg_RegBackDir" << "Ordner:";
        // Without a Language section, Name and Lang take their English values.
        QTest::newRow("no Language section: name") << QByteArray("[Buttons]\nlng_btn_scan=Suchen\n") << "Name" << "English";
        QTest::newRow("no Language section: word") << QByteArray("[Buttons]\n") << "Lang" << "Language";
        QTest::newRow("Language section")
            << QByteArray("[language]\nNAME=Deutsch\nlang=Sprache\n") << "Name" << "Deutsch";
        // A Language section with an empty Name keeps the empty name and does not fall back.
        QTest::newRow("empty name is a name") << QByteArray("[Language]\nName=\n") << "Name" << "";
        // A value of 3000 characters, quoted or not, is cut to MaxValueLength characters; a value
        // of exactly that length is kept whole.
        QTest::newRow("value cut to 2047 characters")
            << QByteArray("[Buttons]\nlng_btn_scan=" + long3000 + "\n") << "lng_btn_scan" << cut;
        QTest::newRow("quoted value cut to 2047 characters")
            << QByteArray("[Buttons]\nlng_btn_scan=\"" + long3000 + "\"\n") << "lng_btn_scan" << cut;
        QTest::newRow("value of 2047 characters kept")
            << QByteArray("[Buttons]\nlng_btn_scan=" + cut.toLatin1() + "\n") << "lng_btn_scan" << cut;
    }

    void readsLikeTheProfileReader()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, key);
        QFETCH(QString, expected);

        const UiTextTable table = loaded(content);
        const std::optional<UiTextKey> found = findUiTextKey(key);
        // Fails the row if its key is unknown to the table, rather than comparing against nothing.
        QVERIFY(found);
        QCOMPARE(table.text(*found), expected);
    }

    // A file that cannot be read shows the bundled English texts, also after another
    // language was loaded.
    void unreadableFileShowsEnglish_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing file") << kx::test::TestEnvironment::current().root() + "/missing.nkl";
        QTest::newRow("empty path") << QString();
        QTest::newRow("folder") << kx::test::TestEnvironment::current().makeFolder("lang/folder.nkl");
        QTest::newRow("unknown drive") << QStringLiteral("Q:\\languages\\English.nkl");
    }

    void unreadableFileShowsEnglish()
    {
        QFETCH(QString, path);
        UiTextTable table;
        // German is loaded first, so the check that follows shows the failed load replaced it and
        // did not leave it in place.
        LoadLanguage(bundledFile("Deutsch.nkl"), table);
        QCOMPARE(table.text(UiTextKey::lng_btn_scan), QStringLiteral("&Suchen"));

        // Each unreadable path must leave every text equal to a fresh load of English.Q
        LoadLanguage(path, table);
        const UiTextTable english = loadedFrom(bundledFile("English.nkl"));
        for (const UiTextKeyEntry &entry : uiTextKeys())
            QCOMPARE(table.text(entry.key), english.text(entry.key));
        QCOMPARE(table.text(UiTextKey::Name), QStringLiteral("English"));
    }

    // A language file made for the first version knows only the original keys (up to
    // lng_reg_registry): every text added since shows in English, the others as the
    // file gives them.
    void olderFileShowsAddedTextsInEnglish()
    {
        QFile german(bundledFile("Deutsch.nkl"));
        QVERIFY(german.open(QIODevice::ReadOnly));
        QByteArray older;
        for (const QByteArray &line : german.readAll().split('\n')) {
            // The key is the trimmed text before the first "=". Lines with no known key, such as
            // section headers, are kept.
            const std::optional<UiTextKey> key = findUiTextKey(QString::fromUtf8(line.left(line.indexOf('='))).trimmed());
            if (!key || *key <= UiTextKey::lng_reg_registry)
                older += line + '\n';
        }
        const UiTextTable table = loaded(older);
        const UiTextTable english = loadedFrom(bundledFile("English.nkl"));
        const UiTextTable deutsch = loadedFrom(bundledFile("Deutsch.nkl"));
        // Pins the original key set at 138 entries, so a change to the key order that moves
        // lng_reg_registry fails here.
        QCOMPARE(int(UiTextKey::lng_reg_registry) + 1, 138);
        for (const UiTextKeyEntry &entry : uiTextKeys()) {
            // Keys up to lng_reg_registry must show the German text, and every later key must show
            // English and never be empty.
            const UiTextTable &expected = entry.key <= UiTextKey::lng_reg_registry ? deutsch : english;
            QVERIFY2(!table.text(entry.key).isEmpty(), entry.name);
            QCOMPARE(table.text(entry.key), expected.text(entry.key));
        }
    }

    // What the start loads for the stored DefLanguage: a bundled language by its name,
    // also where an older setting names it by a path that moved; anything but a regular
    // file (a FIFO would block a reader) gives the bundled English file, and a missing
    // or unusable choice is reported.
    void startupLanguageFile_data()
    {
        auto &env = kx::test::TestEnvironment::current();
        QTest::addColumn<QString>("defLanguage");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<bool>("missing");
        // The FIFO is made once, while the rows are set up; mkfifo returns 0 on success.
        const QString fifo = env.root() + "/lang/pipe.nkl";
        QDir().mkpath(env.root() + "/lang");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        const QString german = kx::settings::languagesFolder() + QStringLiteral("/Deutsch.nkl");
        const QString own = writeLanguageFile("[Language]\nName=Mine\n");
        // With nothing stored, the bundled English file is loaded and nothing is reported.
        QTest::newRow("not set") << QString() << bundledLanguageFile() << false;
        QTest::newRow("bundled, by name") << QStringLiteral("Deutsch.nkl") << german << false;
        // A stored path into a folder that no longer exists is matched by its file name to the
        // bundled Deutsch.nkl.
        QTest::newRow("bundled, by the path of a moved installation")
            << QStringLiteral("/opt/old/share/kestrix99/languages/Deutsch.nkl") << german << false;
        QTest::newRow("own file") << own << own << false;
        // A FIFO, a folder, a device, a missing path or an unknown name each gives the bundled
        // English file and is reported.
        QTest::newRow("FIFO") << fifo << bundledLanguageFile() << true;
        QTest::newRow("folder") << env.makeFolder("lang/folder2.nkl") << bundledLanguageFile() << true;
        QTest::newRow("device") << QStringLiteral("/dev/zero") << bundledLanguageFile() << true;
        QTest::newRow("missing file") << env.root() + "/lang/missing.nkl" << bundledLanguageFile() << true;
        QTest::newRow("missing name") << QStringLiteral("Klingon.nkl") << bundledLanguageFile() << true;
    }

    void startupLanguageFile()
    {
        QFETCH(QString, defLanguage);
        QFETCH(QString, loaded);
        QFETCH(bool, missing);
        bool reported = false;
        // The function reports a missing or unusable choice by setting the flag through the
        // pointer.
        QCOMPARE(kx::settings::startupLanguageFile(defLanguage, &reported), loaded);
        QCOMPARE(reported, missing);
    }

    void readsDosPaths_data()
    {
        QTest::addColumn<QString>("dosPath");
        QTest::newRow("exact spelling") << QStringLiteral("C:\\Lang\\Deutsch.nkl");
        QTest::newRow("other case") << QStringLiteral("c:\\LANG\\deutsch.NKL");
    }

    void readsDosPaths()
    {
        QFETCH(QString, dosPath);
        const QString folder = kx::test::TestEnvironment::current().drivePath('C') + "/Lang";
        QDir().mkpath(folder);
        // QFile::copy does not overwrite an existing file, and both rows copy to the same place,
        // so the old copy is removed first.
        QFile::remove(folder + "/Deutsch.nkl");
        QVERIFY(QFile::copy(bundledFile("Deutsch.nkl"), folder + "/Deutsch.nkl"));

        UiTextTable table;
        // The DOS path is resolved through drive C:; the "other case" row shows that folder and
        // file names match in any case.
        LoadLanguage(dosPath, table);
        QCOMPARE(table.text(UiTextKey::Name), QStringLiteral("Deutsch"));
    }

    // Each bundled file names every key of every section with a text, and no key that
    // the program does not know (a misspelt key would leave its control blank).
    void bundledFileDefinesEveryKey_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("English") << "English.nkl";
        QTest::newRow("Deutsch") << "Deutsch.nkl";
    }

    void bundledFileDefinesEveryKey()
    {
        QFETCH(QString, fileName);
        const LanguageFile file = LanguageFile::read(bundledFile(fileName));
        for (const UiTextKeyEntry &entry : uiTextKeys()) {
            // Each key must have a non-blank text in its own section.
            const std::optional<QString> text = file.value(QLatin1String(entry.section), QLatin1String(entry.name));
            QVERIFY2(text && !text->trimmed().isEmpty(), entry.name);
        }
        for (const QString &section : Sections) {
            // Only the listed sections are scanned for unknown or misplaced keys.
            for (const QString &key : file.keys(section)) {
                const std::optional<UiTextKey> known = findUiTextKey(key);
                QVERIFY2(known && QLatin1String(uiTextKeyEntry(*known).section) == section, qPrintable(key));
            }
        }
    }

    // The English file carries the texts that the window designs show, blanks and
    // quotes included.
    void englishFileHasTheDesignTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("scan") << "lng_btn_scan" << "&Scan";
        QTest::newRow("stop") << "lng_btn_stop" << "Stop";
        QTest::newRow("blanks kept") << "lng_lbl_filestofind" << " Files to find ";
        QTest::newRow("trailing blank kept") << "lng_dup_find" << "Find: ";
        QTest::newRow("quotes inside") << "lng_mnu_printfoundfiles" << "&Print \"Found-files\"..";
        QTest::newRow("quotes in the middle") << "lng_dup_modehint_dup" << "Use \"Duplicates\" -Scan Mode";
        // The doubled "&&" is kept as written in the file.
        QTest::newRow("ampersand") << "lng_mnu_helpintro" << "&Introduction && Usage";
        QTest::newRow("apostrophe") << "lng_mnu_kestrixhome" << "Kestrix's Homepage";
        QTest::newRow("name") << "Name" << "English";
    }

    void englishFileHasTheDesignTexts()
    {
        QFETCH(QString, key);
        QFETCH(QString, expected);
        UiTextTable table;
        LoadLanguage(bundledFile("English.nkl"), table);
        // Looks the text up by the key's name as a string.
        QCOMPARE(table.text(key), expected);
    }

    // The system's reasons in a message: the common ones in the chosen language, the
    // rest in the system's words; a reason of the program's own stays as it is.
    void systemErrorsInTheChosenLanguage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("shown");
        // The system's own wording for an errno code, in the local 8-bit encoding.
        const auto system = [](int code) { return QString::fromLocal8Bit(std::strerror(code)); };
        // ENOSPC with the system's wording is replaced by the German sentence.
        QTest::newRow("common") << ENOSPC << system(ENOSPC) << QStringLiteral("Auf dem Laufwerk ist nicht genügend Speicherplatz frei");
        // EOVERFLOW has no German text, so the system's wording stays.
        QTest::newRow("rare") << EOVERFLOW << system(EOVERFLOW) << system(EOVERFLOW);
        // A reason that is not the system's wording for the code stays as given.
        QTest::newRow("the program's own") << EEXIST << QStringLiteral("No free name in the trash")
                                           << QStringLiteral("No free name in the trash");
    }

    void systemErrorsInTheChosenLanguage()
    {
        QFETCH(int, code);
        QFETCH(QString, reason);
        QFETCH(QString, shown);
        UiTextTable &global = UiTextTable::global();
        // The global table is saved and restored before any check, so a failing row cannot leave
        // German in place for later tests.
        const UiTextTable before = global;
        LoadLanguage(bundledFile("Deutsch.nkl"), global);
        const QString german = shownErrorReason(code, reason);
        global = before;
        QCOMPARE(german, shown);
        // Once the saved table is back, the reason is returned unchanged.
        QCOMPARE(shownErrorReason(code, reason), reason);
    }

    // The platform layer's sentences (file, hive and trash failures) follow the table:
    // each has its German words with the same places for what is filled in, and the
    // English ones again once English is loaded.
    void platformSentencesInTheChosenLanguage()
    {
        using kx::platform::PlatformText;
        UiTextTable &global = UiTextTable::global();
        const UiTextTable before = global;
        // The guard puts the saved table back even when a check fails and returns early.
        const auto restore = qScopeGuard([&] { global = before; });
        // The saved table gives the English wording, which is compared at the end.
        const QString english = kx::platform::platformText(PlatformText::CannotUseTrash);
        LoadLanguage(bundledFile("Deutsch.nkl"), global);
        // Covers every platform text from the first up to NoFreeTrashName. For each one the German
        // and the English wording are taken, and German is loaded again before the next.
        for (int n = 0; n <= int(PlatformText::NoFreeTrashName); ++n) {
            const auto text = PlatformText(n);
            const QString german = kx::platform::platformText(text);
            global = before;
            const QString englishText = kx::platform::platformText(text);
            LoadLanguage(bundledFile("Deutsch.nkl"), global);
            // Each sentence must really be translated, and %1 or %2 must appear in both languages
            // or in neither.
            QVERIFY2(german != englishText, qPrintable(englishText));
            for (const QString place : {QStringLiteral("%1"), QStringLiteral("%2")})
                QCOMPARE(german.contains(place), englishText.contains(place));
        }
        // Both placeholders of CannotUseTrash are filled in, and the German sentence puts them in
        // the right places.
        QCOMPARE(kx::platform::platformText(PlatformText::CannotUseTrash)
                     .arg(QStringLiteral("/home/a/.local/share/Trash"), QStringLiteral("x")),
                 QStringLiteral("Der Papierkorb-Ordner /home/a/.local/share/Trash kann nicht verwendet werden: x"));
        global = before;
        // With the saved table back, the English wording is the same as at the start.
        QCOMPARE(kx::platform::platformText(PlatformText::CannotUseTrash), english);
    }
};

KX_TEST_MAIN(TestLanguage)
#include "test_language.moc"
