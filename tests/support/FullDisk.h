#pragma once
// A small tmpfs mounted on a folder for one test, in a mount namespace of the test
// process only, and then filled, so that every write into it fails with "No space left
// on device" while the files written before stay. Mounting needs root (CAP_SYS_ADMIN):
// where it cannot be done, isMounted() is false and the test skips with mountError().

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace kx::test {

class FullDisk
{
public:
    explicit FullDisk(const QString &folder) : m_folder(folder)
    {
        QDir().mkpath(folder);
        m_mounted = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                    && ::mount("kx-full", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=256k") == 0;
        if (!m_mounted)
            m_mountError = QStringLiteral("cannot mount a small file system here: %1")
                               .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~FullDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString mountError() const { return m_mountError; }
    QString path(const QString &name) const { return m_folder + u'/' + name; }

    // Takes up all the space left; true when a write then failed for want of space.
    bool fill() const
    {
        const int fd = ::open(QFile::encodeName(path(QStringLiteral(".filler"))).constData(),
                              O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }

private:
    QString m_folder;
    QString m_mountError;
    bool m_mounted = false;
};

} // namespace kx::test
