// libFuzzer entry for reading a ZIP archive back to verify a backup. The input is an
// archive as it may lie on disk. Whenever the check says the archive holds one of the
// sandbox's files, an entry of that name reads back as exactly that file's bytes.
// Written back: the sandbox files added to the archive (as a backup adds to an archive
// that exists) are held by it whenever the backup reports success.

#include "FuzzSandbox.h"
#include "MemoryFile.h"

#include "HostNames.h"
#include "ZipArchiveCheck.h"
#include "ZipBackup.h"

#include <QFile>

#include <zip.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using kx::deletion::ZipArchiveCheck;
using kx::fuzz::FuzzSandbox;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

QString entryNameOf(const QByteArray &hostPath)
{
    const QByteArray root = kx::platform::encodeHostName(FuzzSandbox::instance().root());
    return kx::platform::decodeHostName(hostPath.mid(root.size() + 1));
}

QByteArray contentOf(const QByteArray &hostPath)
{
    FILE *file = std::fopen(hostPath.constData(), "rb");
    check(file != nullptr);
    QByteArray data;
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        data.append(buffer, qsizetype(count));
    std::fclose(file);
    return data;
}

// The whole data of an entry as libzip extracts it; nothing when it cannot be read.
std::optional<QByteArray> extracted(zip_t *archive, zip_uint64_t index)
{
    zip_file_t *file = zip_fopen_index(archive, index, 0);
    if (!file)
        return std::nullopt;
    QByteArray data;
    char buffer[4096];
    zip_int64_t count = 0;
    while ((count = zip_fread(file, buffer, sizeof buffer)) > 0 && data.size() < (1 << 20))
        data.append(buffer, qsizetype(count));
    zip_fclose(file);
    return count < 0 ? std::nullopt : std::optional(data);
}

// True when an entry named entryName extracts as content.
bool extractsAs(const QString &archivePath, const QString &entryName, const QByteArray &content)
{
    int error = 0;
    zip_t *archive = zip_open(kx::platform::encodeHostName(archivePath).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return false;
    const QByteArray name = kx::platform::encodeHostName(entryName);
    bool found = false;
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < entries && !found; ++index) {
        const char *entry = zip_get_name(archive, zip_uint64_t(index), ZIP_FL_ENC_RAW);
        found = entry && name == entry && extracted(archive, zip_uint64_t(index)) == content;
    }
    zip_discard(archive);
    return found;
}

void checkHeld(const QString &archivePath)
{
    const ZipArchiveCheck archive(archivePath);
    archive.newestEntryTime();
    for (const QByteArray &file : FuzzSandbox::instance().files()) {
        const QString hostPath = kx::platform::decodeHostName(file);
        if (archive.holds(entryNameOf(file), hostPath))
            check(extractsAs(archivePath, entryNameOf(file), contentOf(file)));
    }
}

void checkBackup(const QByteArray &existing)
{
    const QString path = FuzzSandbox::instance().scratch() + QStringLiteral("/backup.zip");
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(existing) == existing.size());
    file.close();

    const QList<QByteArray> &files = FuzzSandbox::instance().files();
    const QList<QByteArray> added = {files.first(), files.at(5), files.last()};
    kx::deletion::ZipBackup backup(path);
    bool allTaken = true;
    for (const QByteArray &hostPath : added)
        allTaken = backup.add(kx::platform::decodeHostName(hostPath), entryNameOf(hostPath)) && allTaken;
    if (!backup.finish() || !allTaken)
        return;
    const ZipArchiveCheck archive(path);
    for (const QByteArray &hostPath : added) {
        check(archive.holds(entryNameOf(hostPath), kx::platform::decodeHostName(hostPath)));
        check(extractsAs(path, entryNameOf(hostPath), contentOf(hostPath)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const kx::fuzz::MemoryFile archive(input);
    checkHeld(archive.path());
    checkBackup(input);
    return 0;
}
