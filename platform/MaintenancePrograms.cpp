#include "MaintenancePrograms.h"

#include "HostNames.h"

#include <QDir>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

namespace kx::platform {

namespace {

// One Linux program that may stand in for a Windows one.
struct Candidate
{
    const char *program;
    const char *firstArgument;  // a Windows program name handed to Wine, or null
    bool passArguments;         // whether the caller's arguments mean anything to it
};

struct Counterparts
{
    const char *windowsName;
    QList<Candidate> candidates;  // the first installed one wins
};

const QList<Counterparts> &counterpartTable()
{
    static const QList<Counterparts> table = {
        {"scandskw.exe", {{"gnome-disks", nullptr, false}, {"gsmartcontrol", nullptr, false}}},
        {"scanregw.exe", {}},
        {"regedit.exe", {{"wine", "regedit", true}}},
        {"defrag.exe", {}},
        {"msconfig.exe",
         {{"wine", "winecfg", false},
          {"gnome-system-monitor", nullptr, false},
          {"plasma-systemmonitor", nullptr, false},
          {"xfce4-taskmanager", nullptr, false}}},
    };
    return table;
}

const Counterparts *entryOf(const QString &windowsName)
{
    for (const Counterparts &entry : counterpartTable()) {
        if (windowsName.compare(QLatin1String(entry.windowsName), Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

bool isExecutableFile(const QString &path)
{
    const QByteArray bytes = encodeHostName(path);
    struct stat info;
    return ::stat(bytes.constData(), &info) == 0 && S_ISREG(info.st_mode)
           && ::access(bytes.constData(), X_OK) == 0;
}

} // namespace

MaintenancePrograms::MaintenancePrograms(QStringList searchPath)
    : m_searchPath(std::move(searchPath))
{
}

MaintenancePrograms MaintenancePrograms::fromEnvironment()
{
    return MaintenancePrograms(qEnvironmentVariable("PATH").split(QLatin1Char(':')));
}

bool MaintenancePrograms::isMaintenanceProgram(const QString &windowsName)
{
    return entryOf(windowsName) != nullptr;
}

QString MaintenancePrograms::findProgram(const QString &name) const
{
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
    for (const Candidate &candidate : entry->candidates) {
        const QString program = findProgram(QString::fromLatin1(candidate.program));
        if (program.isEmpty())
            continue;
        ProgramStart start{program, {}};
        if (candidate.firstArgument)
            start.arguments << QString::fromLatin1(candidate.firstArgument);
        if (candidate.passArguments)
            start.arguments << arguments;
        return start;
    }
    return std::nullopt;
}

bool MaintenancePrograms::start(const QString &windowsName, const QStringList &arguments) const
{
    const std::optional<ProgramStart> program = counterpart(windowsName, arguments);
    return program && QProcess::startDetached(program->program, program->arguments, QString());
}

} // namespace kx::platform
