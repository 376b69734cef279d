#pragma once
// Small hives and a registry cleaner over them, for the tests of the registry cleaner:
// hives written through the registry API, a host that records what the window would
// show, and a cleaner whose backups go into a folder of their own, clock fixed.

#include "HiveFormat.h"
#include "Options.h"
#include "Registry.h"
#include "RegistryCleaner.h"
#include "RegistryHost.h"
#include "RegistryTextsFromTable.h"
#include "TestEnvironment.h"
#include "UiTextTable.h"
#include "WineServer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>

#include <functional>

#include <fcntl.h>
#include <unistd.h>

namespace kx::test {

using kx::platform::RegistryLocation;
using kx::platform::RegistryRoot;

inline const QDateTime kCleanTime(QDate(1999, 9, 16), QTime(14, 5, 30));

inline QByteArray utf16z(const QString &text)
{
    return kx::platform::hiveformat::stringData(text);
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct HiveValue
{
    RegistryRoot root;
    QString key;
    QString name;
    quint32 type;
    QByteArray data;
};

inline HiveValue text(RegistryRoot root, const QString &key, const QString &name, const QString &data,
                      quint32 type = kx::platform::RegType::String)
{
    return {root, key, name, type, utf16z(data)};
}

// A folder of hives holding the values, written through the registry API.
inline QString makeHives(const QList<HiveValue> &values, const QByteArray &extraSystemText = QByteArray())
{
    static int count = 0;
    const QString folder = TestEnvironment::current().makeFolder(QStringLiteral("hives-%1").arg(++count));
    kx::platform::Registry registry(RegistryLocation{folder, false}, false);
    for (const HiveValue &value : values) {
        kx::platform::RegistryKey key = registry.openKey(value.root, value.key, true);
        if (!key.writeData(value.name, value.type, value.data))
            qFatal("cannot write a test value");
    }
    if (!registry.save())
        qFatal("cannot save test hives");
    if (!extraSystemText.isEmpty()) {
        QFile file(folder + "/system.reg");
        if (!file.open(QIODevice::Append) || file.write(extraSystemText) != extraSystemText.size())
            qFatal("cannot append to system.reg");
    }
    return folder;
}

// What a test sees of the window: status texts, event processing with a hook.
class RecordingHost : public kx::registry::RegistryHost
{
public:
    void setStatusText(int panel, const QString &text) override { status[panel] = text; }
    void processEvents() override
    {
        ++eventRounds;
        if (onEvents)
            onEvents();
    }
    void scanStarted() override { ++started; }
    void scanEnded() override { ++ended; }

    QMap<int, QString> status;
    std::function<void()> onEvents;
    int eventRounds = 0;
    int started = 0;
    int ended = 0;
};

// A cleaner over a folder of hives, backups into a folder of its own, clock fixed.
struct Cleaner
{
    explicit Cleaner(const QString &hiveFolder, bool winePrefix = false)
        : folder(hiveFolder)
    {
        options.Backup = true;
        options.BackupDir = TestEnvironment::current().makeFolder(QStringLiteral("backup-%1").arg(++count)) + '/';
        cleaner.setLocation(RegistryLocation{hiveFolder, winePrefix});
        cleaner.cleaning().setClock([] { return kCleanTime; });
        // The texts as the window gives them: the test's table at the time.
        cleaner.setTexts(kx::registry::registryTextsFromTable(kx::settings::UiTextTable::global()));
    }

    QStringList backupFiles() const
    {
        return QDir(options.BackupDir).entryList(QDir::Files, QDir::Name);
    }

    static inline int count = 0;
    QString folder;
    RecordingHost host;
    kx::settings::Options options;
    kx::registry::RegistryCleaner cleaner{host, options};
};

// Holds a write lock on the lock file the way a running wineserver does.
class FakeWineServer
{
public:
    explicit FakeWineServer(const QString &prefix)
    {
        QFile marker(prefix + "/wineserver");
        if (marker.open(QIODevice::WriteOnly))
            marker.write("wine-kxcleaner\n");
        const QString folder = qEnvironmentVariable("TMPDIR") + "/wine-kxcleaner/" + kx::platform::WineServer::serverFolderName(prefix);
        QDir().mkpath(folder);
        m_fd = ::open(QFile::encodeName(folder + "/lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_len = 1;
        m_locked = m_fd >= 0 && ::fcntl(m_fd, F_OFD_SETLK, &lock) == 0;
    }
    ~FakeWineServer()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool locked() const { return m_locked; }

private:
    int m_fd = -1;
    bool m_locked = false;
};

} // namespace kx::test
