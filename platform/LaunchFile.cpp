/*
 * Decides and carries out the default action on a file. planLaunch() checks in this order: a
 * Windows maintenance program name, which maps to a MaintenancePrograms counterpart or to nothing;
 * an http or https address; then a file resolved against the working folder or PATH. A resolved
 * file starts as a program when it is an executable regular file and otherwise opens as a
 * document. launchFile() hands the plan to QDesktopServices or QProcess::startDetached and ignores
 * the show command.
 */
#include "LaunchFile.h"

#include "HostNames.h"
#include "MaintenancePrograms.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

namespace kx::platform {

namespace {

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // The scheme is compared in lower case, so "HTTPS" passes. An address without a host is
    // refused.
    return url.isValid() && !url.host().isEmpty() && (scheme == "http" || scheme == "https");
}

bool statPath(const QString &path, struct stat &info)
{
    // stat follows symlinks, so a link counts by its target. An empty path is refused before it
    // reaches stat.
    return !path.isEmpty() && ::stat(encodeHostName(path).constData(), &info) == 0;
}

bool isExecutableFile(const QString &path)
{
    struct stat info;
    // The mode bits must show some execute bit, and access() then asks whether this process may
    // execute the file. For example, a mode 0744 file owned by another user passes the first test
    // but fails access().
    return statPath(path, info) && S_ISREG(info.st_mode) && (info.st_mode & 0111)
           && ::access(encodeHostName(path).constData(), X_OK) == 0;
}

// The existing file that `file` names: a path (relative ones from the working
// folder), else a name in the working folder, else a program in the absolute folders
// of PATH.
QString resolveFile(const QString &file, const QString &workingFolder, const MaintenancePrograms &programs)
{
    struct stat info;
    const QDir base = workingFolder.isEmpty() ? QDir::current() : QDir(workingFolder);
    // Any slash makes file a path, resolved against the base folder and cleaned, with no further
    // search. For example, "bin/../tool" with base /w becomes "/w/tool".
    if (file.contains('/')) {
        const QString path = QDir::cleanPath(base.absoluteFilePath(file));
        return statPath(path, info) ? path : QString();
    }
    // With no working folder, a bare name goes straight to the PATH search and never to the
    // current folder.
    if (!workingFolder.isEmpty()) {
        const QString local = base.absoluteFilePath(file);
        if (statPath(local, info))
            return local;
    }
    return programs.findProgram(file);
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

LaunchPlan counterpartPlan(const QString &windowsName, const QString &parameters,
                           const QString &workingFolder, const MaintenancePrograms &programs)
{
    const std::optional<ProgramStart> start = programs.counterpart(windowsName, QProcess::splitCommand(parameters));
    // With no counterpart installed, the plan stays Nothing.
    return start ? programPlan(start->program, start->arguments, workingFolder) : LaunchPlan();
}

} // namespace

LaunchPlan planLaunch(const QString &file, const QString &parameters, const QString &workingFolder)
{
    // Blank input plans nothing, before the environment is even read.
    if (file.trimmed().isEmpty())
        return LaunchPlan();
    const MaintenancePrograms programs = MaintenancePrograms::fromEnvironment();
    // This is checked before the address and file lookups, so a maintenance program name is never
    // opened as a file, even when one of that name exists.
    if (MaintenancePrograms::isMaintenanceProgram(file))
        return counterpartPlan(file, parameters, workingFolder, programs);

    // StrictMode makes QUrl refuse malformed text instead of correcting it.
    const QUrl address(file, QUrl::StrictMode);
    if (isWebAddress(address)) {
        LaunchPlan plan;
        plan.kind = LaunchPlan::Kind::WebAddress;
        plan.url = address;
        return plan;
    }

    const QString path = resolveFile(file, workingFolder, programs);
    if (path.isEmpty())
        return LaunchPlan();
    // A file that is found but not executable, such as a text file, becomes a Document opened
    // through its file URL.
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

std::optional<QUrl> webAddress(const QString &address)
{
    // Surrounding blanks are trimmed here, while planLaunch() parses file as given.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    return isWebAddress(url) ? std::optional<QUrl>(url) : std::nullopt;
}

bool openWebAddress(const QString &address)
{
    const std::optional<QUrl> url = webAddress(address);
    return url && QDesktopServices::openUrl(*url);
}

} // namespace kx::platform
