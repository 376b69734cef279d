/*
 * Builds, once per process, a fixed tree on drive C: of a hermetic test environment. The
 * constructor sets the time zone to UTC, makes the files and two symlinks under the drive's host
 * folder, then reads the drive table and makes the scratch folder. instance() keeps the one object
 * in a function-local static, so the first caller pays for the setup and later callers get the
 * same paths. A failed file write or symlink aborts the process, so a target never runs on a
 * partial tree.
 */
#include "FuzzSandbox.h"

#include "HostNames.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::fuzz {

namespace {

void writeFile(const QByteArray &path, const QByteArray &content)
{
    constexpr std::time_t FixedTime = FuzzSandbox::FixedTime;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A short write counts as a failure too, so every file holds exactly its listed content.
    if (fd < 0 || ::write(fd, content.constData(), size_t(content.size())) != content.size())
        std::abort();
    ::close(fd);
    // Access and modification times are both set, so time-based lookups see the same values in
    // every run.
    const struct timespec times[2] = {{FixedTime, 0}, {FixedTime, 0}};
    ::utimensat(AT_FDCWD, path.constData(), times, 0);
}

} // namespace

const FuzzSandbox &FuzzSandbox::instance()
{
    static const FuzzSandbox sandbox;
    return sandbox;
}

FuzzSandbox::FuzzSandbox()
{
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // Lives as long as the process; its destructor removes the tree at exit.
    static kx::test::TestEnvironment environment;
    m_root = QDir(environment.drivePath(QLatin1Char('C'))).canonicalPath();
    // The byte form of the root, for the POSIX calls below.
    const QByteArray root = platform::encodeHostName(m_root);

    const QList<QPair<QByteArray, QByteArray>> files = {
        {"Report.doc", "the same words"},
        {"report.doc", "other contents"},
        {"a.tmp", "tmp"},
        {"A.TMP", "TMP"},
        {"x.log", "a log line\n"},
        {"caf\xe9.txt", "not UTF-8"},
        {"two  blanks .txt", ""},
        {"trail.", "dot"},
        {"say \"hi\", then.txt", "quote and comma"},
        {"sub/inner.txt", "inside"},
        {"sub/Report.doc", "the same words"},
        {"odd\\name?.tmp", "a DOS name cannot hold these"},
    };
    ::mkdir((root + "/sub").constData(), 0755);
    // Names are relative to the root; the "sub/" entries rely on the folder made just above.
    for (const auto &[name, content] : files) {
        m_files << root + '/' + name;
        writeFile(m_files.last(), content);
    }
    // The link targets are relative, so they resolve inside the tree wherever the root lies.
    if (::symlink("sub", (root + "/linkdir").constData()) != 0
        || ::symlink("x.log", (root + "/linkfile").constData()) != 0)
        std::abort();
    m_drives = platform::DriveTable::fromEnvironment();
    ::mkdir(platform::encodeHostName(scratch()).constData(), 0700);
}

QString FuzzSandbox::scratch() const
{
    return QDir::tempPath() + QStringLiteral("/fuzz-scratch");
}

} // namespace kx::fuzz
