#include "SettingsStore.h"

#include "DefaultMaskTexts.h"
#include "FolderDefaults.h"
#include "IniRegistryView.h"
#include "RegistryVariable.h"
#include "SettingsError.h"
#include "SettingsWindow.h"

#include <exception>

namespace kx::settings {

using platform::Registry;
using platform::RegistryRoot;

namespace {

// The main values are the section "Kestrix 99" of an INI-like view on Software\Norvale.
const QString MainViewBase = QStringLiteral("Software\\Norvale");
const QString MainSection = QStringLiteral("Kestrix 99");
const QString DuplicatesKey = QStringLiteral("Software\\Norvale\\Kestrix 99\\Duplicates");
const QString RegistryCleanerKey = QStringLiteral("Software\\Norvale\\Kestrix 99\\Registry");

const QString NotSetFilterName = QStringLiteral("<not set>");
const QString RootFolderMask = QStringLiteral("\\");

constexpr qint32 DefaultLeft = 10;
constexpr qint32 DefaultTop = 10;
constexpr qint32 DefaultHeight = 480;

QString filterName(int number) { return QStringLiteral("Filter%1").arg(number); }
QString filterMasksName(int number) { return QStringLiteral("Filter%1_FilesToFind").arg(number); }

} // namespace

SettingsStore::SettingsStore() : SettingsStore(platform::RegistryLocation::program()) {}

SettingsStore::SettingsStore(const platform::RegistryLocation &location) : m_location(location) {}

void SettingsStore::load(SettingsWindow &window)
{
    Registry registry(m_location, false);
    startWithSafeDeletion();
    try {
        loadOptionsAndWindow(registry, window);
    } catch (const std::exception &) {
        // Loading stops silently at a bad value; the rest keeps its initial state.
    }
    loadMaskLists(registry);
    loadWebAddresses(registry);
    // Defaults written back for missing Duplicates and Registry values reach the file
    // once everything was read: a start that fails writes nothing. A hive that cannot
    // be written leaves them for the next start.
    registry.save();
}

// A load that stops early must not leave deletion less safe than a first start: no
// plain delete instead of the Recycle Bin, no hidden, read-only, system or empty files
// listed for deletion.
void SettingsStore::startWithSafeDeletion()
{
    Options &o = m_options;
    o.IgnoreHiddenFiles = true;
    o.IgnoreReadOnlyFiles = true;
    o.IgnoreSystemFiles = true;
    o.IgnoreZeroLengthFiles = true;
    o.UseRecycleBin = true;
    o.DelToZip = false;
}

void SettingsStore::loadOptionsAndWindow(Registry &registry, SettingsWindow &window)
{
    loadDuplicates(registry, window);
    loadRegistryCleaner(registry);
    const IniRegistryView view = openMainView(registry);
    loadMainValues(view, window);
    loadWindowState(view, window);
}

// Apart from the guarded values, so that a bad one among those keeps these usable.
void SettingsStore::loadWebAddresses(Registry &registry)
{
    try {
        const IniRegistryView view = openMainView(registry);
        m_options.MakerAddress = view.readString(MainSection, QStringLiteral("MakerAddress"),
                                                 QString::fromLatin1(DefaultMakerAddress));
        m_options.ProductAddress = view.readString(MainSection, QStringLiteral("ProductAddress"),
                                                   QString::fromLatin1(DefaultProductAddress));
    } catch (const std::exception &) {
        // A bad value keeps the default address.
    }
}

void SettingsStore::loadDuplicates(Registry &registry, SettingsWindow &window)
{
    RegistryVariable variable(registry, RegistryRoot::CurrentUser, DuplicatesKey);
    variable.setWriteListener(m_listener);
    Options &o = m_options;
    o.REQ_SameDateTime = variable.readBool(QStringLiteral("REQ.SameDateTime"), true);
    o.REQ_SameName = variable.readBool(QStringLiteral("REQ.SameName"), false);
    o.REQ_SkipZero = variable.readBool(QStringLiteral("REQ.SkipZero"), true);
    o.ADV_FloppyAsMaster = variable.readBool(QStringLiteral("ADV.FloppyAsMaster"), true);
    o.ADV_SkipSysBackup = variable.readBool(QStringLiteral("ADV.SkipSysBackup"), true);
    o.ADV_SkipDesktopINI = variable.readBool(QStringLiteral("ADV.SkipDesktopINI"), true);
    o.ADV_ReqSameSize = variable.readBool(QStringLiteral("ADV.ReqSameSize"), true);
    window.setDupFind(variable.readString(QStringLiteral("WTSF.Find"), QStringLiteral("*.*")));
    window.setDupIn(variable.readString(QStringLiteral("WTSF.In"), RootFolderMask));
    window.setDupSkip(variable.readString(QStringLiteral("WTSF.Skip"), QString()));
}

void SettingsStore::loadRegistryCleaner(Registry &registry)
{
    RegistryVariable variable(registry, RegistryRoot::CurrentUser, RegistryCleanerKey);
    variable.setWriteListener(m_listener);
    m_options.Backup = variable.readBool(QStringLiteral("Backup"), true);
    m_options.BackupDir = variable.readString(QStringLiteral("BackupDir"), defaultBackupDir());
    m_options.DeepScan = variable.readBool(QStringLiteral("DeepScan"), false);
}

void SettingsStore::loadMainValues(const IniRegistryView &view, SettingsWindow &window)
{
    Options &o = m_options;
    const QString &s = MainSection;
    for (int n = 1; n <= UserFilterCount; ++n)
        o.UserFilterName[n - 1] = view.readString(s, filterName(n), NotSetFilterName);
    window.setFolderMask(view.readString(s, QStringLiteral("DirectoryMask"), RootFolderMask));
    o.IgnoreHiddenFiles = view.readBool(s, QStringLiteral("IgnoreHiddenFiles"), true);
    o.IgnoreReadOnlyFiles = view.readBool(s, QStringLiteral("IgnoreReadOnlyFiles"), true);
    o.IgnoreSystemFiles = view.readBool(s, QStringLiteral("IgnoreSystemFiles"), true);
    o.IgnoreZeroLengthFiles = view.readBool(s, QStringLiteral("IgnoreZeroLengthFiles"), true);
    // The method changes only once both halves were read.
    const bool useRecycleBin = view.readBool(s, QStringLiteral("UseRecycleBin"), true);
    const bool delToZip = view.readBool(s, QStringLiteral("DelToZip"), false);
    o.UseRecycleBin = useRecycleBin;
    o.DelToZip = delToZip;
    o.ZipDir = view.readString(s, QStringLiteral("ZipDir"), defaultZipDir());
    o.MoveToZIP = view.readBool(s, QStringLiteral("MoveToZIP"), true);
    o.InstPath = view.readString(s, QStringLiteral("InstPath"), defaultInstPath());
    o.PlaySounds = view.readBool(s, QStringLiteral("PlaySounds"), true);
    o.DefLanguage = view.readString(s, QStringLiteral("DefLanguage"), QString());
    o.FlatScroll = view.readBool(s, QStringLiteral("FlatScroll"), true);
    o.GridLines = view.readBool(s, QStringLiteral("GridLines"), false);
}

void SettingsStore::loadWindowState(const IniRegistryView &view, SettingsWindow &window)
{
    Options &o = m_options;
    const QString &s = MainSection;
    window.setLeft(view.readInteger(s, QStringLiteral("PosX"), DefaultLeft));
    window.setTop(view.readInteger(s, QStringLiteral("PosY"), DefaultTop));
    o.FormMax = view.readBool(s, QStringLiteral("FormMax"), false);
    o.ToolIntUse = view.readBool(s, QStringLiteral("ToolIntUse"), true);
    o.ToolExtPic = view.readString(s, QStringLiteral("ToolExtPic"), QString());
    window.applyHeaderPicture();
    if (o.FormMax)
        window.maximize();
    else
        window.setHeight(view.readInteger(s, QStringLiteral("FormH"), DefaultHeight));
}

void SettingsStore::loadMaskLists(Registry &registry)
{
    const IniRegistryView view = openMainView(registry);
    const QString &s = MainSection;
    m_options.NormalMaskList.fromCommaText(
        view.readString(s, QStringLiteral("FilesToFind"), QString::fromLatin1(NormalMasksText)));
    m_options.ExtraMaskList.fromCommaText(
        view.readString(s, QStringLiteral("ExtraFilesToFind"), QString::fromLatin1(ExtraMasksText)));
    for (int n = 1; n <= UserFilterCount; ++n)
        m_options.UserMaskList[n - 1].fromCommaText(view.readString(s, filterMasksName(n), QString()));
}

void SettingsStore::save(const SettingsWindow &window)
{
    Registry registry(m_location, false);
    try {
        saveAll(registry, window);
    } catch (const std::exception &) {
        // Saving stops silently at the first value that cannot be written.
    }
    // One atomic write of the hive with every value set so far; when the file cannot be
    // written, the one on disk stays whole.
    registry.save();
}

void SettingsStore::saveAll(Registry &registry, const SettingsWindow &window)
{
    {
        IniRegistryView view = openMainView(registry);
        saveMaskListsAndNames(view);
        saveMainValues(view, window);
        saveWindowState(view, window);
    }
    saveDuplicates(registry, window);
    saveRegistryCleaner(registry);
}

void SettingsStore::saveMaskListsAndNames(IniRegistryView &view)
{
    const QString &s = MainSection;
    view.writeString(s, QStringLiteral("FilesToFind"), m_options.NormalMaskList.toCommaText());
    view.writeString(s, QStringLiteral("ExtraFilesToFind"), m_options.ExtraMaskList.toCommaText());
    for (int n = 1; n <= UserFilterCount; ++n) {
        view.writeString(s, filterName(n), m_options.UserFilterName[n - 1]);
        view.writeString(s, filterMasksName(n), m_options.UserMaskList[n - 1].toCommaText());
    }
}

void SettingsStore::saveMainValues(IniRegistryView &view, const SettingsWindow &window)
{
    const Options &o = m_options;
    const QString &s = MainSection;
    view.writeString(s, QStringLiteral("DirectoryMask"), window.folderMask());
    view.writeBool(s, QStringLiteral("IgnoreHiddenFiles"), o.IgnoreHiddenFiles);
    view.writeBool(s, QStringLiteral("IgnoreReadOnlyFiles"), o.IgnoreReadOnlyFiles);
    view.writeBool(s, QStringLiteral("IgnoreSystemFiles"), o.IgnoreSystemFiles);
    view.writeBool(s, QStringLiteral("IgnoreZeroLengthFiles"), o.IgnoreZeroLengthFiles);
    view.writeBool(s, QStringLiteral("UseRecycleBin"), o.UseRecycleBin);
    view.writeBool(s, QStringLiteral("DelToZip"), o.DelToZip);
    view.writeString(s, QStringLiteral("ZipDir"), o.ZipDir);
    view.writeBool(s, QStringLiteral("MoveToZIP"), o.MoveToZIP);
    view.writeBool(s, QStringLiteral("PlaySounds"), o.PlaySounds);
    view.writeBool(s, QStringLiteral("FlatScroll"), o.FlatScroll);
    view.writeBool(s, QStringLiteral("GridLines"), o.GridLines);
    view.writeString(s, QStringLiteral("DefLanguage"), o.DefLanguage);
}

void SettingsStore::saveWindowState(IniRegistryView &view, const SettingsWindow &window)
{
    const QString &s = MainSection;
    view.writeInteger(s, QStringLiteral("PosX"), window.left());
    view.writeInteger(s, QStringLiteral("PosY"), window.top());
    if (window.isMaximized()) {
        // FormW and FormH keep the size of the last close in the normal state.
        view.writeBool(s, QStringLiteral("FormMax"), true);
    } else {
        view.writeInteger(s, QStringLiteral("FormW"), window.width());
        view.writeInteger(s, QStringLiteral("FormH"), window.height());
        view.writeBool(s, QStringLiteral("FormMax"), false);
    }
    view.writeBool(s, QStringLiteral("ToolIntUse"), m_options.ToolIntUse);
    view.writeString(s, QStringLiteral("ToolExtPic"), m_options.ToolExtPic);
}

void SettingsStore::saveDuplicates(Registry &registry, const SettingsWindow &window)
{
    RegistryVariable variable(registry, RegistryRoot::CurrentUser, DuplicatesKey);
    variable.setWriteListener(m_listener);
    const Options &o = m_options;
    variable.writeBool(QStringLiteral("REQ.SameDateTime"), o.REQ_SameDateTime);
    variable.writeBool(QStringLiteral("REQ.SameName"), o.REQ_SameName);
    variable.writeBool(QStringLiteral("REQ.SkipZero"), o.REQ_SkipZero);
    variable.writeBool(QStringLiteral("ADV.FloppyAsMaster"), o.ADV_FloppyAsMaster);
    variable.writeBool(QStringLiteral("ADV.SkipSysBackup"), o.ADV_SkipSysBackup);
    variable.writeBool(QStringLiteral("ADV.SkipDesktopINI"), o.ADV_SkipDesktopINI);
    variable.writeBool(QStringLiteral("ADV.ReqSameSize"), o.ADV_ReqSameSize);
    variable.writeString(QStringLiteral("WTSF.Find"), window.dupFind());
    variable.writeString(QStringLiteral("WTSF.In"), window.dupIn());
    variable.writeString(QStringLiteral("WTSF.Skip"), window.dupSkip());
}

void SettingsStore::saveRegistryCleaner(Registry &registry)
{
    RegistryVariable variable(registry, RegistryRoot::CurrentUser, RegistryCleanerKey);
    variable.setWriteListener(m_listener);
    variable.writeBool(QStringLiteral("Backup"), m_options.Backup);
    variable.writeString(QStringLiteral("BackupDir"), m_options.BackupDir);
    variable.writeBool(QStringLiteral("DeepScan"), m_options.DeepScan);
}

IniRegistryView SettingsStore::openMainView(Registry &registry) const
{
    IniRegistryView view(registry, RegistryRoot::CurrentUser, MainViewBase);
    view.setWriteListener(m_listener);
    return view;
}

} // namespace kx::settings
