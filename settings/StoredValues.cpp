/*
 * Builds the four constant tables of StoredValue entries that SettingsStore walks to read and
 * write plain option values, and hands each out as a span. Each entry comes from one of three
 * helpers (flag, text or windowText). Each helper fills only the member pointers of its own kind
 * and leaves the rest null, so a reader tells the kind by which pointer is set. written() then
 * marks the few entries that are saved late or never.
 */
#include "StoredValues.h"

#include "FolderDefaults.h"
#include "SettingsWindow.h"

namespace kx::settings {

namespace {

// The default of both the folder mask and WTSF.In: a single backslash.
QString rootFolderMask() { return QStringLiteral("\\"); }
QString allFiles() { return QStringLiteral("*.*"); }

// Designated initializers leave every other member at its in-class default, so the text and window
// pointers stay null and written stays InOrder.
constexpr StoredValue flag(const char *name, bool Options::*member, bool defaultValue)
{
    return StoredValue{.name = name, .flag = member, .flagDefault = defaultValue};
}

constexpr StoredValue text(const char *name, QString Options::*member, QString (*defaultValue)() = nullptr)
{
    return StoredValue{.name = name, .text = member, .textDefault = defaultValue};
}

// Both pointers are needed: the getter supplies the text when saving and the setter puts it into
// the window when loading.
constexpr StoredValue windowText(const char *name, QString (SettingsWindow::*get)() const,
                                 void (SettingsWindow::*set)(const QString &), QString (*defaultValue)() = nullptr)
{
    return StoredValue{.name = name, .windowText = get, .setWindowText = set, .textDefault = defaultValue};
}

// Takes the entry by value and returns the changed copy, so it can wrap a helper's result inside a
// constant table's initializer.
constexpr StoredValue written(StoredValue value, StoredValue::Written when)
{
    value.written = when;
    return value;
}

// DirectoryMask is kept in the window's folder mask box, not in Options. The four ignore flags all
// default to true.
const StoredValue MainBefore[] = {
    windowText("DirectoryMask", &SettingsWindow::folderMask, &SettingsWindow::setFolderMask, rootFolderMask),
    flag("IgnoreHiddenFiles", &Options::IgnoreHiddenFiles, true),
    flag("IgnoreReadOnlyFiles", &Options::IgnoreReadOnlyFiles, true),
    flag("IgnoreSystemFiles", &Options::IgnoreSystemFiles, true),
    flag("IgnoreZeroLengthFiles", &Options::IgnoreZeroLengthFiles, true),
};

// InstPath is read but never written back, and DefLanguage is saved only after the rest of this
// table, as their Written marks say.
const StoredValue MainAfter[] = {
    text("ZipDir", &Options::ZipDir, defaultZipDir),
    flag("MoveToZIP", &Options::MoveToZIP, true),
    written(text("InstPath", &Options::InstPath, defaultInstPath), StoredValue::Written::Never),
    flag("PlaySounds", &Options::PlaySounds, true),
    written(text("DefLanguage", &Options::DefLanguage), StoredValue::Written::AfterTheRest),
    flag("FlatScroll", &Options::FlatScroll, true),
    flag("GridLines", &Options::GridLines, false),
};

// WTSF.Skip has no default function, so a missing value becomes empty text.
const StoredValue Duplicates[] = {
    flag("REQ.SameDateTime", &Options::REQ_SameDateTime, true),
    flag("REQ.SameName", &Options::REQ_SameName, false),
    flag("REQ.SkipZero", &Options::REQ_SkipZero, true),
    flag("ADV.FloppyAsMaster", &Options::ADV_FloppyAsMaster, true),
    flag("ADV.SkipSysBackup", &Options::ADV_SkipSysBackup, true),
    flag("ADV.SkipDesktopINI", &Options::ADV_SkipDesktopINI, true),
    flag("ADV.ReqSameSize", &Options::ADV_ReqSameSize, true),
    windowText("WTSF.Find", &SettingsWindow::dupFind, &SettingsWindow::setDupFind, allFiles),
    windowText("WTSF.In", &SettingsWindow::dupIn, &SettingsWindow::setDupIn, rootFolderMask),
    windowText("WTSF.Skip", &SettingsWindow::dupSkip, &SettingsWindow::setDupSkip),
};

const StoredValue RegistryCleaner[] = {
    flag("Backup", &Options::Backup, true),
    text("BackupDir", &Options::BackupDir, defaultBackupDir),
    flag("DeepScan", &Options::DeepScan, false),
};

} // namespace

// Each span views a static array, so it stays valid for the whole run of the program.
std::span<const StoredValue> mainValuesBeforeDeleteMethod() { return MainBefore; }
std::span<const StoredValue> mainValuesAfterDeleteMethod() { return MainAfter; }
std::span<const StoredValue> duplicatesValues() { return Duplicates; }
std::span<const StoredValue> registryCleanerValues() { return RegistryCleaner; }

} // namespace kx::settings
