#pragma once
// The settings store: owns the current option values and moves them between memory and
// the registry key HKEY_CURRENT_USER\Software\Norvale\Kestrix 99 (with the sub-keys
// Duplicates and Registry) of the program's own hive, user.reg in
// $XDG_CONFIG_HOME/kestrix99/. That hive is used even when WINEPREFIX names a Wine
// prefix: Wine's own files are written only by the registry cleaner.
//
// load() runs once while the main window is created, save() once when it closes. Each
// reads the hive file afresh, so changes that others saved in between are kept.

#include "Options.h"
#include "SettingsWriteListener.h"

#include "Registry.h"

namespace kx::settings {

class IniRegistryView;
class SettingsWindow;

class SettingsStore
{
public:
    // The program's own hives (RegistryLocation::program()).
    SettingsStore();
    // The hives of another folder (tests and tools).
    explicit SettingsStore(const platform::RegistryLocation &location);

    Options &options() { return m_options; }
    const Options &options() const { return m_options; }
    const platform::RegistryLocation &location() const { return m_location; }

    // Told of every value written, by load() (defaults written back) and save().
    void setWriteListener(SettingsWriteListener listener) { m_listener = std::move(listener); }

    // Fills the option values and the window's fields, in the stored order:
    // Duplicates options and the Dup fields, Registry options, user filter names, folder
    // mask, ignore options, delete method and ZIP options, InstPath, sounds, language,
    // list looks, window left and top, FormMax, header picture options, then
    // window.applyHeaderPicture(), then window.maximize() or window.setHeight(FormH).
    // A value that is missing, or whose line in the hive is damaged, takes its default.
    // A failure in that part (a value of the wrong registry type, an unreadable hive)
    // ends it silently: what was not read yet keeps its zero state and the window keeps
    // its design values, except that the ignore options and the delete method keep
    // their defaults, so deletion is never less safe than on a first start.
    // Then the seven mask lists are read; a failure there throws SettingsError and
    // nothing is written. Otherwise Duplicates and Registry values that were missing
    // are written with their defaults and the hive is saved at once.
    void load(SettingsWindow &window);

    // Writes every value back except InstPath, taking the Dup fields, the folder mask and
    // the geometry from the window (FormW and FormH only when it is not maximized).
    // Ends silently at the first failure; the hive file is then written once, atomically,
    // with what was set until then. A hive that cannot be written loses nothing on disk.
    void save(const SettingsWindow &window);

private:
    void startWithSafeDeletion();
    void loadOptionsAndWindow(platform::Registry &registry, SettingsWindow &window);
    void loadDuplicates(platform::Registry &registry, SettingsWindow &window);
    void loadRegistryCleaner(platform::Registry &registry, SettingsWindow &window);
    void loadMainValues(const IniRegistryView &view, SettingsWindow &window);
    void loadWindowState(const IniRegistryView &view, SettingsWindow &window);
    void loadWebAddresses(platform::Registry &registry);
    void loadMaskLists(platform::Registry &registry);

    void saveAll(platform::Registry &registry, const SettingsWindow &window);
    void saveMaskListsAndNames(IniRegistryView &view);
    void saveMainValues(IniRegistryView &view, const SettingsWindow &window);
    void saveWindowState(IniRegistryView &view, const SettingsWindow &window);
    void saveDuplicates(platform::Registry &registry, const SettingsWindow &window);
    void saveRegistryCleaner(platform::Registry &registry, const SettingsWindow &window);

    IniRegistryView openMainView(platform::Registry &registry) const;

    platform::RegistryLocation m_location;
    Options m_options;
    SettingsWriteListener m_listener;
};

} // namespace kx::settings
