/*
 * Maps a Windows maintenance program name to an installed Linux program that stands in for it.
 * entryOf looks the name up, case-insensitively, in a static table; counterpart tries that entry's
 * candidates in order, finds each with findProgram on the absolute search-path folders, and builds
 * the argument list the candidate's Arguments mode asks for. start launches the result detached.
 * fromEnvironment supplies $PATH and a callback that turns a drive letter into its block device
 * through DriveTable and MountTable.
 */
#include "MaintenancePrograms.h"

#include "DriveTable.h"
#include "HostNames.h"
#include "MountTable.h"

#include <QDir>
#include <QProcess>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace kx::platform {

namespace {

// What a counterpart makes of the caller's arguments.
enum class Arguments { Drop, Pass, DriveDevice };

// One Linux program that may stand in for a Windows one.
struct Candidate
{
    // A bare file name, looked up by findProgram; never a path.
    const char *program;
    const char *firstArgument;  // a Windows program name handed to Wine, or null
    // Drop ignores the caller's arguments, Pass appends all of them, DriveDevice turns the first
    // one into a block-device option.
    Arguments arguments;
};

struct Counterparts
{
    const char *windowsName;
    // An empty list still makes the name a maintenance program, but counterpart then always finds
    // nothing.
    QList<Candidate> candidates;  // the first installed one wins
};

const QList<Counterparts> &counterpartTable()
{
    // Built once on first use; entryOf hands out pointers into it that stay valid for the rest of
    // the program.
    static const QList<Counterparts> table = {
        {"scandskw.exe", {{"gnome-disks", nullptr, Arguments::DriveDevice}, {"gsmartcontrol", nullptr, Arguments::Drop}}},
        {"scanregw.exe", {}},
        {"regedit.exe", {{"wine", "regedit", Arguments::Pass}}},
        {"defrag.exe", {}},
        {"msconfig.exe",
         {{"wine", "winecfg", Arguments::Drop},
          {"gnome-system-monitor", nullptr, Arguments::Drop},
          {"plasma-systemmonitor", nullptr, Arguments::Drop},
          {"xfce4-taskmanager", nullptr, Arguments::Drop}}},
    };
    return table;
}

const Counterparts *entryOf(const QString &windowsName)
{
    for (const Counterparts &entry : counterpartTable()) {
        // Example: "SCANDSKW.EXE" matches the entry "scandskw.exe".
        if (windowsName.compare(QLatin1String(entry.windowsName), Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

bool isExecutableFile(const QString &path)
{
    const QByteArray bytes = encodeHostName(path);
    struct stat info;
    // stat follows symbolic links, so a link to an executable counts; S_ISREG rejects folders,
    // whose execute bit only means searchable.
    return ::stat(bytes.constData(), &info) == 0 && S_ISREG(info.st_mode)
           && ::access(bytes.constData(), X_OK) == 0;
}

// The block device mounted at the file system that holds folder.
QString blockDeviceOf(const QString &folder)
{
    struct stat info;
    // An empty or missing folder gives no device.
    if (folder.isEmpty() || ::stat(encodeHostName(folder).constData(), &info) != 0)
        return QString();
    for (const MountEntry &mount : MountTable::read()) {
        // The first mount in table order with the folder's device numbers wins; only sources under
        // /dev/ count, so tmpfs or network mounts give an empty result.
        if (mount.major == major(info.st_dev) && mount.minor == minor(info.st_dev)
            && mount.source.startsWith(QLatin1String("/dev/")))
            return mount.source;
    }
    return QString();
}

} // namespace

MaintenancePrograms::MaintenancePrograms(QStringList searchPath, DeviceOfDrive deviceOfDrive)
    : m_searchPath(std::move(searchPath))
    , m_deviceOfDrive(std::move(deviceOfDrive))
{
}

MaintenancePrograms MaintenancePrograms::fromEnvironment()
{
    // An unset PATH splits into one empty entry, which findProgram skips, so no program is found.
    return MaintenancePrograms(qEnvironmentVariable("PATH").split(QLatin1Char(':')), [](QChar letter) {
        // The drive table is read each time the callback runs, so a drive reflects the moment of
        // the call, not of construction.
        const Drive *drive = DriveTable::fromEnvironment().drive(letter);
        return drive ? blockDeviceOf(drive->rootPath) : QString();
    });
}

// "D:" becomes "--block-device /dev/..." when the drive lies on a block device.
QStringList MaintenancePrograms::driveDeviceArguments(const QStringList &arguments) const
{
    const QString drive = arguments.value(0);
    // Example: "d:" passes; "D:\" (three characters) or an empty list gives no arguments, and so
    // does a missing callback.
    if (!m_deviceOfDrive || drive.size() != 2 || !drive.front().isLetter() || drive.back() != QLatin1Char(':'))
        return {};
    // Upper-cased so "d:" and "D:" ask for the same letter.
    const QString device = m_deviceOfDrive(drive.front().toUpper());
    // Without a device the candidate gets no drive arguments at all and opens on its own.
    return device.isEmpty() ? QStringList() : QStringList{QStringLiteral("--block-device"), device};
}

bool MaintenancePrograms::isMaintenanceProgram(const QString &windowsName)
{
    return entryOf(windowsName) != nullptr;
}

QString MaintenancePrograms::findProgram(const QString &name) const
{
    // A name with "/" would name a path instead of a program to look up, so it is refused.
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return QString();
    for (const QString &folder : m_searchPath) {
        // An empty or relative entry would mean the current folder.
        if (!QDir::isAbsolutePath(folder))
            continue;
        const QString path = QDir(folder).filePath(name);
        if (isExecutableFile(path))
            return path;
    }
    return QString();
}

std::optional<ProgramStart> MaintenancePrograms::counterpart(const QString &windowsName,
                                                             const QStringList &arguments) const
{
    const Counterparts *entry = entryOf(windowsName);
    if (!entry)
        return std::nullopt;
    // Candidates are tried in table order; the first one found is used and later ones are never
    // checked.
    for (const Candidate &candidate : entry->candidates) {
        const QString program = findProgram(QString::fromLatin1(candidate.program));
        if (program.isEmpty())
            continue;
        ProgramStart start{program, {}};
        // For Wine the Windows program comes first, giving "wine regedit <arguments>".
        if (candidate.firstArgument)
            start.arguments << QString::fromLatin1(candidate.firstArgument);
        if (candidate.arguments == Arguments::Pass)
            start.arguments << arguments;
        else if (candidate.arguments == Arguments::DriveDevice)
            start.arguments << driveDeviceArguments(arguments);
        return start;
    }
    return std::nullopt;
}

bool MaintenancePrograms::start(const QString &windowsName, const QStringList &arguments) const
{
    const std::optional<ProgramStart> program = counterpart(windowsName, arguments);
    // False when there is no counterpart or the start fails; the empty working folder leaves the
    // child in this process's current folder.
    return program && QProcess::startDetached(program->program, program->arguments, QString());
}

} // namespace kx::platform
