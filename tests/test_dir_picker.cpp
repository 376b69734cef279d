// The directory picker: lazy loading with placeholders, Directory in every form, the
// folder rules (attributes, recycle and trash folders, network drives, OnAddDir), and
// the picker as the Options dialog's folder buttons use it.

#include "DeleteOptionsGroup.h"
#include "FileAttributes.h"
#include "NamedControl.h"
#include "Options.h"
#include "RegistryOptionsTab.h"
#include "ScriptedAnswerer.h"
#include "TDirTree.h"
#include "TDirTreeRules.h"
#include "TestEnvironment.h"
#include "TfrmDir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using kx::dialogs::TDirType;
using kx::platform::DialogAnswer;
using kx::platform::DialogRequest;
using kx::platform::ScriptedAnswerer;
using kx::test::TestEnvironment;

namespace {

// Exercises the folder tree TDirTree and the picker dialog TfrmDir on a simulated drive C:, which
// TestEnvironment maps to a host folder named drive_c. initTestCase builds one folder layout, with
// case twins, hidden and trash folders and a symlink, and later slots read it without changing it.
// Slots that need an extra drive add N: or A: and remove it at their end. The helpers below turn a
// node into its children's captions and find a drive's top-level node by letter. No dialog waits
// for a user: a ScriptedAnswerer hands each picker dialog a queued answer and records the request
// it saw.
TestEnvironment &env()
{
    return TestEnvironment::current();
}

// Folders are made below the C: drive's host folder, so a relative path such as "Temp/Sub" shows
// in the tree as C:\Temp\Sub.
QString driveFolder(const QString &relativePath)
{
    return env().makeFolder(QStringLiteral("drive_c/") + relativePath);
}

QStringList captions(const QTreeWidgetItem *node)
{
    // Reads column 0 of each direct child in tree order. An unloaded node yields its placeholder's
    // caption: one empty string for a fast-loaded root, or "**" for a folder whose sub-folders are
    // not read yet.
    QStringList texts;
    for (int n = 0; n < node->childCount(); ++n)
        texts.append(node->child(n)->text(0));
    return texts;
}

QTreeWidgetItem *rootOf(const TDirTree &tree, QChar letter)
{
    // Matches on the first character of each top-level node's path, so 'C' finds the node whose
    // path starts "C:\". A drive the tree does not show gives nullptr, which the network slot
    // relies on.
    for (int n = 0; n < tree.topLevelItemCount(); ++n) {
        if (TDirTree::pathOf(tree.topLevelItem(n)).startsWith(letter))
            return tree.topLevelItem(n);
    }
    return nullptr;
}

// The picker's dialog answered OK with whatever the tree holds then.
DialogAnswer pressOk(const DialogRequest &)
{
    return DialogAnswer{true, {}};
}

} // namespace

class TestDirPicker : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Picker dialogs open and close during the run; without this, closing the last window
        // could end the application before the remaining slots run.
        QApplication::setQuitOnLastWindowClosed(false);
        // Every expected path below assumes C: maps to the drive_c folder that driveFolder fills.
        QVERIFY(env().drivePath('C').endsWith(QLatin1String("drive_c")));
        driveFolder(QStringLiteral("WINDOWS"));
        driveFolder(QStringLiteral("Temp/Sub"));
        // Dup and dup are case twins in one folder; the exact-spelling rows of directoryForms
        // depend on both existing.
        driveFolder(QStringLiteral("Temp/Sub/Dup"));
        driveFolder(QStringLiteral("Temp/Sub/dup"));
        driveFolder(QStringLiteral(".hidden"));
        driveFolder(QStringLiteral("RECYCLED/inner"));
        driveFolder(QStringLiteral(".Trash-1000/files"));
        // link.dir is a symbolic link to Temp; the tree is expected to give it no node.
        QVERIFY(QFile::link(env().drivePath('C') + QStringLiteral("/Temp"),
                            env().drivePath('C') + QStringLiteral("/link.dir")));
    }

    // Each row gives a path as typed and the text Directory() returns afterwards: drive letter
    // upper case, each level spelt as on disk, one trailing backslash, and "?" when nothing is
    // selected. For example "c:\temp\sub\dup" matches the upper levels case-insensitively, finds
    // the exact spelling dup on the last level, and reads back as "C:\Temp\Sub\dup\".
    void directoryForms_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("read");
        QTest::newRow("lower case, no backslash") << "c:\\windows" << "C:\\WINDOWS\\";
        QTest::newRow("spelt as on disk, not upper-cased") << "C:\\TEMP\\SUB\\" << "C:\\Temp\\Sub\\";
        QTest::newRow("drive root") << "c:\\" << "C:\\";
        QTest::newRow("exact spelling first, lower case") << "C:\\Temp\\Sub\\dup\\" << "C:\\Temp\\Sub\\dup\\";
        QTest::newRow("exact spelling first, capital") << "C:\\Temp\\Sub\\Dup" << "C:\\Temp\\Sub\\Dup\\";
        QTest::newRow("exact last level, other levels in other case") << "c:\\temp\\sub\\dup"
                                                                       << "C:\\Temp\\Sub\\dup\\";
        // A missing or relative path lands on the root of the current drive rather than clearing
        // the selection. The symlink, "?" and empty rows run on a fresh tree, so they read "?".
        QTest::newRow("missing folder: current drive's root") << "C:\\nothere" << "C:\\";
        QTest::newRow("relative path counts as missing") << "Temp" << "C:\\";
        QTest::newRow("symlinked folder is no node") << "C:\\link.dir" << "?";
        QTest::newRow("network path") << "\\\\server\\share" << "C:\\";
        QTest::newRow("question mark") << "?" << "?";
        QTest::newRow("empty: nothing selected") << "" << "?";
    }
    void directoryForms()
    {
        QFETCH(QString, given);
        QFETCH(QString, read);
        // A fresh tree per row, so "?" and the empty path show the no-selection state, not the
        // folder a previous row chose.
        TDirTree tree;
        tree.setDirectory(given);
        QCOMPARE(tree.Directory(), read);
    }

    // "?" keeps the selection; an empty path clears it (no error reaches anyone).
    void questionMarkKeepsAndEmptyClears()
    {
        TDirTree tree;
        tree.setDirectory(QStringLiteral("C:\\Temp"));
        tree.setDirectory(QStringLiteral("?"));
        QCOMPARE(tree.Directory(), QStringLiteral("C:\\Temp\\"));
        tree.setDirectory(QString());
        QCOMPARE(tree.Directory(), QStringLiteral("?"));
    }

    // A level the tree does not show leaves the previous selection.
    void hiddenLevelKeepsSelection()
    {
        TDirTree tree;
        // dtNormal leaves .hidden out of the tree, so the second setDirectory has no node to move
        // to.
        tree.setDirType(kx::dialogs::dtNormal);
        tree.setDirectory(QStringLiteral("C:\\Temp\\"));
        tree.setDirectory(QStringLiteral("C:\\.hidden\\"));
        QCOMPARE(tree.Directory(), QStringLiteral("C:\\Temp\\"));
        // The per-drive memory of the last folder, read here at index 2 for C:, must not follow
        // the request to the hidden folder either.
        QCOMPARE(tree.LastFolderByDrive()[2], QStringLiteral("C:\\Temp\\"));
    }

    void placeholders()
    {
        TDirTree tree;
        // With fast load, a node's children are read only when it is expanded. Until then a
        // placeholder child keeps its expand button.
        tree.setFastLoad(true);
        tree.LoadDrives();
        QTreeWidgetItem *root = rootOf(tree, u'C');
        QVERIFY(root);
        QCOMPARE(captions(root), QStringList{QString()});
        // Expanding replaces the placeholder with the real sub-folders, sorted without regard to
        // case: ".Trash-1000" comes after ".hidden" although 'T' sorts before 'h' in ASCII.
        root->setExpanded(true);
        QVERIFY(TDirTree::isLoaded(root));
        QCOMPARE(captions(root), (QStringList{".hidden", ".Trash-1000", "RECYCLED", "Temp", "WINDOWS"}));
        // Temp is child 3 in the order above. It has a sub-folder, so it carries the "**"
        // placeholder, while WINDOWS (child 4) has none and gets no child at all.
        QTreeWidgetItem *temp = root->child(3);
        QCOMPARE(captions(temp), QStringList{QStringLiteral("**")});
        QCOMPARE(root->child(4)->childCount(), 0);
        temp->setExpanded(true);
        QCOMPARE(captions(temp), QStringList{QStringLiteral("Sub")});
        // Node paths end in a backslash and keep the on-disk spelling of every level.
        QCOMPARE(TDirTree::pathOf(temp->child(0)), QStringLiteral("C:\\Temp\\Sub\\"));
    }

    void dirTypes_data()
    {
        QTest::addColumn<int>("dirType");
        QTest::addColumn<QStringList>("shown");
        // A leading dot counts as hidden here, so dtNormal and dtHidden split the five root
        // folders into two disjoint sets and dtAll shows their union; dtReadOnly matches none of
        // them.
        QTest::newRow("normal") << int(kx::dialogs::dtNormal) << QStringList{"RECYCLED", "Temp", "WINDOWS"};
        QTest::newRow("hidden only") << int(kx::dialogs::dtHidden) << QStringList{".hidden", ".Trash-1000"};
        QTest::newRow("all") << int(kx::dialogs::dtAll)
                             << QStringList{".hidden", ".Trash-1000", "RECYCLED", "Temp", "WINDOWS"};
        QTest::newRow("read-only decides nothing") << int(kx::dialogs::dtReadOnly) << QStringList{};
    }
    void dirTypes()
    {
        QFETCH(int, dirType);
        QFETCH(QStringList, shown);
        TDirTree tree;
        tree.setDirType(TDirType::fromInt(dirType));
        tree.LoadDrives();
        QTreeWidgetItem *root = rootOf(tree, u'C');
        // LoadChildren fills the root directly, without expanding it.
        tree.LoadChildren(root);
        QCOMPARE(captions(root), shown);
    }

    // The recycle folder and a trash folder are shown; below them only with GoBelowRecycleBin.
    void recycleFolders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("child");
        QTest::addColumn<bool>("goBelow");
        // Four rows: each of the two folders, with and without going below it.
        for (const bool goBelow : {false, true}) {
            const char *suffix = goBelow ? ", going below" : ", not below";
            QTest::addRow("recycled%s", suffix) << "C:\\RECYCLED\\" << "inner" << goBelow;
            QTest::addRow("trash%s", suffix) << "C:\\.Trash-1000\\" << "files" << goBelow;
        }
    }
    void recycleFolders()
    {
        QFETCH(QString, folder);
        QFETCH(QString, child);
        QFETCH(bool, goBelow);
        TDirTree tree;
        tree.setDirType(kx::dialogs::dtAll);
        tree.setGoBelowRecycleBin(goBelow);
        // The path is given without a trailing backslash. When going below is allowed the reading
        // adds one; otherwise the child cannot be selected and the fresh tree reads "?".
        tree.setDirectory(folder + child);
        QCOMPARE(tree.Directory(), goBelow ? folder + child + u'\\' : QStringLiteral("?"));
        tree.setDirectory(folder);
        QCOMPARE(tree.Directory(), folder);
        tree.currentItem()->setExpanded(true);
        // Expanding the folder shows its single sub-folder only when going below is allowed.
        QCOMPARE(tree.currentItem()->childCount(), goBelow ? 1 : 0);
    }

    void belowRecycleBin_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("below");
        // The second argument to liesBelowRecycleBin is the home trash folder. Only paths inside a
        // recycle or trash folder count as below: the folder itself does not, and "recycled2"
        // counts as an ordinary folder although its name begins like the recycle folder.
        QTest::newRow("the recycle folder") << "C:\\RECYCLED\\" << false;
        QTest::newRow("inside it") << "C:\\recycled\\x\\" << true;
        // On another drive, a path inside .Trash-<n> at the top counts as below, while the shared
        // .Trash folder itself does not.
        QTest::newRow("inside a file system's trash") << "D:\\.Trash-1000\\files\\" << true;
        QTest::newRow("the users' trash folder") << "D:\\.Trash\\" << false;
        QTest::newRow("inside the home trash") << "C:\\home\\u\\.local\\share\\Trash\\files\\" << true;
        QTest::newRow("a name that only begins alike") << "C:\\recycled2\\x\\" << false;
    }
    void belowRecycleBin()
    {
        QFETCH(QString, path);
        QFETCH(bool, below);
        QCOMPARE(kx::dialogs::liesBelowRecycleBin(path, QStringLiteral("C:\\home\\u\\.local\\share\\Trash\\")),
                 below);
    }

    void network()
    {
        // N: is added as a network drive for this slot only and removed at its end.
        env().addDrive(u'N', QStringLiteral("network"));
        TDirTree tree;
        tree.setAllowNetwork(false);
        tree.LoadDrives();
        QVERIFY(!rootOf(tree, u'N'));
        // A network path cannot be selected while network drives are hidden. The expected reading
        // here is C:\WINDOWS\, not the drive root that a missing folder gives.
        tree.setDirectory(QStringLiteral("N:\\"));
        QCOMPARE(tree.Directory(), QStringLiteral("C:\\WINDOWS\\"));
        tree.setAllowNetwork(true);
        // Allowing network drives again brings N: back without another LoadDrives call.
        QVERIFY(rootOf(tree, u'N'));
        env().removeDrive(u'N');
    }

    // A floppy is never touched until it is expanded; one without folders then loses
    // its expand button.
    void floppyWithoutFolders()
    {
        env().addDrive(u'A', QStringLiteral("floppy"));
        TDirTree tree;
        tree.LoadDrives();
        QTreeWidgetItem *floppy = rootOf(tree, u'A');
        QVERIFY(floppy);
        // Before expansion the floppy shows only the empty placeholder, so the drive is not read
        // just to decide whether to show an expand button.
        QCOMPARE(captions(floppy), QStringList{QString()});
        floppy->setExpanded(true);
        QCOMPARE(floppy->childCount(), 0);
        env().removeDrive(u'A');
    }

    // The enumeration event replaces the file system: "." and ".." and files are no folders.
    void onFindDirDelivers()
    {
        using kx::platform::FileAttribute::Directory;
        const QList<kx::dialogs::TDirRec> entries = {
            {Directory, "."}, {Directory, "zeta"}, {0, "file.txt"}, {Directory, "Alpha"}, {Directory, ".."}};
        TDirTree tree;
        int calls = 0;
        // Stands in for the file system enumeration. The opening call (first true) restarts the
        // index at 0 and each later call moves to the next entry. The sixth call finds the five
        // entries used up and sets result to 1, which ends the enumeration.
        tree.setOnFindDir([&](const QString &, kx::dialogs::TDirRec &rec, int &result, bool first) {
            calls = first ? 0 : calls + 1;
            if (calls >= entries.size()) {
                result = 1;
                return;
            }
            // Attribute 0 marks file.txt as no folder. It, "." and ".." must all be dropped,
            // leaving Alpha and zeta sorted case-insensitively.
            rec = entries[calls];
        });
        tree.LoadDrives();
        QTreeWidgetItem *root = rootOf(tree, u'C');
        tree.LoadChildren(root);
        QCOMPARE(captions(root), (QStringList{"Alpha", "zeta"}));
    }

    // A property change reloads the tree and keeps the selection it can still show.
    void reloadKeepsSelection()
    {
        // Steps: select Temp\Sub and reload as dtNormal (kept, since it is visible); ask for
        // .hidden under dtNormal (ignored, as in hiddenLevelKeepsSelection); select .hidden under
        // dtAll; then reload as dtNormal. .hidden now has no node, so the reading falls back to
        // the drive root.
        TDirTree tree;
        tree.setDirectory(QStringLiteral("C:\\Temp\\Sub"));
        tree.setDirType(kx::dialogs::dtNormal);
        QCOMPARE(tree.Directory(), QStringLiteral("C:\\Temp\\Sub\\"));
        tree.setDirectory(QStringLiteral("C:\\.hidden"));
        tree.setDirType(kx::dialogs::dtAll);
        tree.setDirectory(QStringLiteral("C:\\.hidden"));
        tree.setDirType(kx::dialogs::dtNormal);
        QCOMPARE(tree.Directory(), QStringLiteral("C:\\"));
    }

    void onAddDirRejects()
    {
        TDirTree tree;
        tree.setOnAddDir([](const QString &path, bool &doAdd) {
            doAdd = !path.endsWith(QLatin1String("\\Temp\\"));
        });
        tree.LoadDrives();
        QTreeWidgetItem *root = rootOf(tree, u'C');
        tree.LoadChildren(root);
        QVERIFY(!captions(root).contains(QStringLiteral("Temp")));
        QVERIFY(captions(root).contains(QStringLiteral("WINDOWS")));
    }

    void pick_data()
    {
        QTest::addColumn<QString>("opensAt");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("chosen");
        // OK with an empty starting folder gives the same empty result as a cancel. value_or folds
        // an empty optional and an empty string into one comparison.
        QTest::newRow("OK on a folder") << "c:\\temp" << true << "C:\\Temp\\";
        QTest::newRow("OK without selection") << "" << true << "";
        QTest::newRow("cancelled") << "c:\\temp" << false << "";
    }
    void pick()
    {
        QFETCH(QString, opensAt);
        QFETCH(bool, ok);
        QFETCH(QString, chosen);
        TfrmDir dialog;
        ScriptedAnswerer answerer;
        // The answerer exists before pick() runs and queues the single answer the picker's dialog
        // receives. dialogs() then confirms exactly one dialog was shown and checks its title.
        answerer.queueDialog(DialogAnswer{ok, {}});
        const auto picked = dialog.pick(opensAt);
        QCOMPARE(picked.value_or(QString()), chosen);
        QCOMPARE(answerer.dialogs().size(), 1);
        QCOMPARE(answerer.dialogs().first().title, QStringLiteral("Select directory.."));
    }

    // The folder buttons beside an emptied box, or OK with nothing selected: the box
    // keeps its text, the option takes it, and nothing raises.
    void folderButtonsWithThePicker_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("ZIP folder, emptied box") << "txtZIPdir" << "SpeedButton6" << "" << "";
        QTest::newRow("ZIP folder, a folder") << "txtZIPdir" << "SpeedButton6" << "c:\\temp" << "C:\\Temp\\";
        QTest::newRow("backup folder, emptied box") << "txtRegBackDir" << "SpeedButton1" << "" << "";
        QTest::newRow("backup folder, a folder") << "txtRegBackDir" << "SpeedButton1" << "c:\\windows\\"
                                                 << "C:\\WINDOWS\\";
    }
    void folderButtonsWithThePicker()
    {
        QFETCH(QString, box);
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        kx::settings::Options options;
        options.DelToZip = true;
        options.ZipDir = options.BackupDir = QStringLiteral("D:\\Old\\");
        DeleteOptionsGroup zipGroup(options);
        RegistryOptionsTab registryTab(options);
        TfrmDir dialog;
        const auto picker = [&dialog](const QString &folder) { return dialog.pick(folder); };
        zipGroup.setFolderPicker(picker);
        registryTab.setFolderPicker(picker);
        // The static_cast gives both arms of the conditional the type QWidget&, so each row finds
        // its box and button in the panel that owns them.
        QWidget &owner = box == QLatin1String("txtZIPdir") ? static_cast<QWidget &>(zipGroup) : registryTab;
        kx::test::namedControl<QLineEdit>(owner, box)->setText(typed);

        ScriptedAnswerer answerer;
        // pressOk answers OK with whatever the tree holds after the button opens it on the box's
        // text: the typed folder in its disk spelling, or nothing for an emptied box.
        answerer.queueDialog(pressOk);
        kx::test::namedControl<QToolButton>(owner, button)->click();
        QCOMPARE(kx::test::namedControl<QLineEdit>(owner, box)->text(), stored);
        // The option is checked as well as the box, showing the button writes through to the
        // shared Options object.
        QCOMPARE(box == QLatin1String("txtZIPdir") ? options.ZipDir : options.BackupDir, stored);
    }
};

KX_TEST_MAIN(TestDirPicker)
#include "test_dir_picker.moc"
