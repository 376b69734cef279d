#pragma once
// Writes files into a ZIP archive with libzip: deflate at level 9, each entry named by
// its DOS folders without the drive ("Temp/Setup.TMP"), hidden and system files alike.
// An archive that exists already gets the files added to it, an entry of the same name
// being replaced. When the archive is finished its file time becomes that of its newest
// entry.
//
// Files are opened below a folder reached without symlinked folders, and only regular
// files are read. The archive is written out every so many files, so that the number of
// open files stays small.

#include <QString>

struct zip;

namespace kx::deletion {

class ZipBackup
{
public:
    explicit ZipBackup(const QString &archiveHostPath);
    ~ZipBackup();

    ZipBackup(const ZipBackup &) = delete;
    ZipBackup &operator=(const ZipBackup &) = delete;

    // Hands the file to the archive under entryName; true when it was taken (it is
    // read when the archive is written). False when the archive cannot be opened or
    // the file cannot be read.
    bool add(const QString &hostPath, const QString &entryName);
    // Writes the archive and sets its time; true when everything added reached it.
    bool finish();

    QString errorText() const { return m_errorText; }
    // True when the archive could not be opened: no file will reach it.
    bool archiveUnusable() const { return m_openFailed; }

    // The entry name of a file: its DOS path without the drive, "/" between folders.
    static QString entryNameFor(const QString &dosPath);

private:
    bool open();
    bool commit();
    void setError(const QString &text);
    void setArchiveTimeToNewestEntry() const;

    QString m_archivePath;
    zip *m_archive = nullptr;
    int m_pendingFiles = 0;
    bool m_openFailed = false;
    bool m_allWritten = true;
    QString m_errorText;
};

} // namespace kx::deletion
