/*
 * Opens the archive on the first add and hands each file to libzip as an open stream. The archive
 * is committed with zip_close every MostPendingFiles files and at finish; the next add reopens it
 * to append more. A failed open or close clears m_allWritten. finish() reports that flag after
 * setting the archive's file time from a read-back of its entries.
 */
#include "ZipBackup.h"

#include "HostNames.h"
#include "ZipArchiveCheck.h"
#include "ZipSourceFile.h"

#include <zip.h>

#include <sys/stat.h>
#include <fcntl.h>

namespace kx::deletion {

namespace {

// Files waiting in the archive hold an open descriptor each until it is written.
constexpr int MostPendingFiles = 200;
constexpr zip_uint32_t HighestDeflateLevel = 9;

} // namespace

ZipBackup::ZipBackup(const QString &archiveHostPath)
    : m_archivePath(archiveHostPath)
{
}

ZipBackup::~ZipBackup()
{
    if (m_archive)
        zip_discard(m_archive);
}

QString ZipBackup::entryNameFor(const QString &dosPath)
{
    QString name = dosPath;
    // A two-character drive such as "C:" is dropped, backslashes become slashes, leading slashes
    // go and runs of slashes shrink, so "C:\Temp\\Setup.TMP" gives "Temp/Setup.TMP".
    if (name.size() >= 2 && name.at(1) == u':')
        name.remove(0, 2);
    name.replace(u'\\', u'/');
    while (name.startsWith(u'/'))
        name.remove(0, 1);
    while (name.contains(QStringLiteral("//")))
        name.replace(QStringLiteral("//"), QStringLiteral("/"));
    return name;
}

bool ZipBackup::add(const QString &hostPath, const QString &entryName)
{
    // After one failed open no further attempt is made, so every later add fails at once.
    if (m_openFailed || (!m_archive && !open()))
        return false;
    FILE *file = openRegularFileForReading(hostPath);
    if (!file)
        return false;
    zip_source_t *source = zip_source_filep(m_archive, file, 0, -1);
    if (!source) {
        fclose(file);
        setError(QString::fromUtf8(zip_strerror(m_archive)));
        return false;
    }
    const QByteArray name = kx::platform::encodeHostName(entryName);
    const zip_int64_t index = zip_file_add(m_archive, name.constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS);
    if (index < 0) {
        // A source that zip_file_add did not take is still owned here, so it is freed.
        zip_source_free(source);
        setError(QString::fromUtf8(zip_strerror(m_archive)));
        return false;
    }
    zip_set_file_compression(m_archive, zip_uint64_t(index), ZIP_CM_DEFLATE, HighestDeflateLevel);
    // At the limit the archive is written out and its held files closed; this add's result is then
    // the result of that write.
    if (++m_pendingFiles >= MostPendingFiles)
        return commit();
    return true;
}

bool ZipBackup::finish()
{
    // With nothing added since the last commit, no archive is open and there is nothing to write.
    if (m_archive && !commit())
        return false;
    setArchiveTimeToNewestEntry();
    return m_allWritten;
}

bool ZipBackup::open()
{
    int error = 0;
    const QByteArray path = kx::platform::encodeHostName(m_archivePath);
    m_archive = zip_open(path.constData(), ZIP_CREATE, &error);
    if (m_archive)
        return true;
    zip_error_t zipError;
    zip_error_init_with_code(&zipError, error);
    setError(QString::fromUtf8(zip_error_strerror(&zipError)));
    zip_error_fini(&zipError);
    m_openFailed = true;
    m_allWritten = false;
    return false;
}

bool ZipBackup::commit()
{
    zip *archive = m_archive;
    // m_archive is cleared before closing, so the destructor never touches this handle again. A
    // failed close is discarded here instead, and its pending entries are lost.
    m_archive = nullptr;
    m_pendingFiles = 0;
    if (zip_close(archive) == 0)
        return true;
    setError(QString::fromUtf8(zip_strerror(archive)));
    zip_discard(archive);
    m_allWritten = false;
    return false;
}

void ZipBackup::setError(const QString &text)
{
    m_errorText = text;
}

void ZipBackup::setArchiveTimeToNewestEntry() const
{
    const ZipArchiveCheck check(m_archivePath);
    const auto newest = check.newestEntryTime();
    if (!newest)
        return;
    const struct timespec times[2] = {{*newest, 0}, {*newest, 0}};
    const QByteArray path = kx::platform::encodeHostName(m_archivePath);
    utimensat(AT_FDCWD, path.constData(), times, 0);
}

} // namespace kx::deletion
