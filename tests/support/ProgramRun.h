#pragma once
// Runs the real kestrix99 binary from a test, as the user running the tests or as an
// unprivileged user. Users do not run as root, but CI and developers do: several faults
// (permission errors, other users' folders) only show for an ordinary account.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kx::test {

enum class RunAs { CurrentUser, Unprivileged };

struct ProgramResult
{
    bool finished = false; // true means it ended by itself within the time allowed
    int exitCode = -1;
    QByteArray output;     // standard output and standard error, merged
};

// The kestrix99 binary of this build.
QString programBinary();

// The user id that RunAs::Unprivileged runs as: 65534 when the tests run as root,
// else the current user (who is unprivileged already).
unsigned unprivilegedUid();

// Makes the whole test environment (HOME, the XDG folders, the drives) the unprivileged
// user's own, as a real user's files are. Call after creating the files and before
// setting up anything that must belong to somebody else.
void handEnvironmentToUnprivilegedUser();

// Starts the binary with the arguments, without standard input, and waits for it.
ProgramResult runProgram(const QStringList &arguments, RunAs who = RunAs::CurrentUser,
                         int timeoutMs = 120000);

// The same for another copy of the program, such as an installed one.
ProgramResult runBinary(const QString &binary, const QStringList &arguments, RunAs who = RunAs::CurrentUser,
                        int timeoutMs = 120000);

} // namespace kx::test
