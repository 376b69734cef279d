/*
 * Runs a kestrix99 binary as a child process with output merged and no standard input, killing it
 * when the timeout passes. When the tests run as root and an unprivileged run is asked for,
 * runBinary starts it through setpriv as uid and gid 65534. handEnvironmentToUnprivilegedUser
 * gives the test tree to that same id beforehand, so the child owns the files it works on.
 */
#include "ProgramRun.h"

#include "TestEnvironment.h"

#include <QFile>
#include <QProcess>

#include <stdexcept>
#include <unistd.h>

namespace kx::test {

namespace {

// The one id used both by the chown of the test tree and by setpriv, so the files and the process
// agree.
constexpr unsigned NobodyUid = 65534;

bool runningAsRoot() { return ::geteuid() == 0; }

} // namespace

QString programBinary()
{
    return qEnvironmentVariable("KX_BINARY_DIR") + QStringLiteral("/kestrix99");
}

unsigned unprivilegedUid() { return runningAsRoot() ? NobodyUid : ::geteuid(); }

void handEnvironmentToUnprivilegedUser()
{
    if (!runningAsRoot())
        return;
    const QString owner = QStringLiteral("%1:%1").arg(NobodyUid);
    if (QProcess::execute(QStringLiteral("chown"),
                          {QStringLiteral("-hR"), owner, TestEnvironment::current().root()}) != 0)
        throw std::runtime_error("cannot hand the test environment to the unprivileged user");
}

ProgramResult runProgram(const QStringList &arguments, RunAs who, int timeoutMs)
{
    return runBinary(programBinary(), arguments, who, timeoutMs);
}

ProgramResult runBinary(const QString &binary, const QStringList &arguments, RunAs who, int timeoutMs)
{
    QString command = binary;
    QStringList commandArguments = arguments;
    // As root, arguments {"--scan"} become setpriv --reuid=65534 --regid=65534 --clear-groups
    // <binary> --scan; without root the binary runs directly.
    if (who == RunAs::Unprivileged && runningAsRoot()) {
        const QString id = QString::number(NobodyUid);
        commandArguments = QStringList{QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id,
                                       QStringLiteral("--clear-groups"), command} + arguments;
        command = QStringLiteral("setpriv");
    }
    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setStandardInputFile(QProcess::nullDevice());
    program.start(command, commandArguments);
    ProgramResult result;
    result.finished = program.waitForFinished(timeoutMs);
    // Killing and then waiting lets exitStatus report a crash, so a timed-out run yields exitCode
    // -1 while its output so far stays readable.
    if (!result.finished) {
        program.kill();
        program.waitForFinished();
    }
    result.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    result.output = program.readAll();
    return result;
}

} // namespace kx::test
