/*
 * Drives the program's main window through Qt Test: each slot builds a fresh window with
 * MainWindowUnderTest, feeds it a command line, stored settings, language files or files in the
 * test environment, and checks captions, enabled states, geometry, status text and what reaches
 * disk. The helpers in the unnamed namespace look controls up by object name and read or write
 * values in the program's registry location, so a test can seed settings before a window exists
 * and inspect them after it closes. init deletes the user hive before every slot, so a value
 * written by one slot never reaches the next. Messages and dialogs are answered by a
 * ScriptedAnswerer, which must exist before the window acts so that it records them.
 */
#include "AppFolders.h"
#include "CandidateCollector.h"
#include "CommandLine.h"
#include "CommandState.h"
#include "DuplicateSearch.h"
#include "FileListModel.h"
#include "FoundFile.h"
#include "HostFileInfo.h"
#include "ProgramWindows.h"
#include "Registry.h"
#include "ScriptedAnswerer.h"
#include "SettingsStore.h"
#include "TFileListView.h"
#include "NamedControl.h"
#include "TestEnvironment.h"
#include "TfrmFileProperties.h"
#include "MainDialogs.h"
#include "LanguageFiles.h"
#include "ViewStyle.h"
#include "QtTranslation.h"
#include "DupController.h"
#include "RegController.h"
#include "TmpController.h"
#include "TfrmMain.h"
#include "UiTextTable.h"

#include <QAction>
#include <QDir>
#include <QSignalSpy>
#include <QComboBox>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <sys/stat.h>

using kx::app::CommandFacts;
using kx::app::CommandLine;
using kx::app::CommandLineOption;
using kx::app::CommandState;
using kx::app::Phase;
using kx::app::ScanMode;
using Kind = kx::app::CommandLineOption::Kind;

// Registers both value types with Qt's meta-type system; QTest::addColumn and QFETCH need this to
// carry option lists and command facts as data columns.
Q_DECLARE_METATYPE(QList<CommandLineOption>)
Q_DECLARE_METATYPE(CommandFacts)

namespace {

// A main window made as the program makes it, with the settings of the test environment.
struct MainWindowUnderTest
{
    // Builds the window from this struct's own store and a CommandLine made of the arguments. An
    // empty list means a start with no arguments at all.
    explicit MainWindowUnderTest(const QStringList &arguments = {})
        : window(store, CommandLine(arguments))
    {
    }

    template <typename Control>
    Control *control(const char *name)
    {
        // Searches the window's children by object name; the same call serves widgets, actions,
        // timers, labels and menus, so tests name controls exactly as the window names them.
        return kx::test::namedControl<Control>(window, QLatin1String(name));
    }

    QWidget *widget(const char *name) { return control<QWidget>(name); }
    // isVisibleTo asks whether the control would show if the window did, so slots that never call
    // show() can still check which controls a mode hides.
    bool shows(const char *name) { return widget(name)->isVisibleTo(&window); }

    // Lets the layouts place what was just shown or hidden.
    void settle()
    {
        // Delivers only the pending layout requests, then activates the central layout at once;
        // without both steps, geometries read right after show() or a mode switch could still be
        // the old or default ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        window.centralWidget()->layout()->activate();
    }

    // Must stay declared before window: members are built in declaration order and destroyed in
    // reverse, and the window's constructor takes this store, so it has to exist first and outlive
    // the window.
    kx::settings::SettingsStore store;
    TfrmMain window;
};

// The captions and sub-items of the found-files list, a line per entry.
QStringList listRows(TFileListView &list)
{
    // Joins each row's caption and sub-items with '|', so a row reads like "Report.doc|..." and
    // whole lists compare as string lists; only the rows model.count() reports are read.
    const kx::scan::FileListModel &model = *list.model();
    QStringList rows;
    for (int row = 0; row < model.count(); ++row)
        rows << model.caption(row) + u'|' + model.subItems(row).join(u'|');
    return rows;
}

QString duplicateListFolder()
{
    // Ends in a slash so tests append file names directly, as in sys + "Saved.kdl"; the duplicate
    // lists Saved.kdl, New.kdl and Skip.kdl are all looked for here.
    return kx::platform::userDataFolder() + QStringLiteral("/sys/");
}

QString userHive()
{
    // The file init removes before every slot so that the window starts from its defaults.
    return kx::platform::userConfigFolder() + QStringLiteral("/user.reg");
}

void storeMainValue(const QString &name, const QString &value)
{
    // Writes one string under the program's key in the current user's root; openKey gets true as
    // its third argument, which storedMainValue leaves out, and save() must succeed before any
    // window reads the value.
    kx::platform::Registry registry(kx::platform::RegistryLocation::program(), false);
    kx::platform::RegistryKey key =
        registry.openKey(kx::platform::RegistryRoot::CurrentUser, QStringLiteral("Software\\Norvale\\Kestrix 99"), true);
    // A failed write or save ends the whole run through qFatal rather than failing one check,
    // since every later assertion in the slot would rest on a setting that is not there.
    if (!key.writeString(name, value) || !registry.save())
        qFatal("cannot store %s", qPrintable(name));
}

QString languageFile(const QString &name)
{
    // Path of a language file in the program's languages folder, such as the Deutsch.nkl and
    // English.nkl the language slots load.
    return kx::settings::languagesFolder() + u'/' + name;
}

QString storedMainValue(const QString &name)
{
    kx::platform::Registry registry(kx::platform::RegistryLocation::program(), false);
    const kx::platform::RegistryKey key =
        registry.openKey(kx::platform::RegistryRoot::CurrentUser, QStringLiteral("Software\\Norvale\\Kestrix 99"));
    // Returns the marker "<missing>" when the value is absent, so callers can tell a value never
    // written from an empty one; postStartSteps compares against that marker to see whether
    // closing wrote DirectoryMask.
    return key.readString(name).value_or(QStringLiteral("<missing>"));
}

} // namespace

// QtTest runs initTestCase once before any other slot even though it is declared second, init
// before each test slot, and the rest in declaration order; a slot ending in _data supplies the
// rows of the slot named without that suffix, which then runs once per row.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // Qt's own dialogs speak the chosen language: German loads Qt's German words,
    // English takes them away again.
    void qtOwnWordsFollowTheLanguage()
    {
        // The return is true when German words were installed and false for English, which still
        // takes the German words away, as the second comparison shows.
        QVERIFY(kx::app::useQtTranslation(QStringLiteral("de")));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
        QVERIFY(!kx::app::useQtTranslation(QStringLiteral("en")));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    void initTestCase()
    {
        // Several slots close their windows; with Qt's default, closing the last visible window
        // would quit the application.
        QApplication::setQuitOnLastWindowClosed(false);
        auto &environment = kx::test::TestEnvironment::current();
        // These four entries under C:\Temp are what the command-line rows expand wildcards
        // against: "*.TMP" matches a.tmp and b.tmp but not the folder sub.tmp, and "*.*" adds
        // keep.txt.
        environment.makeFile(QStringLiteral("drive_c/Temp/a.tmp"), "a");
        environment.makeFile(QStringLiteral("drive_c/Temp/b.tmp"), "b");
        environment.makeFile(QStringLiteral("drive_c/Temp/keep.txt"), "k");
        environment.makeFolder(QStringLiteral("drive_c/Temp/sub.tmp"));
    }

    // Every test starts from the defaults: nothing stored yet.
    void init() { QFile::remove(userHive()); }

    // The chosen language reaches every region of the window, the lists' columns and
    // menus, and the menus the controllers build; a key the file lacks keeps its
    // English text.
    void languageReachesTheWindowAndItsMenus()
    {
        // A partial German file: key names are matched whatever their case, as the upper-case scan
        // key shows, and every key it lacks, such as the exit caption, keeps its English text.
        const QString file = kx::test::TestEnvironment::current().makeFile(
            QStringLiteral("lang/Teil.nkl"),
            "[Buttons]\nLNG_BTN_SCAN=Suchen\nlng_btn_scan_hint=Laufwerke durchsuchen\nlng_btn_about=\xC3\x9C" "ber..\n"
            "[Menus]\nlng_mnu_viewreport=Details\n"
            "[Labels]\nlng_lbl_foldermask=Ordnermaske\nlng_lbl_filesize=Gr\xC3\xB6\xC3\x9F" "e\nlng_lbl_disklist=Laufwerke\n"
            "[Dup.Comp]\nlng_dup_skip=Ohne\nlng_dup_modehint_tmp=Normale Suche\n"
            "[Reg.Comp]\nlng_reg_title=Registrierung\nlng_reg_restore=Zur\xC3\xBC" "ck..\nlng_mnu_normalsearch=Normal\n"
            "lng_mnu_diskinfo=Laufwerksdaten\n"
            "[Language]\nName=Deutsch\nLang=Sprache\n");
        // Storing the file's path as DefLanguage makes the window load it while it is constructed,
        // before any check below runs.
        storeMainValue(QStringLiteral("DefLanguage"), file);
        MainWindowUnderTest t;
        const auto text = [&t](const char *name) { return t.control<QObject>(name)->property("text").toString(); };

        // Four controls share the one scan caption, so a single key has to reach all of them.
        for (const char *scan : {"btnFind", "btnSearch", "Find1", "Scan1"})
            QCOMPARE(text(scan), QStringLiteral("Suchen"));
        QCOMPARE(t.control<QToolButton>("btnFind")->toolTip(), QStringLiteral("Laufwerke durchsuchen"));
        QCOMPARE(t.control<QToolButton>("btnSearch")->statusTip(), QStringLiteral("Laufwerke durchsuchen"));
        QCOMPARE(t.control<QToolButton>("RxSpeedButton2")->toolTip(), QStringLiteral("Normale Suche"));
        QCOMPARE(text("Label3"), QStringLiteral("Ordnermaske"));
        // The window appends the colon itself: the file holds "Ohne" and the label shows "Ohne:".
        QCOMPARE(text("Label28"), QStringLiteral("Ohne:"));
        // The label joins the file's Lang and Name entries with a space, "Sprache" plus "Deutsch".
        QCOMPARE(text("lbl_lang"), QStringLiteral("Sprache Deutsch"));
        QCOMPARE(text("RegPanelTitle"), QStringLiteral("Registrierung"));
        auto *files = t.control<TFileListView>("FileListView1");
        // Column 1 takes the translated size caption while column 0 keeps "Name", which this file
        // does not translate.
        QCOMPARE(files->model()->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Größe"));
        QCOMPARE(files->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(files->viewStyleAction(kx::scan::ViewStyle::Report)->text(), QStringLiteral("Details"));
        QCOMPARE(t.control<QTreeWidget>("DiskListView1")->headerItem()->text(0), QStringLiteral("Laufwerke"));
        QCOMPARE(text("Diskinformation1"), QStringLiteral("Laufwerksdaten"));
        // The controllers' menus: tray, help, tools, filters.
        QCOMPARE(text("About1"), QString::fromUtf8("Über.."));
        QCOMPARE(text("About2"), QString::fromUtf8("Über.."));
        QCOMPARE(text("mnu_RegRestore"), QString::fromUtf8("Zurück.."));
        QCOMPARE(text("NormalSearch1"), QStringLiteral("Normal"));
        // Keys the file lacks show their English texts.
        QCOMPARE(text("btnExit"), QStringLiteral("E&xit"));
        QCOMPARE(text("Exit1"), QStringLiteral("E&xit"));
        QCOMPARE(text("RxSpeedButton5"), QStringLiteral("Start"));
        QCOMPARE(text("Options1"), QStringLiteral("Options"));
    }

    // The delete-method combo is rebuilt in the chosen language with the stored method
    // selected, without telling anybody that a method was chosen.
    void deleteMethodComboInTheChosenLanguage_data()
    {
        // Flags are stored as the strings "1" and "0", the form storeMainValue writes.
        QTest::addColumn<QString>("useRecycleBin");
        QTest::addColumn<QString>("delToZip");
        QTest::addColumn<int>("index");
        // The recycle bin wins whenever it is on, giving index 0 even with ZIP on; ZIP alone gives
        // index 2, and neither flag gives the plain delete at index 1.
        QTest::newRow("recycle bin") << "1" << "0" << 0;
        QTest::newRow("recycle bin before ZIP") << "1" << "1" << 0;
        QTest::newRow("ZIP") << "0" << "1" << 2;
        QTest::newRow("plain delete") << "0" << "0" << 1;
    }

    void deleteMethodComboInTheChosenLanguage()
    {
        QFETCH(QString, useRecycleBin);
        QFETCH(QString, delToZip);
        QFETCH(int, index);
        storeMainValue(QStringLiteral("UseRecycleBin"), useRecycleBin);
        storeMainValue(QStringLiteral("DelToZip"), delToZip);
        MainWindowUnderTest t;
        auto *combo = t.control<QComboBox>("del_combo");
        QCOMPARE(combo->currentIndex(), index);
        // Made after construction, so it counts only index changes caused by the language switch;
        // a rebuild that reselected the stored entry through a signal would show up as a count
        // above zero.
        const QSignalSpy changes(combo, &QComboBox::currentIndexChanged);
        // The text table is global and outlives this window, so English is reloaded at scope exit
        // even when a check fails and returns early; later slots expect English captions.
        const auto english = qScopeGuard([] {
            kx::settings::LoadLanguage(languageFile(QStringLiteral("English.nkl")), kx::settings::UiTextTable::global());
        });

        kx::settings::LoadLanguage(languageFile(QStringLiteral("Deutsch.nkl")), kx::settings::UiTextTable::global());
        // Loading the file changes only the table; the window rewrites its captions when
        // languageChanged is emitted.
        emit t.window.dialogs().languageChanged();

        // Exactly three entries after the rebuild, so the German items replace the English ones
        // instead of being appended to them.
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(0), QStringLiteral("Papierkorb"));
        QCOMPARE(combo->itemText(1), QStringLiteral("Direkt löschen"));
        QCOMPARE(combo->itemText(2), QStringLiteral("ZIP-Sicherung"));
        QCOMPARE(combo->currentIndex(), index);
        QCOMPARE(changes.count(), 0);
    }

    // A language chosen in the Options dialog shows at once, and back again.
    void switchingLanguageChangesCaptionsAtOnce()
    {
        MainWindowUnderTest t;
        const auto text = [&t](const char *name) { return t.control<QObject>(name)->property("text").toString(); };
        auto *files = t.control<TFileListView>("FileListView1");
        // Loads a file into the global table and emits languageChanged; the slot ends by choosing
        // English, so later slots start from the English table again.
        const auto choose = [&t](const QString &name) {
            kx::settings::LoadLanguage(languageFile(name), kx::settings::UiTextTable::global());
            emit t.window.dialogs().languageChanged();
        };
        QCOMPARE(text("btnFind"), QStringLiteral("&Scan"));

        choose(QStringLiteral("Deutsch.nkl"));
        QCOMPARE(text("btnFind"), QStringLiteral("&Suchen"));
        QCOMPARE(text("Label18"), QStringLiteral("Löschen mit:"));
        QCOMPARE(text("lbl_lang"), QStringLiteral("Sprache Deutsch"));
        // Column 5 is the path column; its header follows the switch in both directions.
        QCOMPARE(files->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Pfad"));
        QCOMPARE(text("Exit1"), QStringLiteral("&Beenden"));

        choose(QStringLiteral("English.nkl"));
        QCOMPARE(text("btnFind"), QStringLiteral("&Scan"));
        QCOMPARE(text("Label18"), QStringLiteral("Delete using:"));
        QCOMPARE(files->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Path"));
        QCOMPARE(text("Exit1"), QStringLiteral("E&xit"));
    }

    // A control's hint shows in panel 0 of the status bar as the pointer passes over it.
    void hintsShowInTheStatusBar()
    {
        MainWindowUnderTest t;
        auto *exit = t.control<QToolButton>("btnExit");
        QVERIFY(!exit->statusTip().isEmpty());
        // Sends the event a hover would cause straight to the button; the window has to pick the
        // tip up and put it into panel 0 of its status bar.
        QStatusTipEvent tip(exit->statusTip());
        QCoreApplication::sendEvent(exit, &tip);
        QCOMPARE(t.window.statusText(0), exit->statusTip());
    }

    void commandLineOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QList<CommandLineOption>>("options");
        // 1200 characters, longer than the 999 that are kept, so the row checks that the
        // specification is cut to its first 999 rather than dropped.
        const QString longSpecs(1200, QLatin1Char('x'));
        QTest::newRow("no arguments") << QStringList() << QList<CommandLineOption>();
        // The first argument is always the folder mask, so even "-autodel" in that place yields no
        // option.
        QTest::newRow("first argument is never an option")
            << QStringList{QStringLiteral("-autodel")} << QList<CommandLineOption>();
        // Names are lower-cased and the ignore list loses the space after its comma, "A.TMP,
        // B.TMP" becoming "a.tmp,b.tmp"; "-autoscanning" still counts as AutoScan, while
        // "-autodelete" in the next row gives nothing.
        QTest::newRow("options in their order, lower-cased")
            << QStringList{QStringLiteral("\\"), QStringLiteral("-AUTOSCAN"), QStringLiteral("-AutoDel"),
                           QStringLiteral("-Ignore=A.TMP, B.TMP"), QStringLiteral("-autoscanning")}
            << QList<CommandLineOption>{{Kind::AutoScan, {}},
                                        {Kind::AutoDelete, {}},
                                        {Kind::Ignore, QStringLiteral("a.tmp,b.tmp")},
                                        {Kind::AutoScan, {}}};
        QTest::newRow("only exact -autodel")
            << QStringList{QStringLiteral("\\"), QStringLiteral("-autodelete")} << QList<CommandLineOption>();
        QTest::newRow("at most 999 characters of file specifications")
            << QStringList{QStringLiteral("\\"), QStringLiteral("-delete=") + longSpecs}
            << QList<CommandLineOption>{{Kind::Delete, longSpecs.left(999)}};
        // Delete specifications keep their case, unlike ignore lists; that case matters, since
        // fileSpecsReachTheirFiles treats names differing only in case as two files.
        QTest::newRow("files to delete keep their case")
            << QStringList{QStringLiteral("\\"), QStringLiteral("-DELETE=/Tmp/X.LOG,C:\\A.TMP")}
            << QList<CommandLineOption>{{Kind::Delete, QStringLiteral("/Tmp/X.LOG,C:\\A.TMP")}};
    }
    void commandLineOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QList<CommandLineOption>, options);
        // Compares the whole parsed list, so the order and count of options matter as well as
        // their values.
        QCOMPARE(CommandLine(arguments).options(), options);
    }

    void commandLineReachesWindow_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("folderMask");
        QTest::addColumn<bool>("autoDelete");
        QTest::addColumn<QStringList>("ignored");
        QTest::addColumn<QStringList>("deleted");
        // Host path of C:'s Temp folder, ending in a slash so the last row can append "*.TMP" and
        // name the same files in host form.
        const QString hostTemp = kx::test::TestEnvironment::current().drivePath('C') + QStringLiteral("/Temp/");
        QTest::newRow("folder") << QStringList{QStringLiteral("\\windows\\temp")} << QStringLiteral("\\windows\\temp")
                                << false << QStringList() << QStringList();
        QTest::newRow("root and -autodel") << QStringList{QStringLiteral("\\"), QStringLiteral("-autodel")}
                                           << QStringLiteral("\\") << true << QStringList() << QStringList();
        QTest::newRow("-autodel alone is the folder mask") << QStringList{QStringLiteral("-autodel")}
                                                           << QStringLiteral("-autodel") << false << QStringList()
                                                           << QStringList();
        // The ignore list is expanded against the files that exist and lower-cased in full, folder
        // included: "C:\TEMP\*.TMP" becomes c:\temp\a.tmp and c:\temp\b.tmp.
        QTest::newRow("ignore in capitals")
            << QStringList{QStringLiteral("\\"), QStringLiteral("-IGNORE=C:\\TEMP\\*.TMP")} << QStringLiteral("\\")
            << false << QStringList{QStringLiteral("c:\\temp\\a.tmp"), QStringLiteral("c:\\temp\\b.tmp")}
            << QStringList();
        // Two -delete options add up to one list; B.tmp takes the file's own case b.tmp while the
        // typed folder C:\Temp keeps its case, and missing.tmp, which does not exist, adds
        // nothing.
        QTest::newRow("repeated -delete adds up, missing files add nothing")
            << QStringList{QStringLiteral("\\"), QStringLiteral("-delete=c:\\temp\\a.tmp"),
                           QStringLiteral("-Delete=C:\\Temp\\B.tmp,c:\\temp\\missing.tmp")}
            << QStringLiteral("\\") << false << QStringList()
            << QStringList{QStringLiteral("c:\\temp\\a.tmp"), QStringLiteral("C:\\Temp\\b.tmp")};
        // "*.*" lists keep.txt as well, but never the folder sub.tmp.
        QTest::newRow("*.* lists no folder")
            << QStringList{QStringLiteral("\\"), QStringLiteral("-delete=c:\\temp\\*.*")} << QStringLiteral("\\")
            << false << QStringList()
            << QStringList{QStringLiteral("c:\\temp\\a.tmp"), QStringLiteral("c:\\temp\\b.tmp"),
                           QStringLiteral("c:\\temp\\keep.txt")};
        // A specification given as a host path is listed in C:'s DOS form, with the file names as
        // they are on disk.
        QTest::newRow("host path gives DOS names")
            << QStringList{QStringLiteral("\\"), QStringLiteral("-delete=") + hostTemp + QStringLiteral("*.TMP")}
            << QStringLiteral("\\") << false << QStringList()
            << QStringList{QStringLiteral("C:\\Temp\\a.tmp"), QStringLiteral("C:\\Temp\\b.tmp")};
    }
    void commandLineReachesWindow()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, folderMask);
        QFETCH(bool, autoDelete);
        QFETCH(QStringList, ignored);
        QFETCH(QStringList, deleted);
        // Each row builds its own window, and the checks read the state right after construction.
        MainWindowUnderTest t(arguments);
        QCOMPARE(t.control<QLineEdit>("edtDirectory")->text(), folderMask);
        QCOMPARE(t.window.state().AutoDelete, autoDelete);
        QCOMPARE(t.window.state().IgnoreFileList.toStringList(), ignored);
        QCOMPARE(t.window.state().DeleteFileList.toStringList(), deleted);
    }

    // File specifications: a relative one starts in the current folder, names that
    // differ only in case are two files, a host name without wildcards is exactly that
    // file, a symlink to a folder is never listed, nor a name that a DOS path cannot
    // spell ("keep." would be deleted as "keep").
    void fileSpecsReachTheirFiles_data()
    {
        QTest::addColumn<QString>("option"); // "<C>" stands for C:'s host root
        QTest::addColumn<QStringList>("deleted");
        QTest::addColumn<bool>("twinsNamed"); // a message names a name of case twins
        // The two case twins and a symlink to a regular file are what a "*.log" specification
        // reaches; dirlink.log, a symlink to the folder sub, never appears.
        const QStringList twins{QStringLiteral("A.LOG"), QStringLiteral("a.log"), QStringLiteral("filelink.log")};
        const auto in = [](const QString &folder, const QStringList &names) {
            QStringList paths;
            for (const QString &name : names)
                paths.append(folder + name);
            return paths;
        };
        const QString specs = QStringLiteral("C:\\Specs\\");
        // Relative names start in the folder the test makes current, so "b.TMP" becomes
        // C:\Specs\b.tmp in the file's own case.
        QTest::newRow("relative name") << QStringLiteral("-delete=b.TMP") << in(specs, {QStringLiteral("b.tmp")})
                                       << false;
        QTest::newRow("relative wildcard") << QStringLiteral("-delete=*.log") << in(specs, twins) << false;
        QTest::newRow("relative folder") << QStringLiteral("-delete=sub\\*.*")
                                         << in(specs + QStringLiteral("sub\\"), {QStringLiteral("c.tmp")}) << false;
        QTest::newRow("DOS wildcard") << QStringLiteral("-delete=C:\\Specs\\*.LOG") << in(specs, twins) << false;
        QTest::newRow("DOS name of a twin, exact") << QStringLiteral("-delete=C:\\Specs\\A.LOG")
                                                   << in(specs, {QStringLiteral("A.LOG")}) << false;
        QTest::newRow("relative name of a twin, exact") << QStringLiteral("-delete=a.log")
                                                        << in(specs, {QStringLiteral("a.log")}) << false;
        // A DOS name that matches both twins without exactly matching either lists nothing and
        // raises one message naming it.
        QTest::newRow("DOS name of twins, neither exact") << QStringLiteral("-delete=c:\\specs\\a.Log")
                                                          << QStringList() << true;
        QTest::newRow("host wildcard") << QStringLiteral("-delete=<C>/Specs/*.log") << in(specs, twins) << false;
        QTest::newRow("host names of both twins") << QStringLiteral("-delete=<C>/Specs/a.log,<C>/Specs/A.LOG")
                                                  << in(specs, {QStringLiteral("A.LOG"), QStringLiteral("a.log")})
                                                  << false;
        QTest::newRow("host name is exact") << QStringLiteral("-delete=<C>/Specs/A.LOG")
                                            << in(specs, {QStringLiteral("A.LOG")}) << false;
        QTest::newRow("every name but folders and links to them")
            << QStringLiteral("-delete=C:\\Specs\\*.*")
            << in(specs, twins + QStringList{QStringLiteral("b.tmp"), QStringLiteral("keep")}) << false;
        // The only name with a trailing dot is never listed, so this pattern lists nothing.
        QTest::newRow("a name with a trailing dot") << QStringLiteral("-delete=C:\\Specs\\*.?") << QStringList()
                                                    << false;
        QTest::newRow("its host name") << QStringLiteral("-delete=<C>/Specs/keep.") << QStringList() << false;
    }
    void fileSpecsReachTheirFiles()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, deleted);
        QFETCH(bool, twinsNamed);
        const QString c = kx::test::TestEnvironment::current().drivePath('C');
        const QString specs = c + QStringLiteral("/Specs");
        // Rebuilds Specs from scratch for every row, so files and links made for one row cannot
        // leak into the next.
        QDir(specs).removeRecursively();
        QDir().mkpath(specs + QStringLiteral("/sub"));
        // "keep" and "keep." are created as two separate host files; only keep may ever be listed.
        for (const char *name : {"A.LOG", "a.log", "b.tmp", "sub/c.tmp", "keep", "keep."}) {
            QFile file(specs + u'/' + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // QFile::link makes symbolic links here, relative to Specs: dirlink.log points to the
        // folder sub and filelink.log to b.tmp.
        QVERIFY(QFile::link(QStringLiteral("sub"), specs + QStringLiteral("/dirlink.log")));
        QVERIFY(QFile::link(QStringLiteral("b.tmp"), specs + QStringLiteral("/filelink.log")));
        const QString startFolder = QDir::currentPath();
        // The current folder belongs to the whole process; the guard restores it even when a check
        // fails, so later slots do not resolve relative paths inside Specs.
        const auto backHome = qScopeGuard([&startFolder] { QDir::setCurrent(startFolder); });
        QVERIFY(QDir::setCurrent(specs));

        // Created before the window, so messages raised while the constructor expands the
        // specification are recorded here.
        kx::platform::ScriptedAnswerer answerer;
        // replace changes option itself, so the later option.mid(8) sees the host path in place of
        // "<C>".
        MainWindowUnderTest t({QStringLiteral("\\"), option.replace(QStringLiteral("<C>"), c)});
        QStringList listed = t.window.state().DeleteFileList.toStringList();
        // Both lists are sorted first: the order in which files are listed is not part of what
        // this slot checks.
        listed.sort();
        deleted.sort();
        QCOMPARE(listed, deleted);
        QCOMPARE(answerer.messages().size(), twinsNamed ? 1 : 0);
        // For the twins row, option.mid(8) drops the eight characters of "-delete=", leaving the
        // specification the message must end with.
        if (twinsNamed)
            QVERIFY(answerer.messages().constFirst().text.endsWith(option.mid(8)));
    }

    void postStartSteps_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("closes");
        QTest::newRow("no arguments") << QStringList() << false;
        QTest::newRow("folder only") << QStringList{QStringLiteral("\\windows\\temp")} << false;
        QTest::newRow("-autodel alone") << QStringList{QStringLiteral("-autodel")} << false;
        // Only a folder followed by -autodel closes the window by itself; "-autodel" in first
        // place is just a folder mask.
        QTest::newRow("root and -autodel") << QStringList{QStringLiteral("\\"), QStringLiteral("-autodel")} << true;
    }
    void postStartSteps()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, closes);
        MainWindowUnderTest t(arguments);
        t.window.show();
        // Called directly after show(), so its effects can be checked at once.
        t.window.runPostStartSteps();
        QCOMPARE(t.window.helpFile(), QStringLiteral("\\help\\Kestrix99.hlp"));
        // The drive list pre-selects the fixed disk C:.
        QCOMPARE(t.window.windowTitle(), QStringLiteral("Kestrix 99 - C: "));
        // Since init deleted the hive, DirectoryMask exists afterwards only if the window closed
        // and wrote its settings back.
        QCOMPARE(t.window.isVisible(), !closes);
        // Closing writes the settings back.
        QCOMPARE(storedMainValue(QStringLiteral("DirectoryMask")) != QStringLiteral("<missing>"), closes);
    }

    void creationSteps()
    {
        MainWindowUnderTest t;
        // StartupComplete means construction got through the stored settings;
        // incompleteStartupClosesOnActivation shows the false case.
        QVERIFY(t.window.state().StartupComplete);
        QCOMPARE(t.window.statusText(2), QStringLiteral("v4.3 (658)"));
        QVERIFY(t.control<QToolButton>("RxSpeedButton2")->isChecked());
        // With nothing listed, Delete and Select All start disabled, as do the menu entries
        // checked next.
        QVERIFY(!t.control<QToolButton>("btnDelete")->isEnabled());
        QVERIFY(!t.control<QToolButton>("btnSelectAll")->isEnabled());
        for (const char *entry : {"mnu_SelectAll", "Printfoundfiles1", "mnu_Delete", "mnu_Prop"})
            QVERIFY2(!t.control<QAction>(entry)->isEnabled(), entry);
        QCOMPARE(t.control<QAction>("mnuFilter31")->text(), QStringLiteral("<not set>"));
        QCOMPARE(t.control<QLabel>("lbl_active_filter")->text(), QStringLiteral("Normal Search"));
        // Both duplicate list paths lie in the folder duplicateListFolder returns.
        QCOMPARE(t.window.duplicates().savedListFile(), kx::platform::userDataFolder() + QStringLiteral("/sys/Saved.kdl"));
        QCOMPARE(t.window.duplicates().newListFile(), kx::platform::userDataFolder() + QStringLiteral("/sys/New.kdl"));
    }

    // A mask list stored with the wrong type stops the creation: the window then
    // closes itself when it is first activated.
    void incompleteStartupClosesOnActivation()
    {
        {
            // The braces limit this registry object's life, so its save is done and it is
            // destroyed before the window opens the same location.
            kx::platform::Registry registry(kx::platform::RegistryLocation::program(), false);
            kx::platform::RegistryKey key = registry.openKey(
                kx::platform::RegistryRoot::CurrentUser, QStringLiteral("Software\\Norvale\\Kestrix 99"), true);
            // A number is stored where the mask list is expected, which is what stops the creation
            // part way.
            QVERIFY(key.writeDword(QStringLiteral("FilesToFind"), 1));
            QVERIFY(registry.save());
        }
        MainWindowUnderTest t;
        QVERIFY(!t.window.state().StartupComplete);
        t.window.show();
        // Called directly as the window's first activation; since startup did not complete, the
        // window closes itself.
        t.window.FormActivate();
        QVERIFY(!t.window.isVisible());
    }

    void windowsCreatedHiddenInOrder()
    {
        // A store of its own, since ProgramWindows takes a store and a command line just as
        // TfrmMain does.
        kx::settings::SettingsStore store;
        const kx::app::ProgramWindows windows(store, CommandLine());
        QStringList classes;
        for (const QWidget *window : windows.windows()) {
            QVERIFY2(!window->isVisible(), window->metaObject()->className());
            classes.append(QLatin1String(window->metaObject()->className()));
        }
        // Fourteen classes in creation order, the main window first; the loop above already proved
        // none of them visible.
        QCOMPARE(classes, (QStringList{"TfrmMain", "TfrmControlPanel", "TfrmAbout", "Tfilter_settings", "TfrmSplash",
                                       "TfrmFileProperties", "TfrmDriveInfo", "TfrmCredits", "TfrmInfo",
                                       "TfrmRuntimeError", "TfrmPrintStatus", "TfrmSysInfo", "TfrmDir", "TfrmLog"}));
        // The main window is the very object first in the list, not a second instance.
        QCOMPARE(&windows.mainWindow(), windows.windows().front());
    }

    void registryObjectFollowsRegMode()
    {
        MainWindowUnderTest t;
        t.window.show();
        // Reg mode opens registry access on the test environment's prefix folder and puts the
        // registry panel and list where the folder panel and file list were.
        t.window.switchMode(kx::app::ScanMode::Reg);
        // The newly shown panels' geometry is read next, so the layouts must run first.
        t.settle();
        QVERIFY(t.window.state().RegistryModeActive);
        QVERIFY(t.window.registry().registryAccess());
        QCOMPARE(t.window.registry().registryAccess()->location().folder, kx::test::TestEnvironment::current().winePrefix());
        QVERIFY(t.shows("RegPanel") && t.shows("RegList"));
        QCOMPARE(t.widget("RegPanel")->geometry(), t.widget("Panel4")->geometry());
        QCOMPARE(t.widget("RegList")->geometry(), t.widget("FileListView1")->geometry());
        for (const char *shown : {"RxSpeedButton5", "RxSpeedButton6", "RxSpeedButton7"})
            QVERIFY2(t.shows(shown), shown);
        for (const char *hidden : {"btnFind", "btnSearch", "btnSelectAll", "btnDelete"})
            QVERIFY2(!t.shows(hidden), hidden);

        // Leaving Reg drops the registry access object again and hides both registry controls.
        t.window.switchMode(kx::app::ScanMode::Tmp);
        QVERIFY(!t.window.state().RegistryModeActive);
        QVERIFY(!t.window.registry().registryAccess());
        QVERIFY(!t.shows("RegPanel") && !t.shows("RegList") && !t.shows("dup_panel"));
        QVERIFY(t.shows("btnFind") && t.widget("btnFind")->isEnabled());
        // Nothing is listed to select.
        QVERIFY(t.shows("btnSelectAll") && !t.widget("btnSelectAll")->isEnabled());
        QVERIFY(t.shows("btnDelete"));
        QVERIFY(!t.shows("btnSearch") && !t.widget("btnSearch")->isEnabled());
        QVERIFY(!t.shows("RxSpeedButton5"));

        // Reg then Dup: the Dup switch must also drop the registry access that Reg opened.
        t.window.switchMode(kx::app::ScanMode::Reg);
        t.window.switchMode(kx::app::ScanMode::Dup);
        QVERIFY(!t.window.state().RegistryModeActive);
        QVERIFY(!t.window.registry().registryAccess());
        QVERIFY(t.control<QToolButton>("RxSpeedButton3")->isChecked());
        QVERIFY(t.shows("dup_panel") && !t.shows("RegPanel"));
        QVERIFY(t.shows("btnSearch") && t.widget("btnSearch")->isEnabled());
        QVERIFY(!t.shows("btnFind") && !t.widget("btnFind")->isEnabled());
        QVERIFY(t.shows("btnSelectAll") && !t.widget("btnSelectAll")->isEnabled());
        QVERIFY(t.shows("btnDelete") && !t.shows("RxSpeedButton7"));
    }

    void modeSwitchAndFoundFiles_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("Dup") << int(kx::app::ScanMode::Dup) << true;
        QTest::newRow("Tmp") << int(kx::app::ScanMode::Tmp) << true;
        QTest::newRow("Reg") << int(kx::app::ScanMode::Reg) << false;
    }
    void modeSwitchAndFoundFiles()
    {
        QFETCH(int, mode);
        QFETCH(bool, emptied);
        MainWindowUnderTest t;
        auto *list = t.control<TFileListView>("FileListView1");
        // Two entries are added directly, without a scan, so the list holds something a switch can
        // empty.
        for (const char *name : {"a.tmp", "b.tmp"}) {
            kx::scan::FoundFile file;
            file.dosFolder = QStringLiteral("C:\\Temp");
            file.name = QLatin1String(name);
            list->AddFile(file);
        }
        const char *counters[] = {"s_lbl_size", "s_lbl_found", "s_lbl_scdirs"};
        // Counters are set to a value no switch would produce, to see whether a switch resets them
        // to "0".
        for (const char *counter : counters)
            t.control<QLabel>(counter)->setText(QStringLiteral("12"));

        // The data column holds an int, so each case turns it back into the enum and calls
        // switchMode with that mode.
        switch (kx::app::ScanMode(mode)) {
        case kx::app::ScanMode::Tmp: t.window.switchMode(kx::app::ScanMode::Tmp); break;
        case kx::app::ScanMode::Dup: t.window.switchMode(kx::app::ScanMode::Dup); break;
        case kx::app::ScanMode::Reg: t.window.switchMode(kx::app::ScanMode::Reg); break;
        }
        QCOMPARE(int(t.window.state().ScanMode), mode);
        // Switching to Tmp, the mode the window starts in, still empties the list; only Reg keeps
        // both entries and the counters.
        QCOMPARE(t.window.foundFileCount(), emptied ? 0 : 2);
        for (const char *counter : counters)
            QCOMPARE(t.control<QLabel>(counter)->text(), emptied ? QStringLiteral("0") : QStringLiteral("12"));
    }

    // Properties reach the selected entry's own file (never its case twin, which the
    // lower-cased caption would name); the entry of a file that is gone leaves the list
    // without a message.
    void propertiesOfTheSelectedEntry()
    {
        // Report.doc and report.doc are case twins on the host; gone.doc added below is never
        // created.
        const QString folder = kx::test::TestEnvironment::current().makeFolder(QStringLiteral("drive_c/Props"));
        kx::test::TestEnvironment::current().makeFile(QStringLiteral("drive_c/Props/Report.doc"), "duplicate");
        kx::test::TestEnvironment::current().makeFile(QStringLiteral("drive_c/Props/report.doc"), "other");
        MainWindowUnderTest t;
        TfrmFileProperties dialog;
        t.window.dialogs().attachFileProperties(dialog);
        auto *list = t.control<TFileListView>("FileListView1");
        for (const char *name : {"Report.doc", "gone.doc"}) {
            kx::scan::FoundFile file;
            file.dosFolder = QStringLiteral("C:\\Props");
            file.hostFolder = folder;
            file.name = QLatin1String(name);
            list->AddFile(file);
        }
        // Flushing puts both pending entries into the model, so rows can be selected by index
        // right away.
        list->model()->flushPending();
        const auto select = [&](int row) {
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        };

        kx::platform::ScriptedAnswerer answerer;
        QString shownFile;
        // The queued handler records which file the dialog was given and closes it with a default
        // answer.
        answerer.queueDialog([&](const kx::platform::DialogRequest &request) {
            shownFile = qobject_cast<TfrmFileProperties *>(request.dialog)->fileName();
            return kx::platform::DialogAnswer{};
        });
        select(0);
        t.window.dialogs().showFileProperties();
        // The host path of the entry's own name, Report.doc, not that of the twin report.doc.
        QCOMPARE(shownFile, folder + QStringLiteral("/Report.doc"));

        select(1);
        t.window.dialogs().showFileProperties();
        // Still one dialog: the missing file opened none, raised no message, and its entry left
        // the list, leaving only Report.doc.
        QCOMPARE(answerer.dialogs().size(), 1);
        QVERIFY(answerer.messages().isEmpty());
        QCOMPARE(listRows(*list).size(), 1);
        QVERIFY(listRows(*list).first().startsWith(QStringLiteral("Report.doc|")));
    }

    void emptiedFolderMaskBecomesRoot()
    {
        MainWindowUnderTest t({QStringLiteral("\\windows")});
        auto *folderMask = t.control<QLineEdit>("edtDirectory");
        // clear() empties the text; the window puts the root "\" back at once.
        folderMask->clear();
        QCOMPARE(folderMask->text(), QStringLiteral("\\"));
        folderMask->setText(QStringLiteral("\\temp"));
        // Selecting all and deleting by keys takes the editing path a user would, which must give
        // the same root.
        QTest::keyClick(folderMask, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(folderMask, Qt::Key_Backspace);
        QCOMPARE(folderMask->text(), QStringLiteral("\\"));
    }

    void closeDuringScan_data()
    {
        QTest::addColumn<bool>("byExitButton");
        QTest::newRow("exit button") << true;
        QTest::newRow("window's close box") << false;
    }
    void closeDuringScan()
    {
        QFETCH(bool, byExitButton);
        MainWindowUnderTest t;
        t.window.show();
        // The mask typed here is what the final check expects to find stored after closing.
        t.control<QLineEdit>("edtDirectory")->setText(QStringLiteral("\\windows\\temp"));
        // Puts the junk scan into its scanning state without running a scan, so closing meets a
        // scan in progress.
        t.window.junkFiles().enterScanningState();
        if (byExitButton)
            t.control<QToolButton>("btnExit")->click();
        else
            t.window.close();
        // Either way of closing asks the running scan to stop, hides the window and stores the
        // settings.
        QVERIFY(t.window.state().StopRequested);
        QVERIFY(!t.window.isVisible());
        QCOMPARE(storedMainValue(QStringLiteral("DirectoryMask")), QStringLiteral("\\windows\\temp"));
    }

    void scanButtonStopsRunningScan()
    {
        MainWindowUnderTest t;
        auto *scan = t.control<QToolButton>("btnFind");
        // While idle, a click on Scan does not request a stop.
        scan->click();
        QVERIFY(!t.window.state().StopRequested);
        t.window.junkFiles().enterScanningState();
        // In the scanning state the same button asks the scan to stop.
        scan->click();
        QVERIFY(t.window.state().StopRequested);
    }

    // The Tmp mode's commands after each step; "Disk information.." needs exactly one
    // selected drive (C: alone is pre-selected once the drive list is filled).
    void tmpCommandState_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<bool>("print");
        QTest::addColumn<bool>("idleControls");
        QTest::addColumn<bool>("diskInformation");
        QTest::newRow("scanning") << "scanning" << false << false << false << false;
        QTest::newRow("ended with files") << "files listed" << true << true << true << false;
        QTest::newRow("ended without files") << "nothing listed" << false << false << true << false;
        // Only runPostStartSteps fills the drive list and selects C: alone, which is the one case
        // that enables Disk information.
        QTest::newRow("start, one drive selected") << "drives filled" << false << false << true << true;
        QTest::newRow("Reg, then Tmp: nothing listed") << "reg then tmp" << false << false << true << false;
    }
    void tmpCommandState()
    {
        QFETCH(QString, step);
        QFETCH(bool, selectAll);
        QFETCH(bool, print);
        QFETCH(bool, idleControls);
        QFETCH(bool, diskInformation);
        MainWindowUnderTest t;
        // Delete, Properties and panel 1 are set beforehand, so every step has to turn them off or
        // clear them itself.
        t.widget("btnDelete")->setEnabled(true);
        t.control<QAction>("mnu_Prop")->setEnabled(true);
        t.window.setStatusText(1, QStringLiteral(" \\temp.."));
        if (step == QLatin1String("scanning")) {
            t.window.junkFiles().enterScanningState();
        } else if (step == QLatin1String("drives filled")) {
            t.window.runPostStartSteps();
        } else if (step == QLatin1String("reg then tmp")) {
            t.window.switchMode(kx::app::ScanMode::Reg);
            t.window.switchMode(kx::app::ScanMode::Tmp);
        } else {
            // Every other step ends the scan; true means files were listed, false that nothing
            // was.
            t.window.junkFiles().leaveScanningState(step == QLatin1String("files listed"));
        }
        QCOMPARE(t.widget("btnSelectAll")->isEnabled(), selectAll);
        QCOMPARE(t.control<QAction>("mnu_SelectAll")->isEnabled(), selectAll);
        QVERIFY(!t.widget("btnDelete")->isEnabled());
        QVERIFY(!t.control<QAction>("mnu_Delete")->isEnabled());
        QVERIFY(!t.control<QAction>("mnu_Prop")->isEnabled());
        QCOMPARE(t.control<QAction>("Printfoundfiles1")->isEnabled(), print);
        QCOMPARE(t.widget("DiskListView1")->isEnabled(), idleControls);
        QCOMPARE(t.control<QAction>("Diskinformation1")->isEnabled(), diskInformation);
        // A mode switch would empty the list the scan is filling.
        QCOMPARE(t.widget("RxSpeedButton3")->isEnabled(), idleControls);
        // While scanning the search keeps its folder in panel 1; files listed clear it.
        if (step == QLatin1String("scanning") || step == QLatin1String("files listed"))
            QCOMPARE(t.window.statusText(1).isEmpty(), step == QLatin1String("files listed"));
    }

    // Enabled commands as letters: S Scan, D the Dup mode's Scan, A Select All,
    // X Delete, P Properties, R Print, M mode buttons and drive list, O Options.
    void commandStateOfFacts_data()
    {
        QTest::addColumn<CommandFacts>("facts");
        QTest::addColumn<QString>("enabled");
        // Builds the facts for one row; selectAllOffered and printOffered always move together
        // here.
        const auto facts = [](ScanMode mode, Phase phase, int selected, bool offered) {
            CommandFacts f;
            f.mode = mode;
            f.phase = phase;
            f.selectedFiles = selected;
            f.selectAllOffered = offered;
            f.printOffered = offered;
            return f;
        };
        // "start" in Tmp mode, with nothing listed, enables Scan, the mode buttons with the drive
        // list, and Options, and nothing else.
        QTest::newRow("start") << facts(ScanMode::Tmp, Phase::Idle, 0, false) << "SMO";
        QTest::newRow("files listed") << facts(ScanMode::Tmp, Phase::Idle, 0, true) << "SARMO";
        // One selected file adds Delete and Properties; two selected keep Delete but drop
        // Properties, which needs exactly one file.
        QTest::newRow("one selected") << facts(ScanMode::Tmp, Phase::Idle, 1, true) << "SAXPRMO";
        QTest::newRow("two selected") << facts(ScanMode::Tmp, Phase::Idle, 2, true) << "SAXRMO";
        // A junk scan leaves only Scan, which stops it, and Options.
        QTest::newRow("junk scan fills the list") << facts(ScanMode::Tmp, Phase::Scanning, 1, true) << "SO";
        QTest::newRow("dup mode") << facts(ScanMode::Dup, Phase::Idle, 1, false) << "DXPMO";
        QTest::newRow("dup mode, files listed") << facts(ScanMode::Dup, Phase::Idle, 2, true) << "DAXRMO";
        // Scan stays enabled: it is the search's Stop.
        QTest::newRow("duplicate search") << facts(ScanMode::Dup, Phase::Searching, 2, true) << "D";
        QTest::newRow("duplicate search, one selected") << facts(ScanMode::Dup, Phase::Searching, 1, true) << "D";
        CommandFacts optionsOpen = facts(ScanMode::Tmp, Phase::Idle, 0, true);
        optionsOpen.optionsOpen = true;
        // With Options open, Scan and Options itself turn off while the list commands stay
        // enabled.
        QTest::newRow("options open") << optionsOpen << "ARMO";
    }
    void commandStateOfFacts()
    {
        QFETCH(CommandFacts, facts);
        QFETCH(QString, enabled);
        const CommandState state = CommandState::of(facts);
        QString shown;
        // Each letter pairs with one flag of the state; M shows only when the mode buttons and the
        // drive list are both enabled.
        const std::pair<char, bool> flags[] = {{'S', state.scan},        {'D', state.duplicateScan},
                                               {'A', state.selectAll},   {'X', state.deleteFiles},
                                               {'P', state.properties},  {'R', state.print},
                                               {'M', state.modeButtons && state.driveList},
                                               {'O', state.options}};
        // Letters are appended in table order, so each expected string lists them in that order
        // too.
        for (const auto &[letter, on] : flags) {
            if (on)
                shown += QLatin1Char(letter);
        }
        QCOMPARE(shown, enabled);
    }

    // While a duplicate search runs, only its Stop stays enabled of what would act on the
    // list or start other work; closing the window stops the search.
    void duplicateSearchLocksTheWindow_data()
    {
        QTest::addColumn<bool>("closeWhileSearching");
        QTest::newRow("searching") << false;
        QTest::newRow("closed while searching") << true;
    }
    void duplicateSearchLocksTheWindow()
    {
        QFETCH(bool, closeWhileSearching);
        auto &environment = kx::test::TestEnvironment::current();
        environment.makeFile(QStringLiteral("drive_c/dupwin/one.txt"), "same content");
        environment.makeFile(QStringLiteral("drive_c/dupwin/two.txt"), "same content");
        // Removes stored duplicate lists, so entering Dup mode finds nothing to offer.
        QDir(duplicateListFolder()).removeRecursively();
        MainWindowUnderTest t;
        t.window.show();
        t.window.runPostStartSteps();
        t.window.switchMode(kx::app::ScanMode::Dup);
        // Stopped so its work after entering Dup mode does not run while the search's locks are
        // checked.
        t.control<QTimer>("Timer2")->stop();
        // \dupwin holds two files with the same content, which a complete search lists as two
        // entries.
        t.control<QLineEdit>("edtRootDir")->setText(QStringLiteral("\\dupwin"));
        const char *const buttons[] = {"RxSpeedButton2", "RxSpeedButton3", "RxSpeedButton4",
                                       "DiskListView1", "btnDelete", "btnSelectAll"};
        const char *const entries[] = {"mnu_Delete", "mnu_SelectAll", "Options1", "Options2"};
        bool seenBusy = false;
        QStringList enabledWhileSearching;
        // Runs at the search's first look at pending events.
        QMetaObject::invokeMethod(
            &t.window,
            [&] {
                seenBusy = t.window.duplicates().duplicateSearch()->isBusy();
                for (const char *name : buttons) {
                    if (t.widget(name)->isEnabled())
                        enabledWhileSearching << QLatin1String(name);
                }
                for (const char *name : entries) {
                    if (t.control<QAction>(name)->isEnabled())
                        enabledWhileSearching << QLatin1String(name);
                }
                if (!t.widget("btnSearch")->isEnabled())
                    enabledWhileSearching << QStringLiteral("no Stop");
                // Closing from inside the search must stop it, and the list then stays empty.
                if (closeWhileSearching)
                    t.window.close();
            },
            Qt::QueuedConnection);
        // click() returns only after the search has ended, so seenBusy and the recorded names are
        // filled by then.
        t.control<QToolButton>("btnSearch")->click();
        QVERIFY(seenBusy);
        QCOMPARE(enabledWhileSearching, QStringList());
        QVERIFY(!t.window.duplicates().duplicateSearch()->isBusy());
        // An uninterrupted search lists both copies; one stopped by closing lists none.
        QCOMPARE(t.control<TFileListView>("FileListView1")->count(), closeWhileSearching ? 0 : 2);
        // Once the search is over, the mode buttons, the drive list and Options are enabled again.
        for (const char *name : {"RxSpeedButton2", "DiskListView1"})
            QVERIFY2(t.widget(name)->isEnabled(), name);
        QVERIFY(t.control<QAction>("Options1")->isEnabled());
    }

    // A Delete that would leave no listed copy of a duplicate asks first, naming the
    // group's head; No keeps that whole group. A group that keeps a copy is not asked about.
    void deletingEveryCopyAsksFirst_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void deletingEveryCopyAsksFirst()
    {
        using Place = kx::scan::FileListModel::GroupPlace;
        using kx::platform::DialogButton;
        QFETCH(bool, confirmed);
        MainWindowUnderTest t;
        t.window.switchMode(kx::app::ScanMode::Dup);
        t.control<QTimer>("Timer2")->stop();
        auto *list = t.control<TFileListView>("FileListView1");
        // Two groups: Photo.JPG heads copy.jpg, and a.txt heads b.txt.
        const std::pair<const char *, Place> files[] = {
            {"Photo.JPG", Place::Head}, {"copy.jpg", Place::Member}, {"a.txt", Place::Head}, {"b.txt", Place::Member}};
        QStringList hostPaths;
        for (const auto &[name, place] : files) {
            const QString host = kx::test::TestEnvironment::current().makeFile(
                QStringLiteral("drive_c/whole/") + QLatin1String(name), QByteArray(3, name[0]));
            const std::optional<kx::platform::FolderEntry> entry = kx::platform::describeHostFile(host);
            QVERIFY(entry);
            // Entries go straight into the model with their group place instead of coming from a
            // search.
            list->model()->addFile(
                kx::scan::FoundFile::fromEntry(QStringLiteral("C:\\whole"), QFileInfo(host).path(), *entry), place);
            hostPaths << host;
        }
        // Rows 0 and 1 are the whole Photo group; row 3 is only b.txt, so its group keeps a.txt
        // listed.
        for (const int row : {0, 1, 3})
            list->setRowSelected(row, true);

        kx::platform::ScriptedAnswerer answerer;
        answerer.queueButton(confirmed ? DialogButton::Yes : DialogButton::No);
        t.control<QToolButton>("btnDelete")->click();

        QVERIFY(!answerer.messages().isEmpty());
        const kx::platform::MessageRequest &question = answerer.messages().first();
        QCOMPARE(question.text, QStringLiteral("Delete every copy of Photo.JPG?"));
        // No is the default button, so accepting the default keeps every copy of the group.
        QCOMPARE(question.buttons, DialogButton::Yes | DialogButton::No);
        QCOMPARE(question.defaultButton, DialogButton::No);
        for (const kx::platform::MessageRequest &later : answerer.messages().mid(1))
            QVERIFY2(!later.text.startsWith(QStringLiteral("Delete every copy")), qPrintable(later.text));
        // With Yes both Photo files are gone and one row, a.txt, remains; with No the Photo group
        // and a.txt stay, three rows; b.txt is deleted either way.
        const bool exists[] = {!confirmed, !confirmed, true, false};
        for (int n = 0; n < 4; ++n)
            QVERIFY2(QFileInfo::exists(hostPaths.at(n)) == exists[n], qPrintable(hostPaths.at(n)));
        QCOMPARE(list->count(), confirmed ? 1 : 3);
    }

    // Every mode switch leaves each command's menu twin in the state of its button.
    void menuTwinsFollowTheModeSwitch_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("Tmp") << int(ScanMode::Tmp);
        QTest::newRow("Dup") << int(ScanMode::Dup);
        QTest::newRow("Reg") << int(ScanMode::Reg);
    }
    void menuTwinsFollowTheModeSwitch()
    {
        QFETCH(int, mode);
        MainWindowUnderTest t;
        // Every row starts from Dup mode, so the Dup row switches to the mode already active.
        t.window.switchMode(kx::app::ScanMode::Dup);
        switch (ScanMode(mode)) {
        case ScanMode::Tmp: t.window.switchMode(kx::app::ScanMode::Tmp); break;
        case ScanMode::Dup: t.window.switchMode(kx::app::ScanMode::Dup); break;
        case ScanMode::Reg: t.window.switchMode(kx::app::ScanMode::Reg); break;
        }
        const std::pair<const char *, const char *> twins[] = {{"btnSelectAll", "mnu_SelectAll"},
                                                               {"btnDelete", "mnu_Delete"}};
        // Each button is compared with its menu entry, whatever state the two are in.
        for (const auto &[button, entry] : twins)
            QVERIFY2(t.widget(button)->isEnabled() == t.control<QAction>(entry)->isEnabled(), entry);
    }

    void layoutGeometry()
    {
        MainWindowUnderTest t;
        t.window.show();
        // Shown and settled, so sizes come from the layouts rather than from defaults.
        t.settle();
        // The width is fixed at 640 by equal minimum and maximum; the height only has a floor of
        // 480.
        QCOMPARE(t.window.width(), 640);
        QCOMPARE(t.window.minimumWidth(), 640);
        QCOMPARE(t.window.maximumWidth(), 640);
        QCOMPARE(t.window.minimumHeight(), 480);

        // Wider than the design's 100 pixels: the German captions need it.
        for (const char *button : {"btnFind", "btnSelectAll", "btnDelete", "Label12"})
            QCOMPARE(t.widget(button)->size(), QSize(132, 28));
        QCOMPARE(t.widget("btnSearch")->geometry(), t.widget("btnFind")->geometry());
        QCOMPARE(t.widget("RxSpeedButton5")->geometry(), t.widget("btnFind")->geometry());
        QCOMPARE(t.widget("RxSpeedButton6")->geometry(), t.widget("btnSelectAll")->geometry());
        QCOMPARE(t.widget("RxSpeedButton7")->geometry(), t.widget("btnDelete")->geometry());
        QCOMPARE(t.widget("scan_anim")->size(), QSize(48, 48));
        QCOMPARE(t.widget("Image2")->height(), 62);

        const QRect panel4 = t.widget("Panel4")->geometry();
        // Panel4 starts below the 62-pixel Image2 band and spans the full width of 640.
        QCOMPARE(panel4, QRect(0, 62, 640, 127));
        const QRect dupPanel = t.widget("dup_panel")->geometry();
        // The folder mask's label, edit and Label2 all fall inside dup_panel's rectangle.
        for (const char *covered : {"Label3", "edtDirectory", "Label2"})
            QVERIFY2(dupPanel.contains(t.widget(covered)->geometry()), covered);

        const QWidget *sideBar = t.widget("Panel6");
        QCOMPARE(sideBar->width(), 35);
        // The side bar's right edge maps to x 640, flush with the window's right side, and the
        // file list ends exactly where the side bar starts.
        QCOMPARE(sideBar->mapTo(&t.window, QPoint(sideBar->width(), 0)).x(), 640);
        QCOMPARE(t.widget("FileListView1")->geometry().right() + 1, sideBar->geometry().left());

        // The status panels sit side by side from x 0: 0 to 160, 160 to 560 and 560 to 640,
        // filling the width.
        const int widths[] = {160, 400, 80};
        int left = 0;
        for (int panel = 0; panel < 3; ++panel) {
            const QWidget *section = t.widget(QByteArray("status_panel" + QByteArray::number(panel)).constData());
            QCOMPARE(section->geometry().left(), left);
            QCOMPARE(section->width(), widths[panel]);
            left += widths[panel];
        }

        // These controls sit at or beyond x 640, outside the fixed width, so they never show.
        for (const char *outside : {"Label11", "sys_close", "main_caption", "lbl_caption", "Label10"}) {
            const QWidget *control = t.widget(outside);
            QVERIFY2(control->mapTo(&t.window, QPoint(0, 0)).x() >= 640, outside);
        }
    }

    void startHeightBecomesMinimum()
    {
        {
            // The first window is closed and destroyed inside its own scope before the second is
            // made, so the second reads what the first stored.
            MainWindowUnderTest first;
            first.window.resize(640, 600);
            first.window.close();
        }
        // Closing stored the height as the string "600".
        QCOMPARE(storedMainValue(QStringLiteral("FormH")), QStringLiteral("600"));
        MainWindowUnderTest second;
        QCOMPARE(second.window.height(), 600);
        // The stored height becomes the minimum tracking size, 640 by 600.
        QCOMPARE(second.window.state().MinTrackSize, QSize(640, 600));
        // A request below 600 leaves the height at 600; the wider request after it keeps the width
        // at 640 while the height grows to 700.
        second.window.resize(640, 500);
        QCOMPARE(second.window.height(), 600);
        second.window.resize(700, 700);
        QCOMPARE(second.window.size(), QSize(640, 700));
    }

    // Leaving the window in the Dup mode saves the found list; entering the Dup mode
    // later offers the skip list and the saved list, and loading gives the same list.
    void duplicateListsSavedAndOffered()
    {
        using kx::platform::DialogButton;
        using kx::settings::UiTextKey;
        using kx::settings::uiText;
        // Removing the sys folder makes sure the lists read below are the ones this slot writes.
        const QString sys = duplicateListFolder();
        QDir(sys).removeRecursively();
        QStringList before;
        {
            MainWindowUnderTest t;
            t.window.switchMode(kx::app::ScanMode::Dup);
            auto *list = t.control<TFileListView>("FileListView1");
            // Real files: a reloaded entry is offered only while its file is unchanged.
            for (const char *name : {"one, \"two\".txt", "b  c.txt"}) {
                const QString host = kx::test::TestEnvironment::current().makeFile(
                    QStringLiteral("drive_c/data/") + QString::fromUtf8(name), QByteArray(1234, 'd'));
                QVERIFY(list->AddFile(QStringLiteral("C:\\data\\") + QString::fromUtf8(name), host));
            }
            // Rows are captured before the window is destroyed; destroying it in Dup mode writes
            // Saved.kdl and New.kdl.
            before = listRows(*list);
        }
        QFile saved(sys + QStringLiteral("Saved.kdl"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The saved list ends each of its lines with CR LF, two lines in all.
        QCOMPARE(saved.readAll().count("\r\n"), 2);
        QVERIFY(QFile::exists(sys + QStringLiteral("New.kdl")));
        QFile skip(sys + QStringLiteral("Skip.kdl"));
        // A skip list written by hand with one entry, which the next Dup mode should offer and
        // load.
        QVERIFY(skip.open(QIODevice::WriteOnly));
        skip.write("C:\\data\\keep.me\r\n");
        skip.close();

        kx::platform::ScriptedAnswerer answerer;
        // Two Yes answers: the window asks once for each list it offers, and both are accepted.
        answerer.queueButton(DialogButton::Yes);
        answerer.queueButton(DialogButton::Yes);
        MainWindowUnderTest t;
        t.window.switchMode(kx::app::ScanMode::Dup);
        // The questions come some time after entering Dup mode, so the check polls for up to 5000
        // milliseconds.
        QTRY_COMPARE_WITH_TIMEOUT(answerer.messages().size(), 2, 5000);
        const UiTextKey firsts[] = {UiTextKey::lng_dup_str01, UiTextKey::lng_dup_str02};
        for (int n = 0; n < 2; ++n) {
            const kx::platform::MessageRequest &question = answerer.messages().at(n);
            QCOMPARE(question.title, QStringLiteral("Kestrix 99, Duplicates.."));
            QCOMPARE(question.kind, kx::platform::MessageKind::Question);
            QCOMPARE(question.buttons, DialogButton::Yes | DialogButton::No);
            const QString year = QString::number(QDate::currentDate().year());
            // Each question begins with its own opening text, a CR, the date text, a space and
            // this year followed by '-', and ends with two CRs and a closing text.
            QVERIFY2(question.text.startsWith(uiText(firsts[n]) + u'\r' + uiText(UiTextKey::lng_dup_str03) + u' ' + year + u'-'),
                     qPrintable(question.text));
            QVERIFY(question.text.endsWith(QStringLiteral("\r\r") + uiText(UiTextKey::lng_dup_str07)));
        }
        auto *list = t.control<TFileListView>("FileListView1");
        // The accepted saved list rebuilds the very rows captured before, names included.
        QCOMPARE(listRows(*list), before);
        QVERIFY(t.window.duplicates().duplicateSearch()->collector().skipFileList().contains(QStringLiteral("C:\\data\\keep.me")));
        // The first line never counts.
        QVERIFY(t.control<QLabel>("s_lbl_found")->text().endsWith(QStringLiteral(": 1")));
        // The size counter shows one file's 1234 bytes in the locale's number format.
        QCOMPARE(t.control<QLabel>("s_lbl_size")->text(), QStringLiteral("Bytes: ") + QLocale().toString(1234));
    }

    // A FIFO (or anything else that is no regular file) named as a list file is no
    // list: entering the Dup mode offers nothing and waits for no writer, and leaving
    // the window saves the list in its place.
    void duplicateListFilesThatAreNoRegularFiles()
    {
        using kx::platform::DialogButton;
        const QString sys = duplicateListFolder();
        QDir(sys).removeRecursively();
        QVERIFY(QDir().mkpath(sys));
        // Each list file is made a FIFO with owner read and write; mkfifo returns 0 on success.
        for (const char *name : {"Saved.kdl", "Skip.kdl", "New.kdl"})
            QCOMPARE(::mkfifo(QFile::encodeName(sys + QLatin1String(name)).constData(), 0600), 0);
        {
            kx::platform::ScriptedAnswerer answerer;
            // Two No answers are queued in case questions come; the check below expects none.
            answerer.queueButton(DialogButton::No);
            answerer.queueButton(DialogButton::No);
            MainWindowUnderTest t;
            t.window.switchMode(kx::app::ScanMode::Dup);
            auto *timer = t.control<QTimer>("Timer2");
            // Interval 0 lets Timer2 fire at the next event; QTRY_VERIFY then waits until it has
            // stopped, so its work is done before messages are counted.
            timer->setInterval(0);
            QTRY_VERIFY(!timer->isActive());
            QCOMPARE(answerer.messages().size(), 0);
            // Gives the list an entry, so destroying the window has something to save.
            const QString host = kx::test::TestEnvironment::current().makeFile(QStringLiteral("drive_c/data/x.txt"), "x");
            QVERIFY(t.control<TFileListView>("FileListView1")->AddFile(QStringLiteral("C:\\data\\x.txt"), host));
        }
        // Closing replaced both FIFOs with regular files holding the saved list.
        QVERIFY(QFileInfo(sys + QStringLiteral("Saved.kdl")).isFile());
        QVERIFY(QFileInfo(sys + QStringLiteral("New.kdl")).isFile());
    }

    // A maintenance program without an installed counterpart is disabled in the menu.
    void maintenanceEntriesFollowWhatIsInstalled_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("enabled");
        QTest::newRow("nothing") << QStringList() << QStringList();
        // The one program makes two entries enabled.
        QTest::newRow("wine") << QStringList{"wine"} << QStringList{"N3RegEdit1", "N5SystemConfiguration1"};
        // Of the three programs, only the first enables its entry; the other two enable nothing.
        QTest::newRow("disk utility, and tools that harm a mounted file system")
            << QStringList{"gnome-disks", "fsck", "e4defrag"} << QStringList{"Scandisk1"};
    }
    void maintenanceEntriesFollowWhatIsInstalled()
    {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, enabled);
        // A temporary folder of empty files marked executable, found by name through PATH.
        QTemporaryDir bin;
        for (const QString &name : installed) {
            QFile program(bin.path() + u'/' + name);
            QVERIFY(program.open(QIODevice::WriteOnly));
            program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
        }
        const QByteArray savedPath = qgetenv("PATH");
        // PATH belongs to the whole process; the guard puts it back even when a check fails.
        const auto restorePath = qScopeGuard([&savedPath] { qputenv("PATH", savedPath); });
        // PATH holds only the temporary folder, so no program installed on the host counts.
        qputenv("PATH", QFile::encodeName(bin.path()));
        MainWindowUnderTest t;
        auto *menu = t.window.findChild<QMenu *>(QStringLiteral("verktyg"));
        QVERIFY(menu);
        // Emitting aboutToShow runs the same refresh that opening the menu would, before the
        // entries are read.
        emit menu->aboutToShow();
        QStringList enabledNow;
        for (const QAction *entry : menu->actions()) {
            if (entry->isEnabled())
                enabledNow << entry->objectName();
        }
        // Compared as a list, so the enabled entries must also appear in menu order.
        QCOMPARE(enabledNow, enabled);
    }

    void duplicateListNotSavedOutsideDupModeOrEmpty_data()
    {
        QTest::addColumn<bool>("dupMode");
        QTest::addColumn<bool>("withEntries");
        QTest::newRow("Tmp mode with entries") << false << true;
        // Neither Tmp mode with entries nor Dup mode with an empty list writes the lists on
        // closing.
        QTest::newRow("Dup mode, empty list") << true << false;
    }
    void duplicateListNotSavedOutsideDupModeOrEmpty()
    {
        QFETCH(bool, dupMode);
        QFETCH(bool, withEntries);
        const QString sys = duplicateListFolder();
        QDir(sys).removeRecursively();
        {
            MainWindowUnderTest t;
            if (dupMode)
                t.window.switchMode(kx::app::ScanMode::Dup);
            else
                t.window.switchMode(kx::app::ScanMode::Tmp);
            if (withEntries) {
                kx::scan::FoundFile file;
                file.dosFolder = QStringLiteral("C:\\data");
                file.name = QStringLiteral("x.txt");
                t.control<TFileListView>("FileListView1")->AddFile(file);
            }
        }
        // Both files are checked, since a Dup-mode window with entries writes both when destroyed,
        // as duplicateListsSavedAndOffered shows.
        QVERIFY(!QFile::exists(sys + QStringLiteral("Saved.kdl")));
        QVERIFY(!QFile::exists(sys + QStringLiteral("New.kdl")));
    }
};

KX_TEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
