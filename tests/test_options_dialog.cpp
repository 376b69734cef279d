// The Options dialog in the program: the ignore boxes reach the next scan, the Scan
// button while the dialog is open, the header picture, the language list and its
// choice (at once and after a restart), the registry backup folder when closing, and
// the help contexts behind F1.

#include "CommandLine.h"
#include "NamedControl.h"
#include "ProgramWindows.h"
#include "ScriptedAnswerer.h"
#include "SettingsStore.h"
#include "TFileListView.h"
#include "TestEnvironment.h"
#include "TfrmControlPanel.h"
#include "MainDialogs.h"
#include "TmpController.h"
#include "TfrmMain.h"
#include "Tfilter_settings.h"
#include "UiTextTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <unistd.h>

using kx::platform::DialogAnswer;
using kx::platform::DialogRequest;
using kx::platform::ScriptedAnswerer;
using kx::settings::UiTextKey;
using kx::test::TestEnvironment;
using kx::test::namedControl;

namespace {

TestEnvironment &env()
{
    return TestEnvironment::current();
}

// Every window of the program, after the main window's post-start steps.
struct ProgramUnderTest
{
    // The initializer list follows member order, and store is declared before windows, so the
    // settings exist before ProgramWindows takes them. The post-start steps then run, so each test
    // begins from the state a started program shows.
    ProgramUnderTest() : windows(store, kx::app::CommandLine()) { main().runPostStartSteps(); }

    TfrmMain &main() { return windows.mainWindow(); }
    // Returns the first window that casts to TfrmControlPanel. qFatal ends the whole test run if
    // there is none, so every test that calls this needs the Options dialog to be among windows()
    // from the start.
    TfrmControlPanel &panel()
    {
        for (QWidget *window : windows.windows()) {
            if (auto *found = qobject_cast<TfrmControlPanel *>(window))
                return *found;
        }
        qFatal("no Options dialog");
    }
    // Finds a child of the Options dialog by object name. inMain below does the same inside the
    // main window.
    template <typename Control>
    Control *inPanel(const char *name)
    {
        return namedControl<Control>(panel(), QLatin1String(name));
    }
    template <typename Control>
    Control *inMain(const char *name)
    {
        return namedControl<Control>(main(), QLatin1String(name));
    }
    // Opens the dialog; whileOpen runs in it, then the dialog closes.
    void withOptionsOpen(const std::function<void()> &whileOpen)
    {
        // The answerer lives only for this call. Its queued callback takes the place of the
        // dialog's run, and returning accepted with an empty value makes the dialog close as if
        // confirmed. The backup folder test relies on this, since it checks what is taken on
        // closing.
        ScriptedAnswerer answerer;
        answerer.queueDialog([&](const DialogRequest &) {
            whileOpen();
            return DialogAnswer{true, {}};
        });
        main().dialogs().openOptions();
    }
    // The file list is read right after the click, so the scan is expected to have finished when
    // click() returns. The names come back as DOS paths, one per row, in list order.
    QStringList scan(const QString &folderMask)
    {
        inMain<QLineEdit>("edtDirectory")->setText(folderMask);
        inMain<QToolButton>("btnFind")->click();
        auto *list = inMain<TFileListView>("FileListView1");
        QStringList names;
        for (int row = 0; row < list->count(); ++row)
            names.append(list->model()->dosPath(row));
        return names;
    }

    // This must stay declared before windows, because the windows constructor receives it.
    kx::settings::SettingsStore store;
    kx::app::ProgramWindows windows;
};

// Several options are only taken on a double-click in their box, such as the ZIP folder and the
// header picture.
void doubleClick(QWidget *widget)
{
    QTest::mouseDClick(widget, Qt::LeftButton);
}

} // namespace

class TestOptionsDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Tests close the main window and hide the dialog. Without this setting, the application
        // would quit when its last window closed, and later tests would have no running program.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    // Unticking a box lists the file it kept out; the Scan button is off while the
    // dialog is open.
    void ignoreBoxesReachTheScan_data()
    {
        // Each row pairs a checkbox with a file name and the kind handed to giveKind. The hidden
        // row's name starts with a dot.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::newRow("hidden") << "chkHidden" << ".hid.tmp" << "hidden";
        QTest::newRow("read-only") << "chkReadOnly" << "ro.tmp" << "readonly";
        QTest::newRow("system") << "chkSystem" << "sys.tmp" << "system";
        QTest::newRow("zero length") << "chkZeroLength" << "zero.tmp" << "zero";
    }
    void ignoreBoxesReachTheScan()
    {
        QFETCH(QString, box);
        QFETCH(QString, name);
        QFETCH(QString, kind);
        // Each row gets its own folder, so a scan sees only that row's file. For example, the
        // read-only row uses drive_c/ignore/read-only, which the program scans as
        // \ignore\read-only.
        const QString folder = QStringLiteral("ignore/") + QTest::currentDataTag();
        // Only the zero row gets empty content. Every other file holds one byte, so it is not also
        // caught by the zero-length filter.
        const QString path = env().makeFile(QStringLiteral("drive_c/") + folder + u'/' + name,
                                            kind == QLatin1String("zero") ? QByteArray() : QByteArray("x"));
        if (!TestEnvironment::giveKind(path, kind))
            QSKIP("making a file of a system account needs root");
        const QString dosFolder = QStringLiteral("\\ignore\\") + QTest::currentDataTag();
        ProgramUnderTest t;
        auto &o = t.store.options();
        // All four filters are switched on, so the first scan must come back empty whatever the
        // row. This proves the file is kept out before the dialog is touched.
        o.IgnoreHiddenFiles = o.IgnoreReadOnlyFiles = o.IgnoreSystemFiles = o.IgnoreZeroLengthFiles = true;
        QVERIFY(t.scan(dosFolder).isEmpty());

        // Starts true, so the check below passes only if the button was really read as disabled
        // inside the dialog.
        bool scanWhileOpen = true;
        t.withOptionsOpen([&] {
            scanWhileOpen = t.inMain<QToolButton>("btnFind")->isEnabled();
            // The box starts ticked, because its option is true, so this click unticks it. After
            // closing, the same scan must list exactly that one file.
            t.inPanel<QCheckBox>(qPrintable(box))->click();
        });
        QVERIFY(!scanWhileOpen);
        QVERIFY(t.inMain<QToolButton>("btnFind")->isEnabled());
        QCOMPARE(t.scan(dosFolder).size(), 1);
    }

    // During a junk-file scan a box change is not taken and the box shows the value in force.
    void ignoreBoxDuringScan()
    {
        ProgramUnderTest t;
        t.store.options().IgnoreHiddenFiles = true;
        // A scan is in progress while the dialog loads its boxes. The click must be refused, and
        // the box must fall back to ticked. The scanning state is left at the end so the program
        // is torn down idle.
        t.main().junkFiles().enterScanningState();
        t.panel().prepareToOpen();
        auto *box = t.inPanel<QCheckBox>("chkHidden");
        box->click();
        QVERIFY(t.store.options().IgnoreHiddenFiles);
        QVERIFY(box->isChecked());
        t.main().junkFiles().leaveScanningState(false);
    }

    void headerPicture_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing file") << false;
        QTest::newRow("a picture") << true;
    }
    void headerPicture()
    {
        QFETCH(bool, exists);
        const QString picture = env().root() + QStringLiteral("/header.bmp");
        // The file is removed first, so the missing-file row cannot pick up a picture saved by an
        // earlier row or run.
        QFile::remove(picture);
        if (exists)
            QImage(8, 8, QImage::Format_RGB32).save(picture);
        ProgramUnderTest t;
        auto *header = t.inMain<QLabel>("Image2");
        // The header as it was before the change. It is compared afterwards to see whether the
        // picture was swapped.
        const QImage standard = header->pixmap().toImage();
        t.withOptionsOpen([&] {
            // Switches to an external picture, types its path and commits it with a double-click.
            // The checks then expect the path to be stored either way. When the file is missing,
            // the built-in picture comes back into use, its radio button is ticked again, the box
            // shows the path after "Couldn't find: ", and the header stays the same.
            t.inPanel<QRadioButton>("tback_other")->click();
            auto *box = t.inPanel<QLineEdit>("txtTback");
            box->setText(picture);
            doubleClick(box);
        });
        QCOMPARE(t.store.options().ToolExtPic, picture);
        QCOMPARE(t.store.options().ToolIntUse, !exists);
        QCOMPARE(t.inPanel<QLineEdit>("txtTback")->text(),
                 exists ? picture : QStringLiteral("Couldn't find: ") + picture);
        QCOMPARE(t.inPanel<QRadioButton>("tback_int")->isChecked(), !exists);
        QCOMPARE(header->pixmap().toImage() == standard, !exists);
    }

    void backupDirOnClose_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // A DOS path gets a backslash added and a host path gets a slash, unless one is already
        // there. For example, "D:\Backups" is stored as "D:\Backups\". An empty box stays empty.
        QTest::newRow("without backslash") << "D:\\Backups" << "D:\\Backups\\";
        QTest::newRow("with backslash") << "D:\\Backups\\" << "D:\\Backups\\";
        QTest::newRow("host path") << "/var/backups" << "/var/backups/";
        QTest::newRow("empty") << "" << "";
    }
    void backupDirOnClose()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        ProgramUnderTest t;
        // Only text is set, with no double-click, so the stored value can only come from the
        // dialog closing.
        t.withOptionsOpen([&] { t.inPanel<QLineEdit>("txtRegBackDir")->setText(typed); });
        QCOMPARE(t.store.options().BackupDir, stored);
    }

    // The deep scan box is the option at once, off by default.
    void deepScanBox()
    {
        ProgramUnderTest t;
        QVERIFY(!t.store.options().DeepScan);
        t.withOptionsOpen([&] { t.inPanel<QCheckBox>("chkRegDeepScan")->click(); });
        QVERIFY(t.store.options().DeepScan);
    }

    // The ZIP folder is taken on double-click, not by closing.
    void zipFolderOnDoubleClick()
    {
        ProgramUnderTest t;
        // The first opening only types the new folder, so the old one must stay. The second
        // opening adds the double-click, and only then is the new folder stored.
        t.store.options().ZipDir = QStringLiteral("D:\\Old\\");
        t.store.options().DelToZip = true;
        t.withOptionsOpen([&] { t.inPanel<QLineEdit>("txtZIPdir")->setText(QStringLiteral("D:\\New\\")); });
        QCOMPARE(t.store.options().ZipDir, QStringLiteral("D:\\Old\\"));
        t.withOptionsOpen([&] {
            auto *box = t.inPanel<QLineEdit>("txtZIPdir");
            box->setText(QStringLiteral("D:\\New\\"));
            doubleClick(box);
        });
        QCOMPARE(t.store.options().ZipDir, QStringLiteral("D:\\New\\"));
    }

    void noLanguageFiles()
    {
        ProgramUnderTest t;
        // An empty folder made from the XXXXXX template under the root. It is removed when this
        // object goes out of scope at the end of the test.
        QTemporaryDir empty(env().root() + QStringLiteral("/nolang-XXXXXX"));
        t.panel().setLanguagesFolder(empty.path());
        const QString before = t.store.options().DefLanguage;
        // Filling the list from an empty folder must leave it with no items and must not change
        // the chosen language.
        t.panel().prepareToOpen();
        QCOMPARE(t.inPanel<QListWidget>("lang_list")->count(), 0);
        QCOMPARE(t.store.options().DefLanguage, before);
    }

    void helpContexts_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("context");
        // Each row pairs a control's object name with the value expected in its helpContext
        // property. Some controls share a value, such as txtZIPdir and btnUseZIP.
        const QList<std::pair<const char *, int>> rows = {
            {"btnMostFiles", 2101}, {"chk_user1", 2102},     {"chkHidden", 2201},        {"btnUseZIP", 2202},
            {"txtZIPdir", 2202},    {"filelist_grid", 2301}, {"chk_sound", 2301},        {"txtTback", 2401},
            {"lang_list", 2402},    {"chkCheckFilename", 2501}, {"chkSkipEmptyFiles", 2502},
            {"chkRegBackup", 2601}, {"txtRegBackDir", 2602}};
        for (const auto &[control, context] : rows)
            QTest::newRow(control) << QString::fromLatin1(control) << context;
    }
    void helpContexts()
    {
        QFETCH(QString, control);
        QFETCH(int, context);
        ProgramUnderTest t;
        // A control without the property reads as 0 through toInt, so it fails the comparison
        // instead of being passed over.
        QCOMPARE(namedControl<QWidget>(t.panel(), control)->property("helpContext").toInt(), context);
    }

    // Every caption fits its control in both bundled languages (German clipped some),
    // and "Aktiver Filter:" keeps a gap before the filter's name.
    void captionsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        const QList<std::pair<const char *, QStringList>> controls = {
            {"main", {"btnFind", "btnSelectAll", "btnDelete", "Label12", "Label7", "Label_6", "Label8", "Label5",
                      "Label18"}},
            {"filter", {"Label8", "Label9", "Label1", "Label2", "SpeedButton1", "SpeedButton2"}},
            {"options", {"chkReadOnly", "chkZeroLength", "btnTraditionalDelete", "btnMoveToZIP", "Label21",
                         "filelist_grid", "flat_scrollbars", "tback_int", "Label1", "chkSkipDesktopFolders",
                         "chkSkipEmptyFiles", "chkRegBackup", "lblRegBack", "btnClose"}}};
        // There is one row for each language, window and control, tagged for example "Deutsch.nkl
        // options btnClose".
        for (const char *language : {"English.nkl", "Deutsch.nkl"}) {
            for (const auto &[window, names] : controls) {
                for (const QString &control : names)
                    QTest::addRow("%s %s %s", language, window, qPrintable(control)) << language << window << control;
            }
        }
    }
    void captionsFit()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QFETCH(QString, control);
        ProgramUnderTest t;
        t.withOptionsOpen([&] {
            auto *list = t.inPanel<QListWidget>("lang_list");
            // Picking an item in the list switches the language while the dialog is open, as the
            // restart test shows for the button caption.
            list->setCurrentItem(list->findItems(language, Qt::MatchExactly).value(0));
        });
        QWidget *widget = nullptr;
        if (window == QLatin1String("main")) {
            widget = namedControl<QWidget>(t.main(), control);
        } else if (window == QLatin1String("filter")) {
            Tfilter_settings *dialog = nullptr;
            // The conditional keeps the first filter dialog found and ignores any later matches.
            for (QWidget *each : t.windows.windows())
                dialog = dialog ? dialog : qobject_cast<Tfilter_settings *>(each);
            // Installed with nothing queued, so any message box or dialog run during edit() is
            // answered by the answerer instead of a real window.
            ScriptedAnswerer cancel;
            dialog->edit(t.main().filters());
            widget = namedControl<QWidget>(*dialog, control);
        } else {
            t.panel().prepareToOpen();
            t.panel().show();
            widget = namedControl<QWidget>(t.panel(), control);
            // Climbs from the control to the ancestor whose parent is the tab widget's
            // QStackedWidget, which is the tab page. Making that page current and processing
            // events gives the control a real laid-out width.
            QWidget *page = widget;
            while (page->parentWidget() && !qobject_cast<QStackedWidget *>(page->parentWidget()))
                page = page->parentWidget();
            t.inPanel<QTabWidget>("PageControl1")->setCurrentWidget(page);
            QCoreApplication::processEvents();
        }
        // A preferred width above the actual width means the caption is clipped. The message
        // reports both widths.
        QVERIFY2(widget->sizeHint().width() <= widget->width(),
                 qPrintable(QStringLiteral("%1 wants %2, has %3")
                                .arg(control)
                                .arg(widget->sizeHint().width())
                                .arg(widget->width())));
        if (window == QLatin1String("main") && control == QLatin1String("Label5")) {
            // The caption must end strictly before the filter name starts, so touching it also
            // fails.
            const int captionEnd = widget->x() + widget->sizeHint().width();
            QVERIFY(captionEnd < t.inMain<QLabel>("lbl_active_filter")->x());
        }
        t.panel().hide();
        // A later ProgramUnderTest picks up the stored language, so clearing it keeps this row's
        // choice out of the next row.
        t.store.options().DefLanguage.clear();
    }

    // Last: the language chosen stays for the following runs.
    void languageChoiceAtOnceAndAfterRestart()
    {
        QString german;
        {
            ProgramUnderTest t;
            t.withOptionsOpen([&] {
                auto *list = t.inPanel<QListWidget>("lang_list");
                const auto found = list->findItems(QStringLiteral("Deutsch.nkl"), Qt::MatchExactly);
                QCOMPARE(found.size(), 1);
                list->setCurrentItem(found.first());
                german = t.inMain<QToolButton>("btnFind")->text();
                // The German title has a leading space, and the German Scan caption carries an
                // ampersand for its access key.
                QCOMPARE(t.panel().windowTitle(), QStringLiteral(" Optionen"));
            });
            QCOMPARE(german, QStringLiteral("&Suchen"));
            QCOMPARE(t.store.options().DefLanguage, QStringLiteral("Deutsch.nkl"));
            // The program is ended through its main window while this first instance still exists.
            t.main().close();
        }
        // Empties the loaded texts, so the restarted program can only show German by loading the
        // stored choice again.
        kx::settings::UiTextTable::global().clearTexts();
        ProgramUnderTest restarted;
        QCOMPARE(restarted.inMain<QToolButton>("btnFind")->text(), german);
    }
};

KX_TEST_MAIN(TestOptionsDialog)
#include "test_options_dialog.moc"
