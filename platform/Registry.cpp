/*
 * Loads hive files lazily into m_hives, one slot per HiveIndex, and maps each RegistryRoot to the
 * root of a hive. HKEY_USERS is a key built here whose children are the roots of the default-user
 * hive and the user hive. openFrom walks backslash-separated paths and creates keys only when
 * asked and when refuseWrite allows it. save stages every modified hive beside its file, checks
 * that none changed on disk, and then commits them one by one, putting the committed ones back if
 * a later commit fails.
 */
#include "Registry.h"

#include "PlatformTexts.h"
#include "HiveFile.h"
#include "HiveFormat.h"
#include "HiveSaver.h"
#include "LiveKeys.h"
#include "WineServer.h"

#include <QDir>
#include <QStringTokenizer>

#include <optional>
#include <vector>

namespace kx::platform {

namespace {

struct HiveFileInfo
{
    const char *fileName;
    const char *rootComment;
};

// Indexed by Registry::HiveIndex.
constexpr HiveFileInfo kHiveFiles[] = {
    {"user.reg", "REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000"},
    {"system.reg", "REGISTRY\\\\Machine"},
    {"userdef.reg", "REGISTRY\\\\User\\\\.Default"},
    {nullptr, nullptr},
};

QString joinPath(const QString &base, const QString &name)
{
    // At the top level the path is the name alone, with no leading backslash.
    return base.isEmpty() ? name : base + '\\' + name;
}

} // namespace

Registry::Registry(const RegistryLocation &location, bool liveKeys)
    : m_location(location), m_liveKeys(liveKeys)
{
}

Registry::~Registry() = default;

QString Registry::hiveFilePath(RegistryRoot root) const
{
    switch (root) {
    case RegistryRoot::CurrentUser: return m_location.folder + '/' + kHiveFiles[UserHive].fileName;
    case RegistryRoot::Users: return m_location.folder + '/' + kHiveFiles[UserDefaultHive].fileName;
    case RegistryRoot::LocalMachine: return m_location.folder + '/' + kHiveFiles[MachineHive].fileName;
    // CurrentConfig has no hive file, so its path is empty.
    case RegistryRoot::CurrentConfig: return QString();
    }
    return QString();
}

HiveFile *Registry::hive(HiveIndex index)
{
    auto &slot = m_hives[index];
    // Each hive is built and loaded on its first request and reused afterwards. Live keys are
    // merged right after loading, so they are merged only once.
    if (!slot) {
        const HiveFileInfo &info = kHiveFiles[index];
        if (info.fileName)
            slot = std::make_unique<HiveFile>(m_location.folder + '/' + info.fileName, info.rootComment);
        else
            slot = std::make_unique<HiveFile>(QString());
        slot->load();
        if (m_liveKeys)
            addLiveKeys(index);
    }
    return slot.get();
}

void Registry::addLiveKeys(HiveIndex index)
{
    HiveFile *file = m_hives[index].get();
    for (const LiveKey &live : LiveKeys::collect()) {
        // Live keys go only into the config hive or the machine hive. Each call keeps the keys
        // meant for the hive being loaded and skips keys that have no values.
        const HiveIndex target = live.root == RegistryRoot::CurrentConfig ? ConfigHive : MachineHive;
        if (target != index || live.values.isEmpty())
            continue;
        HiveKey *key = file->root();
        for (const QStringView part : QStringTokenizer(live.path, u'\\', Qt::SkipEmptyParts))
            key = file->findOrCreateChild(key, part.toString(), true);
        for (const auto &[name, text] : live.values)
            file->setValue(key, name, RegType::String, hiveformat::stringData(text), true);
    }
}

HiveKey *Registry::usersRoot()
{
    if (!m_usersRoot) {
        // This key is built once. Its children are the hive roots themselves, so renaming them
        // here also renames the roots that rootKey returns for CurrentUser.
        m_usersRoot = std::make_unique<HiveKey>();
        m_usersRoot->itemsParsed = true;
        HiveKey *defaultUser = hive(UserDefaultHive)->root();
        HiveKey *currentUser = hive(UserHive)->root();
        defaultUser->name = QStringLiteral(".Default");
        currentUser->name = QLatin1StringView(currentUserSid);
        m_usersRoot->children = {defaultUser, currentUser};
    }
    return m_usersRoot.get();
}

HiveKey *Registry::rootKey(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::CurrentUser: return hive(UserHive)->root();
    case RegistryRoot::Users: return usersRoot();
    case RegistryRoot::LocalMachine: return hive(MachineHive)->root();
    case RegistryRoot::CurrentConfig: return hive(ConfigHive)->root();
    }
    return nullptr;
}

RegistryKey Registry::openKey(RegistryRoot root, const QString &path, bool create)
{
    return openFrom(root, rootKey(root), QString(), path, create);
}

RegistryKey Registry::openFrom(RegistryRoot root, HiveKey *start, const QString &startPath,
                               const QString &relativePath, bool create)
{
    HiveKey *key = start;
    QString path = startPath;
    for (const QStringView part : QStringTokenizer(relativePath, u'\\', Qt::SkipEmptyParts)) {
        HiveKey *child = HiveFile::findChild(key, part);
        if (!child) {
            const QString full = registryRootName(root) + '\\' + joinPath(path, part.toString());
            if (!create) {
                setError(platformText(PlatformText::KeyMissing).arg(full));
                return RegistryKey();
            }
            // A key without a hive is the HKEY_USERS key itself. Only keys under its two hive
            // roots can get children.
            if (!key->hive) {
                setError(platformText(PlatformText::UsersKeysOnly).arg(full));
                return RegistryKey();
            }
            // refuseWrite sets the error text itself.
            if (refuseWrite(key))
                return RegistryKey();
            child = key->hive->findOrCreateChild(key, part.toString());
        }
        key = child;
        // The kept path uses the name stored in the hive, not the part as typed.
        path = joinPath(path, child->name);
    }
    return RegistryKey(this, root, key, path);
}

bool Registry::refuseWrite(const HiveKey *key)
{
    HiveFile *file = key->hive;
    if (!file) {
        setError(QStringLiteral("HKEY_USERS itself holds no values."));
        return true;
    }
    if (!file->isWritable()) {
        setError(platformText(PlatformText::CannotChangeRegistry).arg(file->loadError()));
        return true;
    }
    // The hive without a file skips the Wine check, because nothing of it reaches the disk.
    if (!file->path().isEmpty()) {
        const QString reason = writeBlockReason();
        if (!reason.isEmpty()) {
            setError(reason);
            return true;
        }
    }
    return false;
}

QString Registry::writeBlockReason() const
{
    // Only a Wine prefix can be blocked. When WineServer finds a server for the folder, its
    // refusal text becomes the reason.
    if (!m_location.winePrefix)
        return QString();
    if (const auto server = WineServer::find(m_location.folder))
        return WineServer::refusalText(m_location.folder, *server);
    return QString();
}

void Registry::readHiveFiles()
{
    for (const HiveIndex index : {UserHive, MachineHive, UserDefaultHive})
        hive(index);
}

bool Registry::isModified() const
{
    for (const auto &file : m_hives) {
        if (file && !file->path().isEmpty() && file->isModified())
            return true;
    }
    return false;
}

bool Registry::save()
{
    // When nothing is modified, nothing is written and no Wine check runs.
    if (!isModified())
        return true;
    const QString reason = writeBlockReason();
    if (!reason.isEmpty()) {
        setError(reason);
        return false;
    }
    // The program's own folder is made on first use; a Wine prefix must exist already.
    if (!m_location.winePrefix && !QDir().mkpath(m_location.folder)) {
        setError(platformText(PlatformText::CannotCreateFolder).arg(m_location.folder));
        return false;
    }
    std::vector<HiveFile *> changed;
    for (const auto &file : m_hives) {
        if (file && !file->path().isEmpty() && file->isModified())
            changed.push_back(file.get());
    }
    // Every changed hive is written and flushed beside its file first; only when all
    // are, and none was changed by another program meanwhile, do they go in place.
    std::vector<HiveSaver::Staged> staged(changed.size());
    QString error;
    // discardAll runs over every slot, whether or not that slot was staged yet.
    const auto discardAll = [&] {
        for (HiveSaver::Staged &each : staged)
            HiveSaver::discard(each);
    };
    for (size_t i = 0; i < changed.size(); ++i) {
        if (!changed[i]->stageSave(&staged[i], &error)) {
            discardAll();
            return failSave(error);
        }
    }
    for (HiveFile *file : changed) {
        // This check runs after all hives are staged and before any is committed, so a change by
        // another program stops the save with no file replaced.
        if (file->changedOnDisk(&error)) {
            discardAll();
            return failSave(error);
        }
    }
    for (size_t i = 0; i < changed.size(); ++i) {
        if (!HiveSaver::commit(staged[i], &error)) {
            discardAll();
            // Hives 0 to i-1 were already replaced, and each is put back. For example, if the
            // third commit fails, the first two are restored. The text names any hive that could
            // not be restored, and in that case it leaves out failSave's "none saved" sentence.
            const QString unrestored = restoreCommitted({changed.begin(), changed.begin() + qsizetype(i)});
            return unrestored.isEmpty() ? failSave(error) : (setError(error + unrestored), false);
        }
    }
    // The hives are marked as saved only after every commit has succeeded.
    for (HiveFile *file : changed)
        file->saveCommitted();
    return true;
}

bool Registry::failSave(const QString &error)
{
    setError(error + QStringLiteral(" None of the registry files was saved."));
    return false;
}

QString Registry::restoreCommitted(const std::vector<HiveFile *> &committed)
{
    QString failures;
    for (HiveFile *file : committed) {
        QString error;
        if (!file->restoreOnDisk(&error))
            failures += QStringLiteral(" %1 was saved nonetheless and could not be put back: %2").arg(file->path(), error);
    }
    return failures;
}

QString Registry::hiveLoadError(RegistryRoot root, const QString &path)
{
    std::optional<HiveIndex> index;
    switch (root) {
    case RegistryRoot::CurrentUser: index = UserHive; break;
    case RegistryRoot::LocalMachine: index = MachineHive; break;
    case RegistryRoot::CurrentConfig: break;
    case RegistryRoot::Users: {
        // For HKEY_USERS, the first non-empty part of the path names the user and is compared
        // without case, so ".default\\Software" picks the default-user hive. Any other user gives
        // an empty text.
        const QString user = path.section(u'\\', 0, 0, QString::SectionSkipEmpty);
        if (user.compare(QStringLiteral(".Default"), Qt::CaseInsensitive) == 0)
            index = UserDefaultHive;
        else if (user.compare(QLatin1StringView(currentUserSid), Qt::CaseInsensitive) == 0)
            index = UserHive;
        break;
    }
    }
    // hive() loads the hive if it is not loaded yet, so asking for an error can trigger the load.
    return index ? hive(*index)->loadError() : QString();
}

QByteArray Registry::machineArchitecture()
{
    return hive(MachineHive)->architecture();
}

} // namespace kx::platform
