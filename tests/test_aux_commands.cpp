// The main window's auxiliary commands: the maintenance programs the Tools menu
// starts, the web addresses it will open, and the help pages F1 reaches.

#include "AppFolders.h"
#include "FilterState.h"
#include "HelpPages.h"
#include "LanguageFiles.h"
#include "LaunchFile.h"
#include "Options.h"
#include "TestEnvironment.h"
#include "TfrmControlPanel.h"
#include "UiTextTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

using kx::app::HelpPages;
using kx::platform::LaunchPlan;
using kx::test::TestEnvironment;

namespace {

// Writes a shell script that only exits with 0 and makes it executable, so a search of PATH finds
// it under the given name. A failed QVERIFY here returns from this helper only; the test is still
// marked as failed.
void makeProgram(const QString &path)
{
    QFile script(path);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexit 0\n");
    script.close();
    // Only the owner's read, write and execute bits are set, and group and others get nothing,
    // which is enough for the test user to run it.
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

} // namespace

// Each private slot is a test function, and a slot ending in _data fills the rows of the slot with
// the same name without that suffix.
class TestAuxCommands : public QObject
{
    Q_OBJECT

private slots:
    // The five files of the Tools menu, with a search path that holds only the
    // programs listed; relative: that folder is named relatively in PATH.
    void maintenanceProgram_data()
    {
        // "file" is the name the Tools menu launches and "installed" lists the stub programs made
        // in the row's bin folder. "program" is the expected program in that folder, where an
        // empty name means nothing may be planned, and "arguments" is what it must get.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<bool>("relative");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        // Tools that rewrite a mounted file system, and namesakes of the Windows programs.
        const QStringList harmful = {"fsck", "e4defrag", "xfs_fsr", "btrfs", "defrag", "scandskw.exe"};
        // With both tools present the disk utility wins, and the next row shows the SMART viewer
        // is taken only when it is alone.
        QTest::newRow("Scandisk: disk utility") << "Scandskw.exe" << QStringList{"gnome-disks", "gsmartcontrol"} << false
                                                << "gnome-disks" << QStringList();
        QTest::newRow("Scandisk: SMART viewer") << "Scandskw.exe" << QStringList{"gsmartcontrol"} << false
                                                << "gsmartcontrol" << QStringList();
        QTest::newRow("Scandisk: never fsck") << "Scandskw.exe" << harmful << false << "" << QStringList();
        // The registry scanner has no counterpart: even wine and a file named like the Windows
        // program in PATH give no plan.
        QTest::newRow("Registry Scanner: none") << "Scanregw.exe" << QStringList{"wine", "gnome-disks", "scanregw.exe"}
                                                << false << "" << QStringList();
        // regedit runs through wine with the argument "regedit", while a bare regedit.exe in PATH
        // is not taken.
        QTest::newRow("Registry Editor: wine") << "regedit.exe" << QStringList{"wine"} << false << "wine"
                                               << QStringList{"regedit"};
        QTest::newRow("Registry Editor: no wine") << "regedit.exe" << QStringList{"regedit.exe"} << false << ""
                                                  << QStringList();
        // Here PATH holds only the relative entry "bin", and a wine found there must not be
        // started, so the plan is empty.
        QTest::newRow("Registry Editor: wine in relative PATH entry") << "regedit.exe" << QStringList{"wine"} << true
                                                                      << "" << QStringList();
        QTest::newRow("Defragmenter: never") << "defrag.exe" << harmful << false << "" << QStringList();
        // winecfg through wine is preferred to the system monitor when both are installed, and the
        // next row shows the monitor used alone.
        QTest::newRow("System Configuration: winecfg") << "msconfig.exe" << QStringList{"wine", "gnome-system-monitor"}
                                                       << false << "wine" << QStringList{"winecfg"};
        QTest::newRow("System Configuration: monitor") << "msconfig.exe" << QStringList{"gnome-system-monitor"} << false
                                                       << "gnome-system-monitor" << QStringList();
        QTest::newRow("System Configuration: none") << "msconfig.exe" << QStringList{"msconfig.exe"} << false << ""
                                                    << QStringList();
    }
    void maintenanceProgram()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, installed);
        QFETCH(bool, relative);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);

        TestEnvironment &environment = TestEnvironment::current();
        // Every non-letter of the row's tag becomes "_", giving each row its own folder name. For
        // example, "Scandisk: disk utility" becomes "Scandisk__disk_utility".
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("[^A-Za-z]"), "_");
        const QString base = environment.makeFolder("tools-" + tag);
        const QString bin = environment.makeFolder("tools-" + tag + "/bin");
        for (const QString &name : installed)
            makeProgram(bin + '/' + name);

        // PATH and the current folder are changed only around planLaunch and put back right after
        // it, so later rows and tests see the original values.
        const QByteArray savedPath = qgetenv("PATH");
        const QString savedFolder = QDir::currentPath();
        // The current folder is the row's base, so the relative entry "bin" would name this row's
        // stub folder if it were searched.
        QDir::setCurrent(base);
        qputenv("PATH", relative ? QByteArray("bin") : QFile::encodeName(bin));
        // Only the file name is passed; both other arguments are empty.
        const LaunchPlan plan = kx::platform::planLaunch(file, QString(), QString());
        qputenv("PATH", savedPath);
        QDir::setCurrent(savedFolder);

        // An empty expected program means the plan must be of kind Nothing, and its other fields
        // are not checked.
        if (program.isEmpty()) {
            QCOMPARE(int(plan.kind), int(LaunchPlan::Kind::Nothing));
            return;
        }
        QCOMPARE(int(plan.kind), int(LaunchPlan::Kind::Program));
        // The planned program must be the full path inside the row's bin folder, not the bare
        // name.
        QCOMPARE(plan.program, bin + '/' + program);
        QCOMPARE(plan.arguments, arguments);
    }

    // What the help menu's two web sites may be: nothing but http and https reaches
    // the browser, so a changed setting can never start a program or open a file.
    void webAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        // The two shipped default addresses must pass, or the help menu's links would do nothing
        // out of the box.
        QTest::newRow("default maker") << QString::fromLatin1(kx::settings::DefaultMakerAddress) << true;
        QTest::newRow("default product") << QString::fromLatin1(kx::settings::DefaultProductAddress) << true;
        QTest::newRow("http") << "http://www.example.org/kestrix" << true;
        QTest::newRow("program") << "/usr/bin/xterm" << false;
        QTest::newRow("program name") << "xterm" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("mail") << "mailto:someone@example.org" << false;
        // An https address with no host is refused, just like an empty one.
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("empty") << "" << false;
    }
    void webAddress()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        // Only whether an address comes back is checked, not what it is.
        QCOMPARE(kx::platform::webAddress(address).has_value(), opened);
    }

    // Every help context the Options dialog names is an anchor of the installed
    // contents page of the language in use; the page on using help is there too. A
    // language without translated pages gets the English ones.
    void helpAnchors_data()
    {
        QTest::addColumn<QString>("languageCode");
        QTest::addColumn<QString>("pageFolder");
        // English has no code and its pages live in "help"; a language with pages uses its code as
        // the folder name.
        QTest::newRow("English") << QString() << QStringLiteral("help");
        QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("de");
        // "fr" has no translated pages, and the path-like code "../.." is not used as a folder, so
        // both fall back to the English pages.
        QTest::newRow("no translation") << QStringLiteral("fr") << QStringLiteral("help");
        QTest::newRow("no code") << QStringLiteral("../..") << QStringLiteral("help");
    }

    void helpAnchors()
    {
        QFETCH(QString, languageCode);
        QFETCH(QString, pageFolder);
        kx::settings::Options options;
        // The filter state gets a callback that always answers false, which is enough to build the
        // Options dialog without the main window.
        kx::settings::FilterState filters(options, [] { return false; });
        TfrmControlPanel panel(options, filters);
        QSet<int> contexts;
        for (const QWidget *widget : panel.findChildren<QWidget *>()) {
            // toInt() gives 0 for a widget without the property, so only the contexts that are set
            // are collected; the set merges duplicates.
            if (const int number = widget->property("helpContext").toInt())
                contexts.insert(number);
        }
        // Asking for at least six distinct contexts keeps the loop below from passing with nothing
        // to check.
        QVERIFY(contexts.size() >= 6);

        const HelpPages pages(kx::platform::resourceFolder() + QStringLiteral("/help"), languageCode);
        QVERIFY(QFile::exists(pages.usingHelp().toLocalFile()));
        // The parent folder of the contents page tells which language's pages were picked.
        QCOMPARE(QFileInfo(pages.contents().toLocalFile()).dir().dirName(), pageFolder);
        QCOMPARE(QFileInfo(pages.usingHelp().toLocalFile()).dir().dirName(), pageFolder);
        QFile contents(pages.contents().toLocalFile());
        QVERIFY(contents.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(contents.readAll());
        // Each context must map to the contents page plus a fragment, and the page must hold an
        // element with that id.
        for (const int number : contexts) {
            const QUrl page = pages.context(number);
            QCOMPARE(page.adjusted(QUrl::RemoveFragment), pages.contents());
            QVERIFY2(html.contains(QStringLiteral("id=\"%1\"").arg(page.fragment())), qPrintable(page.toString()));
        }
    }

    // F1 and the help menu open the pages of the language in use.
    void helpFollowsTheLanguage()
    {
        auto &texts = kx::settings::UiTextTable::global();
        // The scope guard reloads the bundled language even when a QCOMPARE below returns early,
        // so later tests keep the English texts.
        const auto restore = qScopeGuard([&texts] { kx::settings::LoadLanguage(kx::settings::bundledLanguageFile(), texts); });
        kx::settings::LoadLanguage(kx::settings::languagesFolder() + QStringLiteral("/Deutsch.nkl"), texts);
        // installed() goes by the language loaded into the global table when it is called: "de"
        // after German, "help" after the bundled file.
        QCOMPARE(QFileInfo(HelpPages::installed().contents().toLocalFile()).dir().dirName(), QStringLiteral("de"));
        kx::settings::LoadLanguage(kx::settings::bundledLanguageFile(), texts);
        QCOMPARE(QFileInfo(HelpPages::installed().contents().toLocalFile()).dir().dirName(), QStringLiteral("help"));
    }

    // F1 takes the help context of the focused control, else of its nearest parent.
    void contextOfNearestParent()
    {
        QWidget page;
        page.setProperty("helpContext", 2200);
        QWidget group(&page);
        QWidget box(&group);
        box.setProperty("helpContext", 2201);
        QWidget other(&group);
        // box has its own context; other has none, and neither has group, so page's 2200 is the
        // nearest one.
        QCOMPARE(HelpPages::contextOf(&box), 2201);
        QCOMPARE(HelpPages::contextOf(&other), 2200);
        // A null widget, or one with no context on itself or any parent, gives 0.
        QCOMPARE(HelpPages::contextOf(nullptr), 0);
        QWidget plain;
        QCOMPARE(HelpPages::contextOf(&plain), 0);
    }
};

KX_TEST_MAIN(TestAuxCommands)
#include "test_aux_commands.moc"
