// The settings store: loading with defaults, written-back defaults and early stops,
// saving order and window geometry, round trips, and the folder defaults.

#include "DefaultMaskTexts.h"
#include "FolderDefaults.h"
#include "IniRegistryView.h"
#include "Registry.h"
#include "ScriptedAnswerer.h"
#include "SettingsError.h"
#include "SettingsStore.h"
#include "SettingsWindow.h"
#include "SortedStringList.h"
#include "TestEnvironment.h"
#include "TfrmControlPanel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kx::settings;
using kx::platform::Registry;
using kx::platform::RegistryKey;
using kx::platform::RegistryLocation;
using kx::platform::RegistryRoot;
namespace RegType = kx::platform::RegType;

namespace {

// The current-user key that holds the main values as text; the Duplicates and Registry subkeys
// hang below it, and saveOrder cuts its length plus one separator off each written key to name the
// subkey.
const QString MainKey = QStringLiteral("Software\\Norvale\\Kestrix 99");
const QString DuplicatesKey = MainKey + QStringLiteral("\\Duplicates");
const QString RegistryKeyPath = MainKey + QStringLiteral("\\Registry");

// The main window as the store sees it, with the window's design values, recording the
// store's calls in order.
class FakeWindow : public SettingsWindow
{
public:
    // Design values are what the window holds before the store sets anything, so a test can tell a
    // value that was never loaded from a loaded one, e.g. FormH staying 480 when the window is
    // maximized.
    static constexpr int DesignLeft = 123;
    static constexpr int DesignTop = 45;
    static constexpr int DesignHeight = 480;

    // Tests read and change these fields directly; the setters below also record their calls, so
    // snapshot sees the window exactly as the last load or test step left it.
    QString find = QStringLiteral("*.*");
    QString in = QStringLiteral("\\");
    QString skip;
    QString mask = QStringLiteral("\\");
    int x = DesignLeft;
    int y = DesignTop;
    // Width has no setter: a load never sets it, and it is only read when saving, which gives the
    // FormW value.
    int w = 640;
    int h = DesignHeight;
    bool maximized = false;
    // Each setter, maximize and applyHeaderPicture append their name, and no getter does; a test
    // compares this list to learn how far a load got and in what order.
    QStringList calls;

    QString dupFind() const override { return find; }
    void setDupFind(const QString &text) override { find = text; calls << "setDupFind"; }
    QString dupIn() const override { return in; }
    void setDupIn(const QString &text) override { in = text; calls << "setDupIn"; }
    QString dupSkip() const override { return skip; }
    void setDupSkip(const QString &text) override { skip = text; calls << "setDupSkip"; }
    QString folderMask() const override { return mask; }
    void setFolderMask(const QString &text) override { mask = text; calls << "setFolderMask"; }
    int left() const override { return x; }
    void setLeft(int value) override { x = value; calls << "setLeft"; }
    int top() const override { return y; }
    void setTop(int value) override { y = value; calls << "setTop"; }
    int width() const override { return w; }
    int height() const override { return h; }
    void setHeight(int value) override { h = value; calls << "setHeight"; }
    bool isMaximized() const override { return maximized; }
    void maximize() override { maximized = true; calls << "maximize"; }
    void applyHeaderPicture() override { calls << "applyHeaderPicture"; }
};

// One value put into the hive before a load.
struct StoredValue
{
    // The key is joined to MainKey with a backslash only when it is not empty (see store()).
    QString key; // below MainKey: "" for the main values, "Duplicates", "Registry"
    QString name;
    // Only Dword is written with writeDword; every other type goes through writeString.
    quint32 type = RegType::String;
    QVariant data; // QString for strings, uint for DWORDs
};

using StoredValues = QList<StoredValue>;

// Builds a text value; leaving the key empty places it under MainKey itself.
StoredValue text(const QString &name, const QString &value, const QString &key = QString())
{
    return StoredValue{key, name, RegType::String, value};
}

// Builds a DWORD value; load tests use it to put a number where the store expects text, or to give
// a subkey its usual numeric form.
StoredValue dword(const QString &name, quint32 value, const QString &key = QString())
{
    return StoredValue{key, name, RegType::Dword, value};
}

// Every value as the store and the window hold it, by its registry value name
// ("Maximized" is the window's state).
QVariantMap snapshot(const Options &o, const FakeWindow &window)
{
    // The keys are the registry value names, so expected maps from defaultValues and
    // expectedAfterLoad can be matched key by key in compareMaps.
    QVariantMap m;
    m["REQ.SameDateTime"] = o.REQ_SameDateTime;
    m["REQ.SameName"] = o.REQ_SameName;
    m["REQ.SkipZero"] = o.REQ_SkipZero;
    m["ADV.FloppyAsMaster"] = o.ADV_FloppyAsMaster;
    m["ADV.SkipSysBackup"] = o.ADV_SkipSysBackup;
    m["ADV.SkipDesktopINI"] = o.ADV_SkipDesktopINI;
    m["ADV.ReqSameSize"] = o.ADV_ReqSameSize;
    m["WTSF.Find"] = window.find;
    m["WTSF.In"] = window.in;
    m["WTSF.Skip"] = window.skip;
    m["Backup"] = o.Backup;
    m["BackupDir"] = o.BackupDir;
    m["DeepScan"] = o.DeepScan;
    // Filter numbers run from 1 while the arrays are indexed from 0.
    for (int n = 1; n <= UserFilterCount; ++n)
        m[QStringLiteral("Filter%1").arg(n)] = o.UserFilterName[n - 1];
    m["DirectoryMask"] = window.mask;
    m["IgnoreHiddenFiles"] = o.IgnoreHiddenFiles;
    m["IgnoreReadOnlyFiles"] = o.IgnoreReadOnlyFiles;
    m["IgnoreSystemFiles"] = o.IgnoreSystemFiles;
    m["IgnoreZeroLengthFiles"] = o.IgnoreZeroLengthFiles;
    m["UseRecycleBin"] = o.UseRecycleBin;
    m["DelToZip"] = o.DelToZip;
    m["ZipDir"] = o.ZipDir;
    m["MoveToZIP"] = o.MoveToZIP;
    m["InstPath"] = o.InstPath;
    m["PlaySounds"] = o.PlaySounds;
    m["DefLanguage"] = o.DefLanguage;
    m["FlatScroll"] = o.FlatScroll;
    m["GridLines"] = o.GridLines;
    m["PosX"] = window.x;
    m["PosY"] = window.y;
    m["FormMax"] = o.FormMax;
    m["ToolIntUse"] = o.ToolIntUse;
    m["ToolExtPic"] = o.ToolExtPic;
    m["FormH"] = window.h;
    m["Maximized"] = window.maximized;
    // Mask lists are compared as comma text, so their order and quoting count as well as their
    // items.
    m["FilesToFind"] = o.NormalMaskList.toCommaText();
    m["ExtraFilesToFind"] = o.ExtraMaskList.toCommaText();
    for (int n = 1; n <= UserFilterCount; ++n)
        m[QStringLiteral("Filter%1_FilesToFind").arg(n)] = o.UserMaskList[n - 1].toCommaText();
    return m;
}

// Passes the text through the same list type the store uses, so an expected mask list has the
// order and form a loaded list would have, without writing it out by hand.
QString sortedCommaText(const QString &commaText)
{
    kx::SortedStringList list;
    list.fromCommaText(commaText);
    return list.toCommaText();
}

// What a load from an empty hive gives.
QVariantMap defaultValues()
{
    QVariantMap m;
    // These sixteen booleans load as true from an empty hive; the six listed next load as false.
    for (const char *name : {"REQ.SameDateTime", "REQ.SkipZero", "ADV.FloppyAsMaster", "ADV.SkipSysBackup",
                             "ADV.SkipDesktopINI", "ADV.ReqSameSize", "Backup", "IgnoreHiddenFiles",
                             "IgnoreReadOnlyFiles", "IgnoreSystemFiles", "IgnoreZeroLengthFiles",
                             "UseRecycleBin", "MoveToZIP", "PlaySounds", "FlatScroll", "ToolIntUse"})
        m[name] = true;
    for (const char *name : {"REQ.SameName", "DeepScan", "DelToZip", "GridLines", "FormMax", "Maximized"})
        m[name] = false;
    m["WTSF.Find"] = "*.*";
    m["WTSF.In"] = "\\";
    m["WTSF.Skip"] = "";
    m["BackupDir"] = defaultBackupDir();
    for (int n = 1; n <= UserFilterCount; ++n) {
        // Each user filter has this name and an empty mask list until one is stored.
        m[QStringLiteral("Filter%1").arg(n)] = "<not set>";
        m[QStringLiteral("Filter%1_FilesToFind").arg(n)] = "";
    }
    m["DirectoryMask"] = "\\";
    m["ZipDir"] = defaultZipDir();
    m["InstPath"] = defaultInstPath();
    m["DefLanguage"] = "";
    m["ToolExtPic"] = "";
    // The loaded position is 10,10, while the window's design position is 123,45, so a load that
    // stops before PosX or PosY leaves a visibly different window.
    m["PosX"] = 10;
    m["PosY"] = 10;
    m["FormH"] = 480;
    // The default mask lists come from the shared mask texts, sorted the way the store's lists
    // keep them.
    m["FilesToFind"] = sortedCommaText(NormalMasksText);
    m["ExtraFilesToFind"] = sortedCommaText(ExtraMasksText);
    return m;
}

// Rows 1 to 38 in the order of loading (FormH last; the mask lists follow outside).
const QStringList GuardedLoadOrder = {
    "REQ.SameDateTime", "REQ.SameName", "REQ.SkipZero", "ADV.FloppyAsMaster", "ADV.SkipSysBackup",
    "ADV.SkipDesktopINI", "ADV.ReqSameSize", "WTSF.Find", "WTSF.In", "WTSF.Skip", "Backup", "BackupDir",
    "DeepScan", "Filter1", "Filter2", "Filter3", "Filter4", "Filter5", "DirectoryMask", "IgnoreHiddenFiles",
    "IgnoreReadOnlyFiles", "IgnoreSystemFiles", "IgnoreZeroLengthFiles", "UseRecycleBin", "DelToZip",
    "ZipDir", "MoveToZIP", "InstPath", "PlaySounds", "DefLanguage", "FlatScroll", "GridLines", "PosX",
    "PosY", "FormMax", "ToolIntUse", "ToolExtPic", "FormH"};

// The options that decide what a deletion may remove and how: an early stop leaves
// them at their defaults, never at a less safe zero state.
const QStringList DeletionSafeguards = {"IgnoreHiddenFiles", "IgnoreReadOnlyFiles", "IgnoreSystemFiles",
                                        "IgnoreZeroLengthFiles", "UseRecycleBin", "DelToZip"};

// The defaults with some values changed; when loading stops at firstNotLoaded, that
// value and the later ones of the guarded part keep their zero state or design value,
// the deletion safeguards their defaults.
QVariantMap expectedAfterLoad(const QVariantMap &changed, const QString &firstNotLoaded = QString())
{
    // Starts from the empty-hive result and lays the expected changes over it.
    QVariantMap expected = defaultValues();
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        expected[it.key()] = it.value();
    // With no stop named, every changed value was loaded.
    if (firstNotLoaded.isEmpty())
        return expected;
    // A default Options and a fresh FakeWindow give the zero state of each option and the design
    // value of each window field.
    const QVariantMap zero = snapshot(Options(), FakeWindow());
    const QVariantMap defaults = defaultValues();
    // From the stop onward every guarded value takes its zero state or design value, but a
    // safeguard keeps its default. Stopping at "PosX" gives PosX 123, PosY 45 and FormH 480, with
    // ToolIntUse and FormMax false.
    for (qsizetype i = GuardedLoadOrder.indexOf(firstNotLoaded); i < GuardedLoadOrder.size(); ++i) {
        const QString &name = GuardedLoadOrder[i];
        expected[name] = DeletionSafeguards.contains(name) ? defaults[name] : zero[name];
    }
    // After any early stop the window is expected not to be maximized.
    expected["Maximized"] = false;
    return expected;
}

// Only the keys of expected are checked, and keys that appear only in actual are ignored. The
// first mismatch fails with the name, the value found and the value expected.
void compareMaps(const QVariantMap &actual, const QVariantMap &expected)
{
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (actual.value(it.key()) != it.value())
            QFAIL(qPrintable(QStringLiteral("%1: got %2, expected %3")
                                 .arg(it.key(), actual.value(it.key()).toString(), it.value().toString())));
    }
}

} // namespace

// Registers StoredValue as a metatype so a list of them can fill the "stored" column in load_data.
Q_DECLARE_METATYPE(StoredValue)

class TestSettings : public QObject
{
    Q_OBJECT

private:
    // init() replaces it before each test function and each data row, so every run starts with an
    // empty hive folder; the old directory goes with the old pointer.
    std::unique_ptr<QTemporaryDir> m_hiveDir;

    // Points the store and every Registry in these tests at the per-test folder rather than the
    // user's real hive.
    RegistryLocation location() const { return RegistryLocation{m_hiveDir->path(), false}; }
    // The file these tests read byte for byte or write by hand, which assumes the current-user
    // values are kept in it.
    QString hivePath() const { return m_hiveDir->path() + "/user.reg"; }

    // Opens each value's key with the create flag, so missing keys are made, and saves once after
    // all writes. A failing QVERIFY here only leaves this helper, so callers check
    // QTest::currentTestFailed().
    void store(const StoredValues &values)
    {
        Registry registry(location(), false);
        for (const StoredValue &value : values) {
            const QString path = value.key.isEmpty() ? MainKey : MainKey + '\\' + value.key;
            RegistryKey key = registry.openKey(RegistryRoot::CurrentUser, path, true);
            QVERIFY(key.isValid());
            // DWORD data goes in as uint and everything else as a string, matching what the text()
            // and dword() helpers put in data.
            const bool ok = value.type == RegType::Dword ? key.writeDword(value.name, value.data.toUInt())
                                                         : key.writeString(value.name, value.data.toString());
            QVERIFY(ok);
        }
        QVERIFY2(registry.save(), qPrintable(registry.lastError()));
    }

    // The values of one key as read from the hive file: name -> (type, data).
    QMap<QString, QPair<quint32, QVariant>> storedValues(const QString &path)
    {
        // A new Registry reads the saved file, so the result shows what actually reached the disk,
        // not what a store still holds in memory. A missing key gives an empty map.
        QMap<QString, QPair<quint32, QVariant>> result;
        Registry registry(location(), false);
        const RegistryKey key = registry.openKey(RegistryRoot::CurrentUser, path);
        if (!key.isValid())
            return result;
        for (const auto &info : key.values()) {
            // DWORDs come back as uint and every other type as text, with "?" standing in when no
            // string can be read.
            const QVariant data = info.type == RegType::Dword ? QVariant(*key.readDword(info.name))
                                                               : QVariant(key.readString(info.name).value_or("?"));
            result.insert(info.name, {info.type, data});
        }
        return result;
    }

    // Gives an empty array when the file cannot be opened, for instance before anything was saved.
    QByteArray hiveBytes() const
    {
        QFile file(hivePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A window and options with every value away from its default.
    static void changeEverything(Options &o, FakeWindow &window)
    {
        // Every boolean is set to the opposite of its value in defaultValues and every text to a
        // value that differs from its default, so a round trip that drops any value shows up.
        o.REQ_SameDateTime = false;
        o.REQ_SameName = true;
        o.REQ_SkipZero = false;
        o.ADV_FloppyAsMaster = false;
        o.ADV_SkipSysBackup = false;
        o.ADV_SkipDesktopINI = false;
        o.ADV_ReqSameSize = false;
        o.Backup = false;
        o.BackupDir = "E:\\Reg backups\\";
        o.DeepScan = true;
        for (int n = 1; n <= UserFilterCount; ++n) {
            // Quotes in the names and a quoted mask containing a space check that comma text
            // survives saving and loading.
            o.UserFilterName[n - 1] = QStringLiteral("My \"filter\" %1").arg(n);
            o.UserMaskList[n - 1].fromCommaText(QStringLiteral("*.f%1,\"my file.*\"").arg(n));
        }
        o.IgnoreHiddenFiles = false;
        o.IgnoreReadOnlyFiles = false;
        o.IgnoreSystemFiles = false;
        o.IgnoreZeroLengthFiles = false;
        o.UseRecycleBin = false;
        o.DelToZip = true;
        o.ZipDir = "D:\\Zips\\";
        o.MoveToZIP = false;
        o.PlaySounds = false;
        o.DefLanguage = "C:\\Languages\\Deutsch.nkl";
        o.FlatScroll = false;
        o.GridLines = true;
        o.ToolIntUse = false;
        o.ToolExtPic = "C:\\Pictures\\Header.bmp";
        // Stored out of order so the round trip also covers sorting.
        o.NormalMaskList.fromCommaText("*.zz,*.aa");
        o.ExtraMaskList.fromCommaText("*.gid");
        window.find = "*.doc,*.txt";
        window.in = "\\Data";
        window.skip = "\\Windows";
        window.mask = "\\Temp";
        // A negative left edge checks that signed numbers survive being stored as text.
        window.x = -20;
        window.y = 300;
        window.h = 700;
    }

private slots:
    // Each test gets its own hive folder below the root of the test environment, and nothing
    // carries over from one test to the next.
    void init() { m_hiveDir = std::make_unique<QTemporaryDir>(kx::test::TestEnvironment::current().root() + "/hive-XXXXXX"); }

    // The environment must set WINEPREFIX. A store built without a location still uses its own
    // folder under the config home, with the wine-prefix flag off.
    void usesTheProgramsOwnHiveEvenWithAWinePrefix()
    {
        // Without this check, an unset variable would make the test pass without showing anything.
        QVERIFY(!qEnvironmentVariableIsEmpty("WINEPREFIX"));
        const SettingsStore store;
        QCOMPARE(store.location().folder, kx::test::TestEnvironment::current().configHome() + "/kestrix99");
        QVERIFY(!store.location().winePrefix);
    }

    void load_data()
    {
        QTest::addColumn<StoredValues>("stored");
        QTest::addColumn<QVariantMap>("expected");
        QTest::addColumn<QStringList>("windowCalls");

        // These are the window calls of a complete load, in order. A prefix of this list, such as
        // mid(0, 4) for the four text setters, shows where a load stopped.
        const QStringList allCalls = {"setDupFind", "setDupIn", "setDupSkip", "setFolderMask",
                                      "setLeft", "setTop", "applyHeaderPicture", "setHeight"};

        QTest::newRow("no keys: defaults") << StoredValues() << expectedAfterLoad({}) << allCalls;
        // Text "0" reads false and "2" reads true, so a stored boolean is a number and not only 0
        // or 1.
        QTest::newRow("boolean 0 is false") << StoredValues{text("IgnoreHiddenFiles", "0")}
                                            << expectedAfterLoad({{"IgnoreHiddenFiles", false}}) << allCalls;
        QTest::newRow("boolean 2 is true") << StoredValues{text("IgnoreHiddenFiles", "2"), text("GridLines", "2")}
                                           << expectedAfterLoad({{"IgnoreHiddenFiles", true}, {"GridLines", true}})
                                           << allCalls;
        // Text that is not a number falls back to the default and loading goes on: "yes" keeps
        // true, "true" keeps GridLines' default of false, and "tall" keeps 480.
        QTest::newRow("boolean word gives the default")
            << StoredValues{text("IgnoreHiddenFiles", "yes"), text("GridLines", "true"), text("FormH", "tall")}
            << expectedAfterLoad({{"IgnoreHiddenFiles", true}, {"GridLines", false}, {"FormH", 480}}) << allCalls;
        // Mixes the value forms: main values as text, Duplicates and Registry values as DWORDs
        // except for their texts. "*.b,*.A,*.a" reads as "*.A,*.b", sorted and with "*.a" dropped
        // as a case-insensitive duplicate, and the blanks in the Filter3 list are trimmed.
        QTest::newRow("stored values")
            << StoredValues{text("PosX", "-5"), text("PosY", "77"), text("FormH", "700"),
                            text("DirectoryMask", "\\Windows\\Temp"), text("Filter2", "Pictures"),
                            text("InstPath", "C:\\Kestrix"), text("FilesToFind", "*.b,*.A,*.a"),
                            text("Filter3_FilesToFind", "*.jpg , *.gif,*.JPG"),
                            dword("REQ.SameName", 7, "Duplicates"), text("WTSF.In", "\\Data", "Duplicates"),
                            dword("Backup", 0, "Registry"), text("BackupDir", "D:\\B\\", "Registry")}
            << expectedAfterLoad({{"PosX", -5}, {"PosY", 77}, {"FormH", 700}, {"DirectoryMask", "\\Windows\\Temp"},
                                  {"Filter2", "Pictures"}, {"InstPath", "C:\\Kestrix"}, {"FilesToFind", "*.A,*.b"},
                                  {"Filter3_FilesToFind", "*.gif,*.jpg"}, {"REQ.SameName", true},
                                  {"WTSF.In", "\\Data"}, {"Backup", false}, {"BackupDir", "D:\\B\\"}})
            << allCalls;
        // When FormMax is set, the load calls maximize in place of setHeight, so the stored 700 is
        // never applied and the design height stays.
        QTest::newRow("maximized: height not read")
            << StoredValues{text("FormMax", "1"), text("FormH", "700")}
            << expectedAfterLoad({{"FormMax", true}, {"Maximized", true}, {"FormH", FakeWindow::DesignHeight}})
            << (allCalls.mid(0, 7) << "maximize");
        // A DWORD where PosX expects text ends the guarded part there. The values loaded before it
        // stay, PosY, FormH and ToolExtPic are ignored, and FilesToFind is still loaded because
        // the mask lists lie outside the guarded part.
        QTest::newRow("PosX as a registry number ends the guarded part")
            << StoredValues{text("IgnoreHiddenFiles", "0"), text("GridLines", "1"), dword("PosX", 50),
                            text("PosY", "77"), text("FormH", "700"), text("ToolExtPic", "x.bmp"),
                            text("FilesToFind", "*.q")}
            << expectedAfterLoad({{"IgnoreHiddenFiles", false}, {"GridLines", true}, {"FilesToFind", "*.q"}},
                                 "PosX")
            << allCalls.mid(0, 4);
        // REQ.SkipZero is the third value loaded, so the stop comes before any window setter runs.
        // IgnoreHiddenFiles "0" is never read and stays at its safeguard default of true.
        QTest::newRow("Duplicates text where a number belongs ends the guarded part")
            << StoredValues{text("REQ.SkipZero", "1", "Duplicates"), text("IgnoreHiddenFiles", "0"),
                            text("DirectoryMask", "\\Temp")}
            << expectedAfterLoad({}, "REQ.SkipZero") << QStringList();
        // The three Duplicates text setters ran before the stop at BackupDir, but Filter1 comes
        // later and is not loaded.
        QTest::newRow("Registry number where a text belongs ends the guarded part")
            << StoredValues{dword("BackupDir", 1, "Registry"), text("Filter1", "Mine")}
            << expectedAfterLoad({}, "BackupDir") << allCalls.mid(0, 3);
        // UseRecycleBin "0" comes before DelToZip in the load order, yet the expected value is its
        // default of true. A stop at DelToZip therefore also undoes the loaded UseRecycleBin,
        // while IgnoreSystemFiles, loaded earlier, keeps its stored false.
        QTest::newRow("DelToZip as a registry number keeps the Recycle Bin")
            << StoredValues{text("UseRecycleBin", "0"), dword("DelToZip", 1), text("IgnoreSystemFiles", "0")}
            << expectedAfterLoad({{"IgnoreSystemFiles", false}}, "DelToZip") << allCalls.mid(0, 4);
    }

    void load()
    {
        QFETCH(StoredValues, stored);
        QFETCH(QVariantMap, expected);
        QFETCH(QStringList, windowCalls);
        store(stored);
        // store() cannot end this test function itself, so a failed write is caught here before
        // loading.
        if (QTest::currentTestFailed())
            return;

        SettingsStore settings(location());
        FakeWindow window;
        settings.load(window);

        compareMaps(snapshot(settings.options(), window), expected);
        QCOMPARE(window.calls, windowCalls);
    }

    // 13 writes are the ten Duplicates values and the three Registry values of an empty hive.
    // Nothing is written under the main key, whose missing values only take their defaults in
    // memory.
    void firstLoadWritesTheDuplicatesAndRegistryDefaultsAtOnce()
    {
        QStringList written;
        SettingsStore settings(location());
        settings.setWriteListener([&](const QString &key, const QString &name) { written << key + ':' + name; });
        FakeWindow window;
        settings.load(window);
        // The listener counts writes made during the load itself, before any save.
        QCOMPARE(written.size(), 13);

        using Stored = QPair<quint32, QVariant>;
        // Duplicates booleans are written back as DWORDs 1 or 0, and the texts as strings.
        const QMap<QString, Stored> duplicates = {
            {"REQ.SameDateTime", {RegType::Dword, 1u}}, {"REQ.SameName", {RegType::Dword, 0u}},
            {"REQ.SkipZero", {RegType::Dword, 1u}},     {"ADV.FloppyAsMaster", {RegType::Dword, 1u}},
            {"ADV.SkipSysBackup", {RegType::Dword, 1u}}, {"ADV.SkipDesktopINI", {RegType::Dword, 1u}},
            {"ADV.ReqSameSize", {RegType::Dword, 1u}},  {"WTSF.Find", {RegType::String, "*.*"}},
            {"WTSF.In", {RegType::String, "\\"}},       {"WTSF.Skip", {RegType::String, ""}}};
        QCOMPARE(storedValues(DuplicatesKey), duplicates);
        const QMap<QString, Stored> registry = {{"Backup", {RegType::Dword, 1u}},
                                                {"BackupDir", {RegType::String, defaultBackupDir()}},
                                                {"DeepScan", {RegType::Dword, 0u}}};
        QCOMPARE(storedValues(RegistryKeyPath), registry);
        QVERIFY(storedValues(MainKey).isEmpty());
    }

    // The start fails there, and a failed start writes nothing, not even the defaults
    // of the missing Duplicates and Registry values.
    void wrongTypedMaskListThrowsAfterTheGuardedPart()
    {
        // FormH as text finishes the guarded part, so window.h becomes 600 before the DWORD mask
        // list makes the load throw.
        store({text("FormH", "600"), dword("FilesToFind", 1)});
        const QByteArray before = hiveBytes();
        SettingsStore settings(location());
        FakeWindow window;
        QVERIFY_THROWS_EXCEPTION(SettingsError, settings.load(window));
        QCOMPARE(window.h, 600);
        QCOMPARE(hiveBytes(), before);
    }

    // A value line that cannot be read counts as missing: its default applies and
    // loading goes on.
    void damagedLineCountsAsMissing_data()
    {
        // Raw lines in the hive's text format, placed under the main key section and the
        // Duplicates section of a file written by hand.
        QTest::addColumn<QByteArray>("mainLines");
        QTest::addColumn<QByteArray>("duplicatesLines");
        QTest::addColumn<QVariantMap>("expected");

        // Appended after each damaged line, so the loaded GridLines shows that loading went past
        // the damage.
        const QByteArray gridLines = "\"GridLines\"=\"1\"\n";
        // Only GridLines differs from the defaults, so both the unclosed mask and the
        // UseRecycleBin line after it end as their defaults.
        QTest::newRow("folder mask without closing quote")
            << "\"DirectoryMask\"=\"\\\\Temp\n\"UseRecycleBin\"=\"1\"\n" + gridLines << QByteArray()
            << expectedAfterLoad({{"GridLines", true}});
        // The explicit size of 26 keeps the NUL byte and the rest of the line inside the array; a
        // plain C string would end at the NUL.
        QTest::newRow("NUL byte in the folder mask")
            << QByteArray("\"DirectoryMask\"=\"\\\\Te\0mp\"\n", 26) + gridLines << QByteArray()
            << expectedAfterLoad({{"GridLines", true}});
        // The damaged UseRecycleBin line is followed by DelToZip "0", and both are expected at
        // their defaults.
        QTest::newRow("delete method itself damaged")
            << "\"UseRecycleBin\"=\"0\n\"DelToZip\"=\"0\"\n" + gridLines << QByteArray()
            << expectedAfterLoad({{"GridLines", true}});
        // The unreadable REQ.SameName takes its default, and the well-formed REQ.SkipZero 0 after
        // it is still read as false.
        QTest::newRow("damaged Duplicates number")
            << gridLines << QByteArray("\"REQ.SameName\"=dword:xyz\n\"REQ.SkipZero\"=dword:00000000\n")
            << expectedAfterLoad({{"GridLines", true}, {"REQ.SkipZero", false}});
    }

    void damagedLineCountsAsMissing()
    {
        QFETCH(QByteArray, mainLines);
        QFETCH(QByteArray, duplicatesLines);
        QFETCH(QVariantMap, expected);
        QFile file(hivePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Key paths in the section headers have doubled backslashes, as the hive text format
        // writes them.
        file.write("WINE REGISTRY Version 2\n\n[Software\\\\Norvale\\\\Kestrix 99] 1797158593\n" + mainLines
                   + "\n[Software\\\\Norvale\\\\Kestrix 99\\\\Duplicates] 1797158593\n" + duplicatesLines);
        file.close();

        SettingsStore settings(location());
        FakeWindow window;
        settings.load(window);
        compareMaps(snapshot(settings.options(), window), expected);

        // The default written back replaces a damaged Duplicates line.
        QCOMPARE(storedValues(DuplicatesKey).value("REQ.SameName"), qMakePair(RegType::Dword, QVariant(0u)));
    }

    // Making the dialog sets its controls from the values and changes none of them,
    // nor does opening and closing it; both delete-method flags set is kept as stored.
    void optionsDialogChangesNoValue_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("useRecycleBin");
        QTest::addColumn<bool>("delToZip");
        // The columns are: whether changeEverything runs, then the two delete-method flags set
        // just before the snapshot.
        QTest::newRow("defaults") << false << true << false;
        QTest::newRow("Recycle Bin and ZIP both set") << false << true << true;
        QTest::newRow("ZIP backup") << true << false << true;
        QTest::newRow("plain delete") << true << false << false;
        QTest::newRow("everything changed, both set") << true << true << true;
    }

    void optionsDialogChangesNoValue()
    {
        QFETCH(bool, changed);
        QFETCH(bool, useRecycleBin);
        QFETCH(bool, delToZip);
        SettingsStore settings(location());
        FakeWindow window;
        settings.load(window);
        Options &o = settings.options();
        if (changed) {
            changeEverything(o, window);
            // A header picture that exists: one that cannot be loaded is given up on opening.
            o.ToolExtPic = m_hiveDir->filePath(QStringLiteral("Header.bmp"));
            // A 4×4 image written to the folder so the header picture exists and loads.
            QImage(4, 4, QImage::Format_RGB32).save(o.ToolExtPic);
        }
        o.UseRecycleBin = useRecycleBin;
        o.DelToZip = delToZip;
        // Taken after all changes, so each later snapshot must equal it exactly.
        const QVariantMap before = snapshot(o, window);

        // Building the filter state and the dialog must already leave every value unchanged.
        FilterState filters(o, [] { return false; });
        TfrmControlPanel dialog(o, filters);
        compareMaps(snapshot(o, window), before);
        // Stops after the first failed step so later steps do not report the same change again.
        if (QTest::currentTestFailed())
            return;
        dialog.prepareToOpen();
        compareMaps(snapshot(o, window), before);
        if (QTest::currentTestFailed())
            return;
        // The answerer is kept alive during runModal; the test relies on it to end the modal run
        // without user input.
        kx::platform::ScriptedAnswerer closeAtOnce;
        dialog.runModal();
        compareMaps(snapshot(o, window), before);
    }

    void corruptHiveLoadsDefaultsAndIsNotOverwritten()
    {
        // The file is not in hive format. The load falls back to defaults, and the save after a
        // change must leave the file byte for byte as it was.
        const QByteArray garbage = "this is not a registry file\n";
        QFile file(hivePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(garbage);
        file.close();

        SettingsStore settings(location());
        FakeWindow window;
        settings.load(window);
        QCOMPARE(settings.options().NormalMaskList.toCommaText(), sortedCommaText(NormalMasksText));
        settings.options().GridLines = true;
        settings.save(window);
        QCOMPARE(hiveBytes(), garbage);
    }

    void saveOrder_data()
    {
        QTest::addColumn<bool>("maximized");
        // These are the main values written before the window size, in order. "after" holds the
        // main values written after it, then the subkey values with their subkey name in front.
        QStringList before = {"FilesToFind", "ExtraFilesToFind"};
        for (int n = 1; n <= UserFilterCount; ++n)
            before << QStringLiteral("Filter%1").arg(n) << QStringLiteral("Filter%1_FilesToFind").arg(n);
        before << "DirectoryMask" << "IgnoreHiddenFiles" << "IgnoreReadOnlyFiles" << "IgnoreSystemFiles"
               << "IgnoreZeroLengthFiles" << "UseRecycleBin" << "DelToZip" << "ZipDir" << "MoveToZIP"
               << "PlaySounds" << "FlatScroll" << "GridLines" << "DefLanguage" << "PosX" << "PosY";
        QStringList after = {"ToolIntUse", "ToolExtPic"};
        for (const char *name : {"REQ.SameDateTime", "REQ.SameName", "REQ.SkipZero", "ADV.FloppyAsMaster",
                                 "ADV.SkipSysBackup", "ADV.SkipDesktopINI", "ADV.ReqSameSize", "WTSF.Find",
                                 "WTSF.In", "WTSF.Skip"})
            after << QStringLiteral("Duplicates:") + name;
        after << "Registry:Backup" << "Registry:BackupDir" << "Registry:DeepScan";

        QTest::addColumn<QStringList>("order");
        // A normal window writes FormW, FormH and FormMax. A maximized one writes only FormMax,
        // leaving the last stored size alone. InstPath appears in neither list because a save
        // never writes it.
        QTest::newRow("normal window") << false << (before + QStringList{"FormW", "FormH", "FormMax"} + after);
        QTest::newRow("maximized window") << true << (before + QStringList{"FormMax"} + after);
    }

    void saveOrder()
    {
        QFETCH(bool, maximized);
        QFETCH(QStringList, order);
        SettingsStore settings(location());
        FakeWindow window;
        settings.load(window);
        // Set after the load, because a load changes the window's state only through maximize.
        window.maximized = maximized;

        QStringList written;
        settings.setWriteListener([&](const QString &key, const QString &name) {
            // The main key leaves nothing after the cut, so its values keep their bare names;
            // MainKey + "\\Registry" gives "Registry".
            const QString below = key.mid(MainKey.size() + 1);
            written << (below.isEmpty() ? name : below + ':' + name);
        });
        settings.save(window);
        QCOMPARE(written, order);
    }

    void maximizedCloseKeepsTheLastNormalSize()
    {
        SettingsStore settings(location());
        FakeWindow window;
        settings.load(window);
        window.h = 600;
        // The first save stores the normal size of 640 by 600. The maximized save that follows
        // must keep it rather than store 1900 by 1000.
        settings.save(window);
        window.maximized = true;
        window.h = 1000;
        window.w = 1900;
        settings.save(window);

        const auto main = storedValues(MainKey);
        // Main-key values are stored as text, so FormMax reads "1" and the sizes read as decimal
        // strings.
        QCOMPARE(main.value("FormMax").second, QVariant("1"));
        QCOMPARE(main.value("FormW").second, QVariant("640"));
        QCOMPARE(main.value("FormH").second, QVariant("600"));

        SettingsStore next(location());
        FakeWindow nextWindow;
        // The next load maximizes without calling setHeight, so the height stays at the design
        // value and not the stored 600.
        next.load(nextWindow);
        QVERIFY(nextWindow.maximized);
        QCOMPARE(nextWindow.h, FakeWindow::DesignHeight);
    }

    void saveThenLoadGivesTheSameValues()
    {
        SettingsStore first(location());
        FakeWindow window;
        first.load(window);
        changeEverything(first.options(), window);
        // InstPath is changed too, but a save never writes it, so the second load gets the
        // default.
        first.options().InstPath = "Q:\\Never";
        first.save(window);

        const auto main = storedValues(MainKey);
        QVERIFY(!main.contains("InstPath"));
        // Main booleans and numbers are stored as text, e.g. "0", "1" and "-20", while the
        // Duplicates booleans are DWORDs.
        QCOMPARE(main.value("IgnoreHiddenFiles"), qMakePair(RegType::String, QVariant("0")));
        QCOMPARE(main.value("DelToZip"), qMakePair(RegType::String, QVariant("1")));
        QCOMPARE(main.value("PosX"), qMakePair(RegType::String, QVariant("-20")));
        QCOMPARE(storedValues(DuplicatesKey).value("REQ.SameName"), qMakePair(RegType::Dword, QVariant(1u)));

        SettingsStore second(location());
        FakeWindow secondWindow;
        second.load(secondWindow);
        QVariantMap expected = snapshot(first.options(), window);
        expected["InstPath"] = defaultInstPath();
        compareMaps(snapshot(second.options(), secondWindow), expected);

        // An untouched run writes every value back unchanged.
        second.save(secondWindow);
        SettingsStore third(location());
        FakeWindow thirdWindow;
        third.load(thirdWindow);
        // A third load still matches, and the saved main values equal those of the first save, so
        // nothing drifts over repeated runs.
        compareMaps(snapshot(third.options(), thirdWindow), expected);
        QCOMPARE(storedValues(MainKey), main);
    }

    void instPathStoredFromOutsideIsKept()
    {
        // An InstPath put into the hive by something other than the store is loaded. A later
        // change in the options is not saved, and the stored text stays.
        store({text("InstPath", "E:\\Kestrix 99")});
        SettingsStore settings(location());
        FakeWindow window;
        settings.load(window);
        QCOMPARE(settings.options().InstPath, QString("E:\\Kestrix 99"));
        settings.options().InstPath = "F:\\Elsewhere";
        settings.save(window);
        QCOMPARE(storedValues(MainKey).value("InstPath").second, QVariant("E:\\Kestrix 99"));
    }

    // The help menu's web sites: placeholders until set from outside; never written.
    void webAddressesStoredFromOutside()
    {
        // With nothing stored, both help addresses hold the shared defaults, and a save writes
        // neither of them.
        SettingsStore first(location());
        FakeWindow window;
        first.load(window);
        QCOMPARE(first.options().MakerAddress, QString(DefaultMakerAddress));
        QCOMPARE(first.options().ProductAddress, QString(DefaultProductAddress));
        first.save(window);
        QVERIFY(!storedValues(MainKey).contains("MakerAddress"));

        store({text("MakerAddress", "https://maker.example.net/"), text("ProductAddress", "https://product.example.net/")});
        SettingsStore second(location());
        // The window from the first store is reused; a load sets its fields again.
        second.load(window);
        QCOMPARE(second.options().MakerAddress, QString("https://maker.example.net/"));
        QCOMPARE(second.options().ProductAddress, QString("https://product.example.net/"));
    }

    void integerTexts_data()
    {
        // The value 99 marks a text that parseInteger rejects, since value_or turns an empty
        // result into 99.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "480" << 480;
        QTest::newRow("negative") << "-12" << -12;
        // Surrounding blanks are trimmed. Trailing letters, empty text, a lone sign and
        // 4294967296, which is 2^32 and beyond 32 bits, all give no number.
        QTest::newRow("blanks around") << " 7 " << 7;
        QTest::newRow("word") << "seven" << 99;
        QTest::newRow("digits then word") << "7px" << 99;
        QTest::newRow("empty") << "" << 99;
        QTest::newRow("beyond 32 bits") << "4294967296" << 99;
        QTest::newRow("lone sign") << "-" << 99;
    }

    void integerTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(IniRegistryView::parseInteger(text).value_or(99), value);
    }

    // With no drive mapped to the host folders the Windows paths are the defaults. Mapping T: to
    // the temp folder and U: to home turns them into paths on those drives, e.g. the backup folder
    // under home becomes U:\.local\share\kestrix99\Backup\Reg\.
    void folderDefaultsAreDosPathsOfTheirHostFolders()
    {
        auto &env = kx::test::TestEnvironment::current();
        // Neither folder lies on a drive of the test prefix: the Windows defaults stand.
        QCOMPARE(defaultZipDir(), QString("C:\\Temp\\"));
        QCOMPARE(defaultBackupDir(), QString("C:\\Program Files\\Kestrix 99\\Backup\\Reg\\"));

        env.addDrive('T', "hd", QDir::tempPath());
        env.addDrive('U', "hd", env.home());
        QCOMPARE(defaultZipDir(), QString("T:\\"));
        QCOMPARE(defaultBackupDir(), QString("U:\\.local\\share\\kestrix99\\Backup\\Reg\\"));
        // The drives are removed again so later tests see only the prefix's own drives.
        env.removeDrive('T');
        env.removeDrive('U');
    }
};

KX_TEST_MAIN(TestSettings)
#include "test_settings.moc"
