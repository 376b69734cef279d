#include "LaunchFile.h"

#include "HostNames.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace kx::platform {

namespace {

// A Windows maintenance program and the Linux program that stands in for it
// (none: the entry does nothing here).
struct Counterpart
{
    const char *windowsName;
    const char *program;
    const char *firstArgument;
    bool passParameters;
};

constexpr Counterpart kCounterparts[] = {
    {"regedit.exe", "wine", "regedit", true},
    {"msconfig.exe", "wine", "winecfg", false},
    {"scandskw.exe", "gnome-disks", nullptr, false},
    {"scanregw.exe", nullptr, nullptr, false},
    {"defrag.exe", nullptr, nullptr, false},
};

const Counterpart *counterpartOf(const QString &file)
{
    for (const Counterpart &entry : kCounterparts) {
        if (file.compare(QLatin1String(entry.windowsName), Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

bool isWebAddress(const QUrl &url)
{
    static const QStringList schemes = {"http", "https", "ftp", "mailto"};
    return url.isValid() && schemes.contains(url.scheme().toLower());
}

bool statPath(const QString &path, struct stat &info)
{
    return !path.isEmpty() && ::stat(encodeHostName(path).constData(), &info) == 0;
}

bool isExecutableFile(const QString &path)
{
    struct stat info;
    return statPath(path, info) && S_ISREG(info.st_mode) && (info.st_mode & 0111)
           && ::access(encodeHostName(path).constData(), X_OK) == 0;
}

// The existing file that `file` names: a path (relative ones from the working
// folder), else a name in the working folder, else a program on PATH.
QString resolveFile(const QString &file, const QString &workingFolder)
{
    struct stat info;
    const QDir base = workingFolder.isEmpty() ? QDir::current() : QDir(workingFolder);
    if (file.contains('/')) {
        const QString path = QDir::cleanPath(base.absoluteFilePath(file));
        return statPath(path, info) ? path : QString();
    }
    if (!workingFolder.isEmpty()) {
        const QString local = base.absoluteFilePath(file);
        if (statPath(local, info))
            return local;
    }
    return QStandardPaths::findExecutable(file);
}

LaunchPlan programPlan(const QString &program, QStringList arguments, const QString &workingFolder)
{
    LaunchPlan plan;
    plan.kind = LaunchPlan::Kind::Program;
    plan.program = program;
    plan.arguments = std::move(arguments);
    plan.workingFolder = workingFolder;
    return plan;
}

LaunchPlan counterpartPlan(const Counterpart &entry, const QString &parameters, const QString &workingFolder)
{
    if (!entry.program)
        return LaunchPlan();
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(entry.program));
    if (program.isEmpty())
        return LaunchPlan();
    QStringList arguments;
    if (entry.firstArgument)
        arguments << QString::fromLatin1(entry.firstArgument);
    if (entry.passParameters)
        arguments << QProcess::splitCommand(parameters);
    return programPlan(program, arguments, workingFolder);
}

} // namespace

LaunchPlan planLaunch(const QString &file, const QString &parameters, const QString &workingFolder)
{
    if (file.trimmed().isEmpty())
        return LaunchPlan();
    if (const Counterpart *entry = counterpartOf(file))
        return counterpartPlan(*entry, parameters, workingFolder);

    const QUrl address(file, QUrl::StrictMode);
    if (isWebAddress(address)) {
        LaunchPlan plan;
        plan.kind = LaunchPlan::Kind::WebAddress;
        plan.url = address;
        return plan;
    }

    const QString path = resolveFile(file, workingFolder);
    if (path.isEmpty())
        return LaunchPlan();
    if (isExecutableFile(path))
        return programPlan(path, QProcess::splitCommand(parameters), workingFolder);
    LaunchPlan plan;
    plan.kind = LaunchPlan::Kind::Document;
    plan.url = QUrl::fromLocalFile(path);
    return plan;
}

bool launchFile(const QString &file, const QString &parameters, const QString &workingFolder,
                ShowCommand)
{
    const LaunchPlan plan = planLaunch(file, parameters, workingFolder);
    switch (plan.kind) {
    case LaunchPlan::Kind::WebAddress:
    case LaunchPlan::Kind::Document:
        return QDesktopServices::openUrl(plan.url);
    case LaunchPlan::Kind::Program:
        return QProcess::startDetached(plan.program, plan.arguments, plan.workingFolder);
    case LaunchPlan::Kind::Nothing:
        break;
    }
    return false;
}

} // namespace kx::platform
