/*
 * Loads the options and the main window's state at start and saves them at close. Each call works
 * through its own Registry, whose hive is written once, at the end of load or save. Values sit in
 * three places: one section of an INI-like view, read and written as MainSection, and the
 * Duplicates and registry-cleaner keys, handled through RegistryVariable. Most values come from
 * StoredValue tables handled by the generic loadValues and saveValues. The delete method, window
 * geometry, filter names, mask lists and web addresses have code of their own. m_options holds the
 * results, and m_listener is handed to every view and variable.
 */
#include "SettingsStore.h"

#include "DefaultMaskTexts.h"
#include "FolderDefaults.h"
#include "IniRegistryView.h"
#include "RegistryVariable.h"
#include "SettingsError.h"
#include "SettingsWindow.h"
#include "StoredValues.h"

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

// The name a user filter gets when its FilterN value is missing.
const QString NotSetFilterName = QStringLiteral("<not set>");

// Window position and height used when PosX, PosY or FormH is missing.
constexpr qint32 DefaultLeft = 10;
constexpr qint32 DefaultTop = 10;
constexpr qint32 DefaultHeight = 480;

// The values SettingsStore reads and writes by rules of its own.
const QString UseRecycleBin = QStringLiteral("UseRecycleBin");
const QString DelToZip = QStringLiteral("DelToZip");
const QString PosX = QStringLiteral("PosX");
const QString PosY = QStringLiteral("PosY");
const QString FormMax = QStringLiteral("FormMax");
const QString FormW = QStringLiteral("FormW");
const QString FormH = QStringLiteral("FormH");
const QString ToolIntUse = QStringLiteral("ToolIntUse");
const QString ToolExtPic = QStringLiteral("ToolExtPic");
const QString FilesToFind = QStringLiteral("FilesToFind");
const QString ExtraFilesToFind = QStringLiteral("ExtraFilesToFind");
// filterName(3) gives "Filter3" and filterMasksName(3) gives "Filter3_FilesToFind"; the callers
// pass 1 to UserFilterCount.
QString filterName(int number) { return QStringLiteral("Filter%1").arg(number); }
QString filterMasksName(int number) { return QStringLiteral("Filter%1_FilesToFind").arg(number); }

// The main section of the view, read and written like a registry variable.
struct MainSectionReader
{
    // The view is held by reference: the reader lives only inside loadMainValues, while the view
    // it wraps outlives it. The reader offers loadValues the same readBool and readString calls as
    // a RegistryVariable.
    const IniRegistryView &view;
    bool readBool(const QString &name, bool defaultValue) const { return view.readBool(MainSection, name, defaultValue); }
    QString readString(const QString &name, const QString &defaultValue) const
    {
        return view.readString(MainSection, name, defaultValue);
    }
};

struct MainSectionWriter
{
    IniRegistryView &view;
    void writeBool(const QString &name, bool value) { view.writeBool(MainSection, name, value); }
    void writeString(const QString &name, const QString &value) { view.writeString(MainSection, name, value); }
};

// Each StoredValue is one of three kinds. A flag is read as a boolean into an Options member. A
// text goes either into an Options member or, through a window setter, into the window. A throw
// stops the loop and leaves the later entries untouched.
template <typename Source>
void loadValues(std::span<const StoredValue> values, Source &&source, Options &options, SettingsWindow &window)
{
    for (const StoredValue &value : values) {
        const QString name = QString::fromLatin1(value.name);
        if (value.flag) {
            options.*value.flag = source.readBool(name, value.flagDefault);
            continue;
        }
        // textDefault may be null, which gives an empty default.
        const QString text = source.readString(name, value.textDefault ? value.textDefault() : QString());
        if (value.text)
            options.*value.text = text;
        else
            (window.*value.setWindowText)(text);
    }
}

template <typename Target>
void saveValues(std::span<const StoredValue> values, Target &&target, const Options &options,
                const SettingsWindow &window)
{
    // Two passes over the same table: first every InOrder value in table order, then the
    // AfterTheRest values, so those are written last for this target.
    for (const StoredValue::Written when : {StoredValue::Written::InOrder, StoredValue::Written::AfterTheRest}) {
        for (const StoredValue &value : values) {
            if (value.written != when)
                continue;
            const QString name = QString::fromLatin1(value.name);
            // A flag writes its Options boolean; a text comes from either the Options member or
            // the window's getter.
            if (value.flag)
                target.writeBool(name, options.*value.flag);
            else
                target.writeString(name, value.text ? options.*value.text : (window.*value.windowText)());
        }
    }
}

} // namespace

SettingsStore::SettingsStore() : SettingsStore(platform::RegistryLocation::program()) {}

SettingsStore::SettingsStore(const platform::RegistryLocation &location) : m_location(location) {}

void SettingsStore::load(SettingsWindow &window)
{
    Registry registry(m_location, false);
    // This runs before anything can throw, so the safe choices hold even if loading stops at the
    // very first value.
    startWithSafeDeletion();
    try {
        loadOptionsAndWindow(registry, window);
    } catch (const std::exception &) {
        // Loading stops silently at a bad value; the rest keeps its initial state.
    }
    // This call is outside the try: an exception from the mask lists leaves load before
    // registry.save, so nothing is written.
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
    // Only these six members get a value here; the rest keep whatever they held.
    o.IgnoreHiddenFiles = true;
    o.IgnoreReadOnlyFiles = true;
    o.IgnoreSystemFiles = true;
    o.IgnoreZeroLengthFiles = true;
    o.UseRecycleBin = true;
    o.DelToZip = false;
}

void SettingsStore::loadOptionsAndWindow(Registry &registry, SettingsWindow &window)
{
    // The order matters: a throw in an earlier group skips every later one, so a bad Duplicates
    // value leaves the cleaner, main and window values unread.
    loadDuplicates(registry, window);
    loadRegistryCleaner(registry, window);
    // One view serves both main-section loads.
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
    loadValues(duplicatesValues(), variable, m_options, window);
}

void SettingsStore::loadRegistryCleaner(Registry &registry, SettingsWindow &window)
{
    RegistryVariable variable(registry, RegistryRoot::CurrentUser, RegistryCleanerKey);
    variable.setWriteListener(m_listener);
    loadValues(registryCleanerValues(), variable, m_options, window);
}

void SettingsStore::loadMainValues(const IniRegistryView &view, SettingsWindow &window)
{
    Options &o = m_options;
    // The names are read before the table values, so a bad table value still leaves the filter
    // names loaded.
    for (int n = 1; n <= UserFilterCount; ++n)
        o.UserFilterName[n - 1] = view.readString(MainSection, filterName(n), NotSetFilterName);
    const MainSectionReader section{view};
    loadValues(mainValuesBeforeDeleteMethod(), section, o, window);
    // The method changes only once both halves were read.
    const bool useRecycleBin = section.readBool(UseRecycleBin, true);
    const bool delToZip = section.readBool(DelToZip, false);
    o.UseRecycleBin = useRecycleBin;
    o.DelToZip = delToZip;
    loadValues(mainValuesAfterDeleteMethod(), section, o, window);
}

void SettingsStore::loadWindowState(const IniRegistryView &view, SettingsWindow &window)
{
    Options &o = m_options;
    const QString &s = MainSection;
    window.setLeft(view.readInteger(s, PosX, DefaultLeft));
    window.setTop(view.readInteger(s, PosY, DefaultTop));
    o.FormMax = view.readBool(s, FormMax, false);
    o.ToolIntUse = view.readBool(s, ToolIntUse, true);
    o.ToolExtPic = view.readString(s, ToolExtPic, QString());
    // This runs only once ToolIntUse and ToolExtPic are in the options.
    window.applyHeaderPicture();
    // A maximized window does not read FormH; the height is read only for a normal window.
    if (o.FormMax)
        window.maximize();
    else
        window.setHeight(view.readInteger(s, FormH, DefaultHeight));
}

void SettingsStore::loadMaskLists(Registry &registry)
{
    // The normal and extra lists default to the built-in mask texts; a missing FilterN_FilesToFind
    // gives an empty user list.
    const IniRegistryView view = openMainView(registry);
    const QString &s = MainSection;
    m_options.NormalMaskList.fromCommaText(
        view.readString(s, FilesToFind, QString::fromLatin1(NormalMasksText)));
    m_options.ExtraMaskList.fromCommaText(
        view.readString(s, ExtraFilesToFind, QString::fromLatin1(ExtraMasksText)));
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
        // The main section is written first, in its own scope, so the view is gone before the
        // Duplicates and cleaner keys are written. A failure in the main section leaves those two
        // keys unwritten, while the values already set still reach the hive.
        IniRegistryView view = openMainView(registry);
        saveMaskListsAndNames(view);
        saveMainValues(view, window);
        saveWindowState(view, window);
    }
    saveDuplicates(registry, window);
    saveRegistryCleaner(registry, window);
}

void SettingsStore::saveMaskListsAndNames(IniRegistryView &view)
{
    const QString &s = MainSection;
    // The lists are stored as comma text, the form that fromCommaText reads back at load.
    view.writeString(s, FilesToFind, m_options.NormalMaskList.toCommaText());
    view.writeString(s, ExtraFilesToFind, m_options.ExtraMaskList.toCommaText());
    // Each filter's name and masks are written as a pair, starting with Filter1 and
    // Filter1_FilesToFind.
    for (int n = 1; n <= UserFilterCount; ++n) {
        view.writeString(s, filterName(n), m_options.UserFilterName[n - 1]);
        view.writeString(s, filterMasksName(n), m_options.UserMaskList[n - 1].toCommaText());
    }
}

void SettingsStore::saveMainValues(IniRegistryView &view, const SettingsWindow &window)
{
    MainSectionWriter section{view};
    saveValues(mainValuesBeforeDeleteMethod(), section, m_options, window);
    // The delete method is written between the two table halves, in the same place where load
    // reads it.
    section.writeBool(UseRecycleBin, m_options.UseRecycleBin);
    section.writeBool(DelToZip, m_options.DelToZip);
    saveValues(mainValuesAfterDeleteMethod(), section, m_options, window);
}

void SettingsStore::saveWindowState(IniRegistryView &view, const SettingsWindow &window)
{
    const QString &s = MainSection;
    view.writeInteger(s, PosX, window.left());
    view.writeInteger(s, PosY, window.top());
    if (window.isMaximized()) {
        // FormW and FormH keep the size of the last close in the normal state.
        view.writeBool(s, FormMax, true);
    } else {
        view.writeInteger(s, FormW, window.width());
        view.writeInteger(s, FormH, window.height());
        view.writeBool(s, FormMax, false);
    }
    view.writeBool(s, ToolIntUse, m_options.ToolIntUse);
    view.writeString(s, ToolExtPic, m_options.ToolExtPic);
}

void SettingsStore::saveDuplicates(Registry &registry, const SettingsWindow &window)
{
    RegistryVariable variable(registry, RegistryRoot::CurrentUser, DuplicatesKey);
    variable.setWriteListener(m_listener);
    saveValues(duplicatesValues(), variable, m_options, window);
}

void SettingsStore::saveRegistryCleaner(Registry &registry, const SettingsWindow &window)
{
    RegistryVariable variable(registry, RegistryRoot::CurrentUser, RegistryCleanerKey);
    variable.setWriteListener(m_listener);
    saveValues(registryCleanerValues(), variable, m_options, window);
}

// Every view gets the same listener as the variables and is returned by value.
IniRegistryView SettingsStore::openMainView(Registry &registry) const
{
    IniRegistryView view(registry, RegistryRoot::CurrentUser, MainViewBase);
    view.setWriteListener(m_listener);
    return view;
}

} // namespace kx::settings
