// Filters: the active filter and its masks, the filter buttons and menu of the main
// window, the filter settings dialog and the Options dialog's Filters tab.

#include "AppFolders.h"
#include "CommandLine.h"
#include "DefaultMaskTexts.h"
#include "FilterState.h"
#include "ProgramWindows.h"
#include "Registry.h"
#include "ScriptedAnswerer.h"
#include "SettingsStore.h"
#include "NamedControl.h"
#include "TestEnvironment.h"
#include "Tfilter_settings.h"
#include "TfrmControlPanel.h"
#include "TmpController.h"
#include "TfrmMain.h"
#include "UiTextTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using kx::platform::DialogAnswer;
using kx::platform::DialogRequest;
using kx::platform::ScriptedAnswerer;

namespace {

const QString MainKey = QStringLiteral("Software\\Norvale\\Kestrix 99");

// Builds an expected mask text by passing a default text through the same sorted list type the
// program uses, so the expectation follows that list's ordering and handling of repeats rather
// than the order the default text is written in.
QString sortedCommaText(const char *text)
{
    kx::SortedStringList list;
    list.fromCommaText(QString::fromLatin1(text));
    return list.toCommaText();
}

// Starts from an empty settings hive holding only the given "name=value" strings.
void storeSettings(const QStringList &values)
{
    // Deleting user.reg happens even when values is empty, so every scenario, including "fresh
    // start", begins without anything stored by the scenario before it.
    QFile::remove(kx::platform::userConfigFolder() + QStringLiteral("/user.reg"));
    if (values.isEmpty())
        return;
    kx::platform::Registry registry(kx::platform::RegistryLocation::program(), false);
    // Every "name=value" string of the scenario is written as a string value under MainKey in the
    // current user's root.
    kx::platform::RegistryKey key = registry.openKey(kx::platform::RegistryRoot::CurrentUser, MainKey, true);
    for (const QString &value : values) {
        // The split is at the first '=', so the value may itself contain '=';
        // "Filter2_FilesToFind=*.png" gives the name "Filter2_FilesToFind" and the value "*.png".
        const qsizetype equals = value.indexOf(QLatin1Char('='));
        QVERIFY(key.writeString(value.left(equals), value.mid(equals + 1)));
    }
    // The hive is saved to file here because the program is only constructed afterwards and reads
    // its settings from there.
    QVERIFY(registry.save());
}

// Every window as the program makes it, with a scripted answerer for the dialogs.
struct ProgramUnderTest
{
    // The windows are built from the store member and an empty command line, so no scenario
    // depends on program arguments.
    ProgramUnderTest() : windows(store, kx::app::CommandLine()) {}

    TfrmMain &main() { return windows.mainWindow(); }
    TfrmControlPanel &panel() { return *findWindow<TfrmControlPanel>(); }
    Tfilter_settings &filterDialog() { return *findWindow<Tfilter_settings>(); }

    template <typename Window>
    Window *findWindow()
    {
        // Gives the first of the program's windows that has the requested type; qFatal ends the
        // whole test run if there is none, so panel() and filterDialog() never dereference a null
        // pointer.
        for (QWidget *window : windows.windows())
            if (auto *found = qobject_cast<Window *>(window))
                return found;
        qFatal("no such window");
    }

    template <typename Control>
    Control *control(QObject &window, const QString &name)
    {
        return kx::test::namedControl<Control>(window, name);
    }

    QAction *mainEntry(const QString &name) { return control<QAction>(main(), name); }
    QAbstractButton *panelButton(const QString &name) { return control<QAbstractButton>(panel(), name); }

    QString label() { return control<QLabel>(main(), QStringLiteral("lbl_active_filter"))->text(); }

    QString checkedFilterButton()
    {
        // The buttons are tried in this order and the first checked one is named; "none" comes
        // back when no filter button is checked, as after a user filter's masks are emptied.
        for (const char *name : {"btnMostFiles", "btnExtraFiles", "chk_user1", "chk_user2", "chk_user3",
                                 "chk_user4", "chk_user5"}) {
            if (panelButton(QLatin1String(name))->isChecked())
                return QLatin1String(name);
        }
        return QStringLiteral("none");
    }

    // The next filter settings dialog gets text into row N's name and mask boxes, then
    // is closed by "ok" (the " OK" button), "cancel" or "close" (the close box).
    void queueFilterDialog(const QString &how, int row, const QString &name, const QString &masks)
    {
        // The step's values are captured by copy, and the handler only runs when the dialog is
        // actually shown, that is, during the trigger that follows the queueing.
        answers.queueDialog([=](const DialogRequest &request) {
            auto *dialog = qobject_cast<Tfilter_settings *>(request.dialog);
            const QString number = QString::number(row);
            // Row N's boxes are found by object name, e.g. row 4 gives "filter4" for the name and
            // "filter4_ext" for the masks.
            dialog->findChild<QLineEdit *>(QStringLiteral("filter") + number)->setText(name);
            dialog->findChild<QLineEdit *>(QStringLiteral("filter") + number + QStringLiteral("_ext"))->setText(masks);
            // For "close" no button is clicked, so the answer carries whatever okPressed() reports
            // after no OK click; the "OK, then a second showing closed by the close box" scenario
            // expects that second showing to change nothing.
            if (how == QLatin1String("ok"))
                dialog->findChild<QAbstractButton *>(QStringLiteral("SpeedButton1"))->click();
            else if (how == QLatin1String("cancel"))
                dialog->findChild<QAbstractButton *>(QStringLiteral("SpeedButton2"))->click();
            return DialogAnswer{dialog->okPressed(), {}};
        });
    }

    // One step of a scenario: "normal", "normalDrop", "extra" (main window buttons),
    // "menuNormal", "menuExtra", "menuN" (filter menu), "panel:<button>" (Options
    // dialog), "scan" / "scanEnd", "options" (open and close the Options dialog),
    // "setup:<ok|cancel|close>:N:name:masks" (Settings.. of the filter menu).
    void run(const QString &step)
    {
        // Parts are separated by '|', e.g. "setup|ok|4|Web|*.jpg , *.gif,*.JPG" gives five parts;
        // "setup|ok|2|Pictures|" still gives five, the last one empty.
        const QStringList parts = step.split(QLatin1Char('|'));
        const QString &verb = parts[0];
        if (verb == QLatin1String("normal"))
            control<QToolButton>(main(), QStringLiteral("ToolbarButton971"))->click();
        else if (verb == QLatin1String("normalDrop"))
            control<QToolButton>(main(), QStringLiteral("ToolbarButton973"))->click();
        else if (verb == QLatin1String("extra"))
            control<QToolButton>(main(), QStringLiteral("ToolbarButton972"))->click();
        else if (verb == QLatin1String("menuNormal"))
            mainEntry(QStringLiteral("NormalSearch1"))->trigger();
        else if (verb == QLatin1String("menuExtra"))
            mainEntry(QStringLiteral("Extrafiles1"))->trigger();
        else if (verb.startsWith(QLatin1String("menu")))
            mainEntry(QStringLiteral("mnuFilter") + verb.mid(4) + QStringLiteral("1"))->trigger();
        else if (verb == QLatin1String("panel"))
            panelButton(parts[1])->click();
        else if (verb == QLatin1String("scan"))
            main().junkFiles().enterScanningState();
        else if (verb == QLatin1String("scanEnd"))
            main().junkFiles().leaveScanningState(false);
        else if (verb == QLatin1String("options"))
            mainEntry(QStringLiteral("Options1"))->trigger();
        else if (verb == QLatin1String("setup")) {
            // The answer must be queued before the trigger, because the dialog is shown during the
            // trigger and takes its answer from the queue.
            queueFilterDialog(parts[1], parts[2].toInt(), parts[3], parts[4]);
            mainEntry(QStringLiteral("Settings1"))->trigger();
        } else
            qFatal("unknown step %s", qPrintable(step));
    }

    // "what=expected", what being "Normal", "Extra", "User1" .. "User5" (the mask
    // list's comma text), "nameN", "menuN" or "chk_userN" ("on" or "off" for enabled).
    QString actual(const QString &what)
    {
        const kx::settings::Options &options = main().settings().options();
        if (what == QLatin1String("Normal"))
            return options.NormalMaskList.toCommaText();
        if (what == QLatin1String("Extra"))
            return options.ExtraMaskList.toCommaText();
        // The number is taken from the last character only, e.g. "chk_user2" gives 2 and "name1"
        // gives 1, which covers the user filters 1 to 5.
        const int n = what.right(1).toInt();
        if (what.startsWith(QLatin1String("User")))
            return options.UserMaskList[n - 1].toCommaText();
        if (what.startsWith(QLatin1String("name")))
            return options.UserFilterName[n - 1];
        // Any other name not starting with "menu" is taken as the object name of an Options dialog
        // button, e.g. "chk_user2".
        const bool enabled = what.startsWith(QLatin1String("menu"))
                                 ? mainEntry(QStringLiteral("mnuFilter") + QString::number(n) + QStringLiteral("1"))->isEnabled()
                                 : panelButton(what)->isEnabled();
        return enabled ? QStringLiteral("on") : QStringLiteral("off");
    }

    // Members are constructed in declaration order, so store already exists when windows is
    // constructed from it; moving windows above store would hand it an unconstructed store.
    ScriptedAnswerer answers;
    kx::settings::SettingsStore store;
    kx::app::ProgramWindows windows;
};

} // namespace

class TestFilters : public QObject
{
    Q_OBJECT

private slots:
    void scenarios_data()
    {
        // Each row: settings stored before start, steps run in order, the expected active filter
        // label, the active mask list's comma text, the checked filter button, and extra
        // "what=expected" checks read through actual().
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("activeMasks");
        QTest::addColumn<QString>("checkedButton");
        QTest::addColumn<QStringList>("checks");

        // The default mask texts are sorted the same way the program's lists are, so these match
        // the lists built from them.
        const QString normal = sortedCommaText(kx::settings::NormalMasksText);
        const QString extra = sortedCommaText(kx::settings::ExtraMasksText);
        // User filters 2 and 3 are stored as a "FilterN" name and a "FilterN_FilesToFind" mask
        // text.
        const QStringList twoUserFilters{QStringLiteral("Filter2=Pictures"), QStringLiteral("Filter2_FilesToFind=*.png"),
                                         QStringLiteral("Filter3=Logs"), QStringLiteral("Filter3_FilesToFind=*.log")};

        QTest::newRow("fresh start") << QStringList() << QStringList() << "Normal Search" << normal << "btnMostFiles"
                                     << QStringList{"Extra=" + extra, "name1=<not set>", "menu1=off", "chk_user1=off"};
        // Stored Normal masks "*.a,*.b" stay as they are, while choosing Extra replaces the stored
        // "*.x" with the default Extra masks.
        QTest::newRow("Extra resets only its own list")
            << QStringList{"FilesToFind=*.a,*.b", "ExtraFilesToFind=*.x"} << QStringList{"extra"} << "Extra files"
            << extra << "btnExtraFiles" << QStringList{"Normal=*.a,*.b", "Extra=" + extra};
        QTest::newRow("user filter 2 then Extra keeps user masks")
            << twoUserFilters << QStringList{"options", "menu2", "extra"} << "Extra files" << extra << "btnExtraFiles"
            << QStringList{"User2=*.png", "menu2=on", "chk_user2=on", "menu1=off"};
        QTest::newRow("user filter 3 from the menu then Normal")
            << twoUserFilters << QStringList{"options", "menu3", "normal"} << "Normal search" << normal
            << "btnMostFiles" << QStringList{"User3=*.log"};
        QTest::newRow("user filter 3 chosen in Options")
            << twoUserFilters << QStringList{"options", "panel|chk_user3"} << "Logs" << "*.log" << "chk_user3"
            << QStringList();
        QTest::newRow("drop-down and menu entries act as Normal and Extra")
            << QStringList() << QStringList{"extra", "normalDrop", "menuExtra", "menuNormal"} << "Normal search"
            << normal << "btnMostFiles" << QStringList();
        // The expected masks show the mask box handled: spaces dropped, "*.JPG" not kept beside
        // "*.jpg", the rest sorted, giving "*.gif,*.jpg".
        QTest::newRow("mask box is split, sorted, without repeats")
            << QStringList() << QStringList{"setup|ok|4|Web|*.jpg , *.gif,*.JPG", "menu4"} << "Web" << "*.gif,*.jpg"
            << "chk_user4" << QStringList{"name4=Web", "menu4=on", "chk_user4=on"};
        // After its masks are emptied, filter 2 stays the active filter by label with an empty
        // mask list, yet no filter button is checked and both its button and its menu entry are
        // disabled, while filter 3's entry stays enabled.
        QTest::newRow("emptied user filter disables its button and entry, stays active")
            << twoUserFilters << QStringList{"options", "menu2", "setup|ok|2|Pictures|"} << "Pictures" << ""
            << "none" << QStringList{"User2=", "menu2=off", "chk_user2=off", "menu3=on"};
        QTest::newRow("OK, then a second showing closed by the close box")
            << QStringList() << QStringList{"setup|ok|1|Docs|*.doc", "setup|close|1|Other|*.txt"} << "Normal Search"
            << normal << "btnMostFiles" << QStringList{"name1=Docs", "User1=*.doc", "menu1=on"};
        QTest::newRow("Cancel changes nothing")
            << QStringList() << QStringList{"setup|cancel|1|Docs|*.doc"} << "Normal Search" << normal
            << "btnMostFiles" << QStringList{"name1=<not set>", "User1=", "menu1=off"};
        // The stored Extra masks "*.x" survive because both Extra choices are refused while
        // scanning; accepting them would have reset the list to the defaults.
        QTest::newRow("Extra refused during a scan")
            << QStringList{"ExtraFilesToFind=*.x"} << QStringList{"scan", "extra", "menuExtra"} << "Normal Search"
            << normal << "btnMostFiles" << QStringList{"Extra=*.x"};
        QTest::newRow("Normal refused during a scan")
            << QStringList() << QStringList{"extra", "scan", "normal", "normalDrop"} << "Extra files" << extra
            << "btnExtraFiles" << QStringList();
        QTest::newRow("Options buttons refused during a scan keep the check")
            << twoUserFilters << QStringList{"options", "scan", "panel|btnExtraFiles", "panel|chk_user2"}
            << "Normal Search" << normal << "btnMostFiles" << QStringList();
        QTest::newRow("choices taken again after the scan")
            << QStringList() << QStringList{"scan", "extra", "scanEnd", "extra"} << "Extra files" << extra
            << "btnExtraFiles" << QStringList();
    }

    void scenarios()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, steps);
        QFETCH(QString, label);
        QFETCH(QString, activeMasks);
        QFETCH(QString, checkedButton);
        QFETCH(QStringList, checks);

        // The settings are stored before the program is constructed, since it reads them only at
        // construction.
        storeSettings(stored);
        ProgramUnderTest program;
        for (const QString &step : steps)
            program.run(step);

        QCOMPARE(program.label(), label);
        QCOMPARE(program.main().filters().activeMaskList().toCommaText(), activeMasks);
        QCOMPARE(program.checkedFilterButton(), checkedButton);
        for (const QString &check : checks) {
            const qsizetype equals = check.indexOf(QLatin1Char('='));
            // The check's name is appended to both sides, so a failure reads e.g. "off (menu2)"
            // against "on (menu2)" and shows which check failed.
            QCOMPARE(program.actual(check.left(equals)) + " (" + check.left(equals) + ")",
                     check.mid(equals + 1) + " (" + check.left(equals) + ")");
        }
        // Every queued dialog answer must have been taken; one left over means an expected dialog
        // was never shown.
        QCOMPARE(program.answers.unusedAnswers(), 0);
    }

    // The dialog shows the filters as they are, sorted, and takes its texts from the
    // UI text table; what it confirms is saved and comes back at the next start.
    void filterDialogShowsAndKeepsUserFilters()
    {
        // Filter 5 is stored with "*.b,*.A,*.a", which the dialog is expected to show as
        // "*.A,*.b".
        storeSettings({QStringLiteral("Filter5=Mine"), QStringLiteral("Filter5_FilesToFind=*.b,*.A,*.a")});
        {
            ProgramUnderTest program;
            QString shownMasks;
            QString title;
            program.answers.queueDialog([&](const DialogRequest &request) {
                auto *dialog = qobject_cast<Tfilter_settings *>(request.dialog);
                shownMasks = dialog->findChild<QLineEdit *>(QStringLiteral("filter5_ext"))->text();
                title = dialog->windowTitle();
                // Filter 1 gets an empty name and the masks "*.z,*.y", which later come back
                // sorted as "*.y,*.z".
                dialog->findChild<QLineEdit *>(QStringLiteral("filter1"))->setText(QStringLiteral(""));
                dialog->findChild<QLineEdit *>(QStringLiteral("filter1_ext"))->setText(QStringLiteral("*.z,*.y"));
                dialog->findChild<QAbstractButton *>(QStringLiteral("SpeedButton1"))->click();
                // The answer reports acceptance whatever the dialog's own state is, after the OK
                // button has been clicked.
                return DialogAnswer{true, {}};
            });
            program.panelButton(QStringLiteral("RxSpeedButton1"))->click();
            QCOMPARE(shownMasks, QStringLiteral("*.A,*.b"));
            QCOMPARE(title, kx::settings::uiText(kx::settings::UiTextKey::lng_btn_settings));
            // With an empty filter name the Options button shows no caption, while its hint still
            // lists the sorted masks.
            QCOMPARE(program.panelButton(QStringLiteral("chk_user1"))->text(), QString());
            QCOMPARE(program.panelButton(QStringLiteral("chk_user1"))->toolTip(), QStringLiteral("*.y,*.z"));
            QCOMPARE(program.mainEntry(QStringLiteral("mnuFilter51"))->text(), QStringLiteral("Mine"));
            program.main().close();
        }
        // A second program reads the saved settings back: index 0 is filter 1, index 4 is filter
        // 5.
        ProgramUnderTest again;
        const kx::settings::Options &options = again.main().settings().options();
        QCOMPARE(options.UserFilterName[0], QString());
        QCOMPARE(options.UserMaskList[0].toCommaText(), QStringLiteral("*.y,*.z"));
        QCOMPARE(options.UserMaskList[4].toCommaText(), QStringLiteral("*.A,*.b"));
    }

    // Opening the Options dialog: texts, hints, the active filter's button, the user
    // filters' states; Scan is disabled while it is open and back afterwards.
    void optionsDialogOpening()
    {
        storeSettings({QStringLiteral("Filter2=Pictures"), QStringLiteral("Filter2_FilesToFind=*.png,*.bmp")});
        ProgramUnderTest program;
        auto *scan = program.control<QToolButton>(program.main(), QStringLiteral("btnFind"));
        QVERIFY(scan->isEnabled());
        // Extra is chosen before opening the Options dialog, so the checked button seen there must
        // be btnExtraFiles.
        program.run(QStringLiteral("extra"));
        bool scanEnabledWhileOpen = true;
        // The handler records the Scan button's state while the dialog is open; its answer is
        // accepting only when the dialog shown is the Options panel.
        program.answers.queueDialog([&](const DialogRequest &request) {
            scanEnabledWhileOpen = scan->isEnabled();
            return DialogAnswer{request.dialog == &program.panel(), {}};
        });
        program.run(QStringLiteral("options"));

        QVERIFY(!scanEnabledWhileOpen);
        QVERIFY(scan->isEnabled());
        TfrmControlPanel &panel = program.panel();
        using kx::settings::UiTextKey;
        QCOMPARE(panel.windowTitle(), QStringLiteral(" ") + kx::settings::uiText(UiTextKey::lng_btn_options));
        QCOMPARE(program.checkedFilterButton(), QStringLiteral("btnExtraFiles"));
        // The Normal button's hint is the default text exactly as written, not sorted, while
        // chk_user2's hint shows the stored "*.png,*.bmp" sorted.
        QCOMPARE(program.panelButton(QStringLiteral("btnMostFiles"))->toolTip(),
                 QLatin1String(kx::settings::NormalMasksText));
        QCOMPARE(program.panelButton(QStringLiteral("btnExtraFiles"))->toolTip(), QStringLiteral("*.fts,*.gid,*.ftg"));
        QCOMPARE(program.panelButton(QStringLiteral("chk_user2"))->text(), QStringLiteral("Pictures"));
        QCOMPARE(program.panelButton(QStringLiteral("chk_user2"))->toolTip(), QStringLiteral("*.bmp,*.png"));
        auto *pages = panel.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        QCOMPARE(pages->count(), TfrmControlPanel::PageCount);
        QCOMPARE(pages->tabText(0), kx::settings::uiText(UiTextKey::lng_lbl_filters));
        // The third page is found by its object name "TabSheet3", and its caption is the plain
        // "Extras" rather than a text from the UI text table.
        QCOMPARE(pages->widget(2)->objectName(), QStringLiteral("TabSheet3"));
        QCOMPARE(pages->tabText(2), QStringLiteral("Extras"));
    }

    void pagesTakeWidgetsByName()
    {
        ProgramUnderTest program;
        TfrmControlPanel &panel = program.panel();
        // The labels start without a parent; addToPage makes each a child of the chosen page,
        // which then owns and deletes it.
        auto *byCaption = new QLabel;
        auto *byObjectName = new QLabel;
        // A page can be named by its caption ("Duplicates") or by its object name ("TabSheet2",
        // the Files page).
        QVERIFY(panel.addToPage(QStringLiteral("Duplicates"), byCaption));
        QVERIFY(panel.addToPage(QStringLiteral("TabSheet2"), byObjectName));
        QCOMPARE(byCaption->parentWidget(), panel.page(TfrmControlPanel::Page::Duplicates));
        QCOMPARE(byObjectName->parentWidget(), panel.page(TfrmControlPanel::Page::Files));
        auto *stray = new QLabel;
        // An unknown page name is refused and leaves the widget without a parent, so the test
        // deletes it itself.
        QVERIFY(!panel.addToPage(QStringLiteral("Nowhere"), stray));
        delete stray;
    }
};

KX_TEST_MAIN(TestFilters)
#include "test_filters.moc"
