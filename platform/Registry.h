#pragma once
// The registry in Windows terms over Wine-format hive files.
//
// A Registry is made for one folder of hives: the program's own
// ($XDG_CONFIG_HOME/kestrix99/) or a Wine prefix. The roots map to files as follows:
//   HKEY_CURRENT_USER              user.reg
//   HKEY_USERS\.Default            userdef.reg
//   HKEY_USERS\S-1-5-21-0-0-0-1000 user.reg (the very same keys as HKEY_CURRENT_USER)
//   HKEY_LOCAL_MACHINE             system.reg
//   HKEY_CURRENT_CONFIG            memory only
// Each hive file is read on first use; a missing file is an empty hive, created by the
// first save that has something to write. Live system facts (product name, version,
// processor, screen) appear as volatile keys that are never saved; a value the hive
// file holds wins over the live one of the same name.
//
// Changes stay in memory until save(), which rewrites each changed hive atomically. For
// a Wine prefix whose wineserver runs (it holds the registry in memory and would
// overwrite the files), every write and save is refused with an error saying so.
//
// Not thread-safe; keys handed out stay valid as long as the Registry lives.

#include "RegistryKey.h"
#include "RegistryLocation.h"
#include "RegistryTypes.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace kx::platform {

class HiveFile;
class HiveKey;

class Registry
{
public:
    // The name of the current user's key under HKEY_USERS (the same for every Unix
    // user, as in Wine).
    static constexpr const char *currentUserSid = "S-1-5-21-0-0-0-1000";

    // liveKeys adds the volatile keys of system facts (see above).
    explicit Registry(const RegistryLocation &location, bool liveKeys = true);
    ~Registry();
    Registry(const Registry &) = delete;
    Registry &operator=(const Registry &) = delete;

    const RegistryLocation &location() const { return m_location; }

    // Opens the key at path below root: parts separated by backslashes, a leading
    // backslash allowed, an empty path (or "\") opens the root itself. With create,
    // missing keys are made (in memory until save()). An invalid key on failure, with
    // lastError() saying why.
    RegistryKey openKey(RegistryRoot root, const QString &path, bool create = false);

    // Reads every hive file now (they are read at first use otherwise), so that what
    // follows works on the files as they are at this moment and save() notices any
    // later change by another program.
    void readHiveFiles();

    // True when some hive holds changes not yet saved.
    bool isModified() const;

    // Writes every changed hive, all or none: each goes to a temporary file in its
    // folder and is flushed; only when all are written, and none changed on disk since
    // it was read, are they renamed over the hives (the files' modes kept). A rename
    // that fails puts the hives renamed before it back as they were. True when all
    // changed hives were written (or nothing had changed). On failure no hive file is
    // changed, the unsaved changes stay in memory, and lastError() says which file and
    // why. A hive file changed on disk since it was read is never overwritten.
    bool save();

    // Empty when this registry's hives may be written; otherwise the reason why not
    // (a wineserver runs for the prefix). Checked anew at each call.
    QString writeBlockReason() const;

    // Why the hive file that holds the key at path below root could not be read (it is
    // then empty and refuses writes; the reason names the file); empty when it was read
    // or does not exist.
    QString hiveLoadError(RegistryRoot root, const QString &path);

    // The architecture system.reg names ("win64" for a 64-bit Wine prefix); empty
    // when it names none.
    QByteArray machineArchitecture();

    // The error of the last failing call on this registry or one of its keys.
    QString lastError() const { return m_lastError; }

    // Path of the hive file behind a root (HKEY_USERS: userdef.reg); empty for
    // HKEY_CURRENT_CONFIG.
    QString hiveFilePath(RegistryRoot root) const;

private:
    friend class RegistryKey;
    enum HiveIndex { UserHive, MachineHive, UserDefaultHive, ConfigHive, HiveCount };

    HiveFile *hive(HiveIndex index);
    HiveKey *rootKey(RegistryRoot root);
    HiveKey *usersRoot();
    RegistryKey openFrom(RegistryRoot root, HiveKey *start, const QString &startPath,
                         const QString &relativePath, bool create);
    void addLiveKeys(HiveIndex index);
    bool refuseWrite(const HiveKey *key);
    bool failSave(const QString &error);
    // Puts the committed hives back as they were; the failures as text to add to an error.
    QString restoreCommitted(const std::vector<HiveFile *> &committed);
    void setError(const QString &text) const { m_lastError = text; }

    RegistryLocation m_location;
    bool m_liveKeys;
    std::array<std::unique_ptr<HiveFile>, HiveCount> m_hives;
    std::unique_ptr<HiveKey> m_usersRoot;
    mutable QString m_lastError;
};

} // namespace kx::platform
