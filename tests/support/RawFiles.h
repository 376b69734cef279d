#pragma once
// Files made by raw byte paths, for names that QFile cannot spell (bytes that are not
// UTF-8) or that the program maps.

#include <QByteArray>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kx::test {

// Creates the folders of path and writes the file.
inline void writeFile(const QByteArray &path, const QByteArray &content = QByteArray())
{
    for (qsizetype slash = path.indexOf('/', 1); slash > 0; slash = path.indexOf('/', slash + 1))
        ::mkdir(path.left(slash).constData(), 0755);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY2(fd >= 0, path.constData());
    QCOMPARE(::write(fd, content.constData(), content.size()), content.size());
    ::close(fd);
}

} // namespace kx::test
