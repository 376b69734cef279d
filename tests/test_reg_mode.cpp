// The main window's Reg mode: Start, Stop and Clean on the real window over small hives
// in the test's Wine prefix, the list, the panel's fields and the command state.

#include "CommandState.h"
#include "FileReportView.h"
#include "FlatScrollBars.h"
#include "HiveFormat.h"
#include "NamedControl.h"
#include "Options.h"
#include "Registry.h"
#include "ScriptedAnswerer.h"
#include "SettingsStore.h"
#include "TFileListView.h"
#include "TestEnvironment.h"
#include "TfrmLog.h"
#include "MainDialogs.h"
#include "RegController.h"
#include "TfrmMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

using kx::app::CommandFacts;
using kx::app::CommandState;
using kx::app::Phase;
using kx::app::ScanMode;
using kx::platform::Registry;
using kx::platform::RegistryKey;
using kx::platform::RegistryLocation;
using kx::platform::RegistryRoot;
using kx::test::TestEnvironment;

// A string value of the test's hives.
struct Value
{
    // Which hive holds the value; key is the path under that root, and name and data are the
    // value's name and string.
    RegistryRoot root;
    QString key;
    QString name;
    QString data;
};

// Registering both types lets QTest data rows carry them and QFETCH read them back.
Q_DECLARE_METATYPE(CommandFacts)
Q_DECLARE_METATYPE(Value)

namespace {

// The prefix's hives hold exactly these string values (and the drive types).
void writeHives(const QList<Value> &values)
{
    TestEnvironment &environment = TestEnvironment::current();
    const QString prefix = environment.winePrefix();
    // Removing the user hives drops values left by earlier tests before the new ones are written.
    QFile::remove(prefix + "/user.reg");
    QFile::remove(prefix + "/userdef.reg");
    // Drive C is registered again as a hard disk at its usual path, keeping the drive types in the
    // prefix.
    environment.addDrive(QLatin1Char('C'), QStringLiteral("hd"), environment.drivePath(QLatin1Char('C')));
    Registry registry(RegistryLocation::cleanerTarget(), false);
    for (const Value &value : values) {
        RegistryKey key = registry.openKey(value.root, value.key, true);
        if (!key.writeData(value.name, kx::platform::RegType::String,
                           kx::platform::hiveformat::stringData(value.data)))
            qFatal("cannot write a test value");
    }
    // The values reach the hives on disk only through save; a window made later scans what was
    // saved.
    if (!registry.save())
        qFatal("cannot save the test hives");
}

bool valueExists(RegistryRoot root, const QString &keyPath, const QString &name)
{
    // A new Registry is opened on each call, so every check reads the hives afresh.
    Registry registry(RegistryLocation::cleanerTarget(), false);
    const RegistryKey key = registry.openKey(root, keyPath);
    return key.readData(name).has_value();
}

// A window made as the program makes it, in the Reg mode, backups into a folder of
// the test's own.
struct RegWindow
{
    // store is declared before window, so it is already built when the window's constructor
    // receives it.
    RegWindow() : window(store, kx::app::CommandLine(QStringList()))
    {
        store.options().Backup = true;
        // ++count gives each window its own folder, backup-1, backup-2 and so on, so backups of
        // different tests never mix.
        store.options().BackupDir =
            TestEnvironment::current().makeFolder(QStringLiteral("backup-%1").arg(++count)) + '/';
        // The options are set before the switch into the Reg mode.
        window.switchMode(kx::app::ScanMode::Reg);
    }

    template <typename Control>
    Control *control(const char *name)
    {
        // Looks up the control by its object name.
        return kx::test::namedControl<Control>(window, QLatin1String(name));
    }
    bool enabled(const char *name) { return control<QWidget>(name)->isEnabled(); }
    kx::scan::FileReportView *list() { return control<kx::scan::FileReportView>("RegList"); }

    // key, name and data of every row, in list order.
    QStringList rows()
    {
        QStringList rows;
        QAbstractItemModel *model = list()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList texts;
            // Columns 0, 2 and 3 are key, value name and data; column 1 is left out. A row reads,
            // e.g., "HKEY_CURRENT_USER\Software\Acme|Path|C:\NOSUCHDIR".
            for (const int column : {0, 2, 3})
                texts << model->index(row, column).data().toString();
            rows << texts.join(QLatin1Char('|'));
        }
        return rows;
    }

    // Enabled commands as letters: T Start, O Stop, C Clean, M the mode buttons,
    // N Options.
    QString enabledCommands()
    {
        QString shown;
        // M needs both mode buttons enabled and N both Options actions; the fixed order T, O, C,
        // M, N makes the strings comparable.
        const std::pair<char, bool> flags[] = {
            {'T', enabled("RxSpeedButton5")}, {'O', enabled("RxSpeedButton6")},
            {'C', enabled("RxSpeedButton7")}, {'M', enabled("RxSpeedButton2") && enabled("RxSpeedButton3")},
            {'N', control<QAction>("Options1")->isEnabled() && control<QAction>("Options2")->isEnabled()}};
        for (const auto &[letter, on] : flags) {
            if (on)
                shown += QLatin1Char(letter);
        }
        return shown;
    }

    // One counter shared by all RegWindow objects, counting the windows made so far.
    static inline int count = 0;
    // Declared first, so the answerer is constructed before the window and destroyed after it.
    kx::platform::ScriptedAnswerer answers;
    kx::settings::SettingsStore store;
    TfrmMain window;
};

// Keys appear in the list under their full root names, not as the short paths written to the
// hives.
const QString kBrokenUserKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Acme");
const QString kBrokenMachineKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Acme");

QList<Value> oneBrokenPerHive()
{
    // One value per hive names a folder or a DLL that does not exist on drive C.
    return {{RegistryRoot::CurrentUser, QStringLiteral("Software\\Acme"), QStringLiteral("Path"),
             QStringLiteral("C:\\NOSUCHDIR")},
            {RegistryRoot::LocalMachine, QStringLiteral("Software\\Acme"), QStringLiteral("Dll"),
             QStringLiteral("C:\\NOSUCH.DLL")}};
}

} // namespace

class TestRegMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Without this, closing the main window in stopDuringScan would end the application.
        QApplication::setQuitOnLastWindowClosed(false);
        // C:\WINDOWS exists, so the valid value in the data rows is not reported.
        TestEnvironment::current().makeFolder(QStringLiteral("drive_c/windows"));
    }

    void startListsBrokenValues_data()
    {
        QTest::addColumn<QList<Value>>("values");
        QTest::addColumn<QStringList>("rows");
        const Value valid{RegistryRoot::CurrentUser, QStringLiteral("Software\\Fine"), QStringLiteral("Dir"),
                          QStringLiteral("C:\\WINDOWS")};
        QTest::newRow("broken and valid")
            << (QList<Value>{valid} + oneBrokenPerHive())
            << QStringList{kBrokenUserKey + "|Path|C:\\NOSUCHDIR", kBrokenMachineKey + "|Dll|C:\\NOSUCH.DLL"};
        QTest::newRow("nothing broken") << QList<Value>{valid} << QStringList();
    }
    void startListsBrokenValues()
    {
        QFETCH(QList<Value>, values);
        QFETCH(QStringList, rows);
        writeHives(values);
        RegWindow t;
        QCOMPARE(t.enabledCommands(), QStringLiteral("TMN"));
        // Messages are counted from here, so only those caused by Start are checked.
        const qsizetype messagesBefore = t.answers.messages().size();
        t.control<QToolButton>("RxSpeedButton5")->click();
        QCOMPARE(t.rows(), rows);
        QCOMPARE(t.enabledCommands(), rows.isEmpty() ? QStringLiteral("TMN") : QStringLiteral("TCMN"));
        // "No invalid references" only when nothing was listed.
        QCOMPARE(t.answers.messages().size() - messagesBefore, rows.isEmpty() ? 1 : 0);
        // Status panel 1 ends in a space and the number of entries listed, e.g. " 2".
        QVERIFY(t.window.statusText(1).endsWith(QLatin1Char(' ') + QString::number(rows.size())));
    }

    void selectingAnEntryFillsThePanel()
    {
        writeHives(oneBrokenPerHive());
        RegWindow t;
        t.control<QToolButton>("RxSpeedButton5")->click();
        // Row 1 is the machine hive's entry.
        t.list()->selectionModel()->select(t.list()->model()->index(1, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QCOMPARE(t.control<QLineEdit>("edKey")->text(), kBrokenMachineKey);
        QCOMPARE(t.control<QLineEdit>("edValueName")->text(), QStringLiteral("Dll"));
        QCOMPARE(t.control<QLineEdit>("edValue")->text(), QStringLiteral("C:\\NOSUCH.DLL"));
        QVERIFY(!t.control<QLineEdit>("edTime")->text().isEmpty());
        // The time field is filled but not shown inside the window.
        QVERIFY(!t.control<QLineEdit>("edTime")->isVisibleTo(&t.window));
        QCOMPARE(t.list()->toolTip(), kBrokenMachineKey);
        // With two selected the fields keep the first one's texts; the hint is the
        // first selected in list order.
        t.list()->selectAll();
        QCOMPARE(t.control<QLineEdit>("edKey")->text(), kBrokenMachineKey);
        QCOMPARE(t.list()->toolTip(), kBrokenUserKey);
    }

    // A Stop or a close arrives at the first check, in HKEY_CURRENT_USER: the other hives
    // are not walked. Meanwhile Start, Clean, the mode buttons and Options are locked,
    // and no junk scan starts.
    void stopDuringScan_data()
    {
        QTest::addColumn<bool>("byClosing");
        QTest::newRow("Stop pressed") << false;
        QTest::newRow("window closed") << true;
    }
    // The click on Start returns only when the scan has ended, so the timer's lambda runs while
    // the scan is in progress.
    void stopDuringScan()
    {
        QFETCH(bool, byClosing);
        writeHives(oneBrokenPerHive());
        RegWindow t;
        t.window.show();
        QString duringScan;
        QTimer::singleShot(0, &t.window, [&] {
            // The tray's Scan is triggered in the middle of the scan to check that it starts
            // nothing while the scan runs.
            t.control<QAction>("Scan1")->trigger(); // the tray menu's Scan
            duringScan = t.enabledCommands();
            if (byClosing)
                t.window.close();
            else
                t.control<QToolButton>("RxSpeedButton6")->click();
        });
        t.control<QToolButton>("RxSpeedButton5")->click();
        // During the scan only Stop is enabled.
        QCOMPARE(duringScan, QStringLiteral("O"));
        // The scan ended before it reached the machine hive, so its entry is never listed.
        QVERIFY(!t.rows().join(QLatin1Char('\n')).contains(kBrokenMachineKey));
        QCOMPARE(t.enabledCommands().left(1), QStringLiteral("T"));
        QVERIFY(!t.enabled("RxSpeedButton6"));
        // After a close the window stays hidden; after Stop it stays visible.
        QCOMPARE(t.window.isVisible(), !byClosing);
    }

    void cleanRemovesTheSelectedEntryAndBacksItUp()
    {
        writeHives(oneBrokenPerHive());
        RegWindow t;
        // The log window is built on the registry's clean log, as the program builds it.
        TfrmLog log(t.window.registry().cleanLog()); // made as the program makes it
        t.control<QToolButton>("RxSpeedButton5")->click();
        t.list()->selectionModel()->select(t.list()->model()->index(0, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        t.control<QToolButton>("RxSpeedButton7")->click();

        QCOMPARE(t.rows(), QStringList{kBrokenMachineKey + "|Dll|C:\\NOSUCH.DLL"});
        QVERIFY(!valueExists(RegistryRoot::CurrentUser, QStringLiteral("Software\\Acme"), QStringLiteral("Path")));
        QVERIFY(valueExists(RegistryRoot::LocalMachine, QStringLiteral("Software\\Acme"), QStringLiteral("Dll")));
        QCOMPARE(t.control<QListWidget>("SelReg")->count(), 1);
        const QDir backups(t.store.options().BackupDir);
        // Backup files are matched by the *_0.reg pattern, and exactly one must exist after one
        // Clean.
        const QStringList files = backups.entryList({QStringLiteral("*_0.reg")}, QDir::Files);
        QCOMPARE(files.size(), 1);
        QFile backup(backups.filePath(files.first()));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        const QByteArray text = backup.readAll();
        QVERIFY(text.contains("[HKEY_CURRENT_USER\\Software\\Acme]\r\n"));
        // In the backup text each backslash of the data is doubled, and lines end in CR LF.
        QVERIFY(text.contains("\"Path\" = \"C:\\\\NOSUCHDIR\"\r\n"));
        // One entry is still listed, so Clean stays enabled.
        QCOMPARE(t.enabledCommands(), QStringLiteral("TCMN"));

        // The log window opens at each Clean without blocking the main window.
        QVERIFY(log.isVisible() && !log.isModal());
        log.close();
        // The second Clean removes every remaining entry and shows the closed log window again.
        t.list()->selectAll();
        t.control<QToolButton>("RxSpeedButton7")->click();
        QVERIFY(log.isVisible());
        QVERIFY(t.rows().isEmpty());
        // With an empty list Clean is disabled once more.
        QCOMPARE(t.enabledCommands(), QStringLiteral("TMN"));
    }

    // Restore..., a command of the Reg mode alone, brings a cleaned value back.
    void restoreBringsACleanedValueBack()
    {
        writeHives(oneBrokenPerHive());
        RegWindow t;
        auto *restore = t.control<QAction>("mnu_RegRestore");
        QVERIFY(restore->isVisible() && restore->isEnabled());
        t.control<QToolButton>("RxSpeedButton5")->click();
        t.list()->selectAll();
        t.control<QToolButton>("RxSpeedButton7")->click();
        QVERIFY(!valueExists(RegistryRoot::CurrentUser, QStringLiteral("Software\\Acme"), QStringLiteral("Path")));

        // The restore dialog's script selects every backup in its list, presses Restore and
        // returns an empty answer.
        t.answers.queueDialog([](const kx::platform::DialogRequest &request) {
            request.dialog->findChild<QTreeWidget *>(QStringLiteral("lstFiles"))->selectAll();
            request.dialog->findChild<QPushButton *>(QStringLiteral("btnRestore"))->click();
            return kx::platform::DialogAnswer{};
        });
        restore->trigger();
        QCOMPARE(t.answers.dialogs().size(), 1);
        QCOMPARE(t.answers.dialogs().first().name, QStringLiteral("frmRestore"));
        // Both values were cleaned above and both come back.
        QVERIFY(valueExists(RegistryRoot::CurrentUser, QStringLiteral("Software\\Acme"), QStringLiteral("Path")));
        QVERIFY(valueExists(RegistryRoot::LocalMachine, QStringLiteral("Software\\Acme"), QStringLiteral("Dll")));

        // In the Tmp mode the Restore... command is hidden.
        t.window.switchMode(kx::app::ScanMode::Tmp);
        QVERIFY(!restore->isVisible());
    }

    // When the backup folder falls back, the folder actually used is what exit stores.
    void fallBackBackupFolderIsStoredAtExit()
    {
        writeHives(oneBrokenPerHive());
        QString used;
        {
            RegWindow t;
            t.store.options().BackupDir = TestEnvironment::current().root() + QStringLiteral("/no-such-backups/");
            // The one question asked during the Clean is answered No.
            t.answers.queueButton(kx::platform::DialogButton::No);
            t.control<QToolButton>("RxSpeedButton5")->click();
            t.list()->selectionModel()->select(t.list()->model()->index(0, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
            t.control<QToolButton>("RxSpeedButton7")->click();
            used = t.store.options().BackupDir;
            QVERIFY2(used.endsWith(QStringLiteral("kestrix99/sys/backup/")), qPrintable(used));
            QCOMPARE(QDir(used).entryList({QStringLiteral("*_0.reg")}, QDir::Files).size(), 1);
            // The window is closed inside the block, so the exit steps run and store the settings
            // before they are read below.
            t.window.close();
        }
        Registry settings(RegistryLocation::program(), false);
        const RegistryKey key =
            settings.openKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\Norvale\\Kestrix 99\\Registry"));
        QCOMPARE(key.readString(QStringLiteral("BackupDir")), used);
    }

    void listLooksFollowTheOptions_data()
    {
        QTest::addColumn<bool>("on");
        QTest::newRow("grid lines, flat scroll bars") << true;
        QTest::newRow("neither") << false;
    }
    void listLooksFollowTheOptions()
    {
        QFETCH(bool, on);
        {
            Registry settings(RegistryLocation::program(), false);
            RegistryKey key =
                settings.openKey(RegistryRoot::CurrentUser, QStringLiteral("Software\\Norvale\\Kestrix 99"), true);
            // The options are written before the window exists, so the new window reads them when
            // it is made.
            QVERIFY(key.writeString(QStringLiteral("GridLines"), on ? QStringLiteral("1") : QStringLiteral("0")));
            QVERIFY(key.writeString(QStringLiteral("FlatScroll"), on ? QStringLiteral("1") : QStringLiteral("0")));
            QVERIFY(settings.save());
        }
        RegWindow t;
        QCOMPARE(t.list()->gridLines(), on);
        QCOMPARE(kx::scan::FlatScrollBars::isFlat(t.list()), on);
    }

    // The covered found-files list keeps its selection summary of files to itself.
    void foundFilesSelectionLeavesTheRegStatusAlone()
    {
        writeHives({});
        RegWindow t;
        const QString file = TestEnvironment::current().makeFile(QStringLiteral("drive_c/a.tmp"), "12345");
        auto *files = t.control<TFileListView>("FileListView1");
        // AddFile returns an empty optional when the file is not added; here it must succeed.
        QVERIFY(files->AddFile(QStringLiteral("C:\\a.tmp"), file).has_value());
        t.window.setStatusText(1, QStringLiteral("registry status"));
        files->setRowSelected(0, true);
        // Selecting a found file leaves the Reg mode's status text unchanged.
        QCOMPARE(t.window.statusText(1), QStringLiteral("registry status"));
    }

    // Enabled commands as letters: T Start, O Stop, C Clean, M the mode buttons, N Options.
    void registryCommandState_data()
    {
        QTest::addColumn<CommandFacts>("facts");
        QTest::addColumn<QString>("enabled");
        // Only mode, phase and the number of registry entries are set; every other fact keeps its
        // default.
        const auto facts = [](Phase phase, int entries) {
            CommandFacts f;
            f.mode = ScanMode::Reg;
            f.phase = phase;
            f.registryEntries = entries;
            return f;
        };
        QTest::newRow("nothing listed") << facts(Phase::Idle, 0) << "TMN";
        QTest::newRow("entries listed") << facts(Phase::Idle, 3) << "TCMN";
        // While the cleaner works only Stop is enabled, even with entries listed.
        QTest::newRow("cleaner at work") << facts(Phase::Cleaning, 3) << "O";
    }
    void registryCommandState()
    {
        QFETCH(CommandFacts, facts);
        QFETCH(QString, enabled);
        const CommandState state = CommandState::of(facts);
        QString shown;
        const std::pair<char, bool> flags[] = {{'T', state.registryStart}, {'O', state.registryStop},
                                               {'C', state.registryClean}, {'M', state.modeButtons},
                                               {'N', state.options}};
        for (const auto &[letter, on] : flags) {
            if (on)
                shown += QLatin1Char(letter);
        }
        QCOMPARE(shown, enabled);
    }
};

KX_TEST_MAIN(TestRegMode)
#include "test_reg_mode.moc"
