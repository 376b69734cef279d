/*
 * Builds one temporary tree per test process, creates the home, XDG and Wine prefix folders in it,
 * and points HOME, the XDG variables, WINEPREFIX and TMPDIR there. The instance registers itself
 * as the process-wide current one. Drive letters are symlinks in dosdevices. Each addDrive or
 * removeDrive rewrites system.reg from m_driveTypes as a whole, so that file lists exactly the
 * drives currently mapped. The destructor removes the tree with shell tools.
 */
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace kx::test {

namespace {

// Set by the constructor and cleared by the destructor of that same instance; current() throws
// while it is null.
TestEnvironment *g_current = nullptr;

void setVariable(const char *name, const QString &value)
{
    qputenv(name, QFile::encodeName(value));
}

QString mkpath(const QString &path)
{
    QDir().mkpath(path);
    return path;
}

} // namespace

TestEnvironment::TestEnvironment()
    : m_dir(QDir::tempPath() + "/kestrix-test-XXXXXX")
{
    // Throws before any variable is set, so a failed environment leaves the process's variables
    // untouched.
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create the temporary test folder");
    g_current = this;

    mkpath(home());
    mkpath(configHome());
    mkpath(dataHome());
    mkpath(winePrefix() + "/dosdevices");
    // 0700 is the mode the XDG base directory rules require for XDG_RUNTIME_DIR.
    const QString runtime = mkpath(root() + "/runtime");
    ::chmod(QFile::encodeName(runtime).constData(), 0700);

    setVariable("HOME", home());
    setVariable("XDG_CONFIG_HOME", configHome());
    setVariable("XDG_DATA_HOME", dataHome());
    setVariable("XDG_CACHE_HOME", mkpath(root() + "/cache"));
    setVariable("XDG_RUNTIME_DIR", runtime);
    setVariable("WINEPREFIX", winePrefix());
    setVariable("TMPDIR", mkpath(root() + "/tmp"));

    // With the default type "hd", this also writes system.reg for the first time.
    addDrive('C');
}

TestEnvironment::~TestEnvironment()
{
    // Read-only folders and names that are not valid UTF-8 would stop QTemporaryDir's
    // own clean-up, so the tree goes with the shell's tools (the root is ours: no quotes in it).
    m_dir.setAutoRemove(false);
    const QByteArray rootPath = QFile::encodeName(root());
    const QByteArray command = "chmod -R u+rwx '" + rootPath + "' 2>/dev/null; rm -rf '" + rootPath + "'";
    // chmod goes first so that read-only folders can be entered and emptied; failures are ignored.
    [[maybe_unused]] int ignored = std::system(command.constData());
    if (g_current == this)
        g_current = nullptr;
}

TestEnvironment &TestEnvironment::current()
{
    if (!g_current)
        throw std::logic_error("no test environment");
    return *g_current;
}

QString TestEnvironment::root() const { return m_dir.path(); }
QString TestEnvironment::home() const { return root() + "/home"; }
QString TestEnvironment::configHome() const { return root() + "/home/.config"; }
QString TestEnvironment::dataHome() const { return root() + "/home/.local/share"; }
QString TestEnvironment::winePrefix() const { return root() + "/wineprefix"; }

QString TestEnvironment::addDrive(QChar letter, const QString &wineType, const QString &target)
{
    const QChar lower = letter.toLower();
    // For example, addDrive('D') with no target maps dosdevices/d: to root()/drive_d.
    const QString folder = target.isEmpty() ? mkpath(root() + "/drive_" + lower) : target;
    const QString link = winePrefix() + "/dosdevices/" + lower + ':';
    // QFile::link fails when the link exists, so the old one is removed first; this lets a letter
    // be remapped.
    QFile::remove(link);
    if (!QFile::link(folder, link))
        throw std::runtime_error("cannot create a dosdevices link");
    m_driveTypes[lower] = wineType;
    writeDriveTypes();
    return folder;
}

void TestEnvironment::removeDrive(QChar letter)
{
    const QChar lower = letter.toLower();
    QFile::remove(winePrefix() + "/dosdevices/" + lower + ':');
    m_driveTypes.remove(lower);
    writeDriveTypes();
}

QString TestEnvironment::drivePath(QChar letter) const
{
    // Returns an empty string when the letter has no link.
    return QFileInfo(winePrefix() + "/dosdevices/" + letter.toLower() + ':').symLinkTarget();
}

QString TestEnvironment::makeFile(const QString &relativePath, const QByteArray &content)
{
    const QString path = root() + '/' + relativePath;
    mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        throw std::runtime_error("cannot write a test file");
    return path;
}

QString TestEnvironment::makeFolder(const QString &relativePath)
{
    return mkpath(root() + '/' + relativePath);
}

void TestEnvironment::setModified(const QString &path, const QDateTime &time)
{
    struct utimbuf times;
    // Access and modification time both become the given time, to whole seconds.
    times.actime = times.modtime = time.toSecsSinceEpoch();
    ::utime(QFile::encodeName(path).constData(), &times);
}

void TestEnvironment::setReadOnly(const QString &path, bool readOnly)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::stat(name.constData(), &st) != 0)
        return;
    // Read-only clears every write bit; making it writable again adds only the owner's bit, so
    // 0664 becomes 0444 and then 0644. The mask drops the file-type bits of st_mode.
    const mode_t mode = readOnly ? (st.st_mode & ~mode_t(0222)) : (st.st_mode | S_IWUSR);
    ::chmod(name.constData(), mode & 07777);
}

bool TestEnvironment::giveKind(const QString &path, const QString &kind)
{
    // "readonly" falls through to the return true below.
    if (kind == QLatin1String("readonly"))
        setReadOnly(path, true);
    if (kind != QLatin1String("system"))
        return true;
    if (::geteuid() != 0)
        return false;
    // Uid and gid 1 stand for a system account; only root can chown, hence the earlier check.
    if (::chown(QFile::encodeName(path).constData(), 1, 1) != 0)
        qFatal("cannot give %s to a system account", qPrintable(path));
    return true;
}

void TestEnvironment::writeDriveTypes() const
{
    QFile file(winePrefix() + "/system.reg");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write system.reg");
    QByteArray text = "WINE REGISTRY Version 2\n"
                      ";; All keys relative to \\\\Machine\n\n"
                      "#arch=win64\n\n"
                      "[Software\\\\Wine\\\\Drives] 1797151134\n"
                      "#time=1dd8add62d73616\n";
    // QMap iterates in letter order; a "d" mapped to "cdrom" is written as "d:"="cdrom".
    for (auto it = m_driveTypes.cbegin(); it != m_driveTypes.cend(); ++it)
        text += "\"" + QString(it.key()).toLatin1() + ":\"=\"" + it.value().toLatin1() + "\"\n";
    file.write(text);
}

} // namespace kx::test
