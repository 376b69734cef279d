/*
 * Reads and writes the duplicate finder's CR LF list files and builds the question that offers a
 * saved list. lineOf and fieldsOf turn an entry into a line and back again. writeLines replaces a
 * file whole, and readLines refuses anything that is not a regular file. listFileTime and
 * offerText supply and format the time shown in the offer.
 */
#include "SavedDuplicateList.h"

#include "AtomicFileWriter.h"
#include "CommaText.h"
#include "FolderEntry.h"
#include "HostNames.h"
#include "OwnedDescriptor.h"

#include <QFile>
#include <QLocale>

#include <fcntl.h>
#include <sys/stat.h>

namespace kx::duplicates {

QString SavedDuplicateList::lineOf(const QString &caption, const QStringList &subItems)
{
    // Doubling each quote lets the caption read back as one quoted field. For example, a"b is
    // written as "a""b".
    QString line = u'"' + QString(caption).replace(u'"', QStringLiteral("\"\"")) + u'"';
    // Empty sub-items are written as nothing, so the two empty version fields at the
    // end give two trailing commas.
    for (const QString &item : subItems)
        line += u',' + (item.isEmpty() ? QString() : writeCommaText({item}));
    return line;
}

QStringList SavedDuplicateList::fieldsOf(const QString &line)
{
    return readCommaText(line);
}

QStringList SavedDuplicateList::newListCaptions(const QStringList &captions)
{
    QStringList result;
    for (const QString &caption : captions) {
        // Keeps captions such as "C:x". A caption of "C:" alone, or one without a colon as its
        // second character, is left out.
        if (caption.size() > 2 && caption.at(1) == u':')
            result << caption;
    }
    return result;
}

bool SavedDuplicateList::writeLines(const QString &hostPath, const QStringList &lines)
{
    QByteArray data;
    for (const QString &line : lines)
        data += line.toUtf8() + "\r\n";
    // A FIFO or device in the list's place is no list: the saved list replaces it.
    platform::AtomicFileWriter::Rules rules;
    // Without this rule, a FIFO or device at hostPath would be treated differently from a regular
    // file.
    rules.replaceSpecialFile = true;
    return platform::AtomicFileWriter::replace(hostPath, data, rules);
}

std::optional<QStringList> SavedDuplicateList::readLines(const QString &hostPath)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const platform::OwnedDescriptor fd(::open(platform::encodeHostName(hostPath).constData(),
                                              O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info;
    // fstat looks at the descriptor already opened, so the type checked belongs to the very file
    // that is read, not to whatever the path names later.
    if (!fd.isValid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    QFile file;
    // DontCloseHandle leaves the closing to fd, which owns the descriptor.
    if (!file.open(fd.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return std::nullopt;
    const QString text = QString::fromUtf8(file.readAll());
    // Splitting on LF leaves one empty last piece after a final line ending; that piece is removed
    // below. The CR of each CR LF is chopped, so both endings read alike.
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

std::optional<QDateTime> SavedDuplicateList::listFileTime(const QString &hostPath)
{
    struct stat info;
    // stat follows a symlink, so a link to a regular file reports that file's time.
    if (::stat(platform::encodeHostName(hostPath).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    // Seconds and nanoseconds are joined into a single nanosecond count for timeFromNs.
    return platform::FolderEntry::timeFromNs(std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec);
}

QString SavedDuplicateList::offerTimeText(const QDateTime &modified)
{
    const QLocale locale;
    // The default QLocale decides the month abbreviation that MMM gives. The leading blank
    // separates the time from savedOn.
    return u' ' + locale.toString(modified.toLocalTime(), QStringLiteral("yyyy-MMM-dd, hh:mm:ss"));
}

QString SavedDuplicateList::offerText(const QString &first, const QDateTime &modified,
                                      const DuplicateTexts &texts)
{
    // CR breaks the lines of the message; CR CR leaves an empty line between its parts.
    return first + u'\r' + texts.savedOn + offerTimeText(modified) + QStringLiteral("\r\r") + texts.loadingEmptiesList
        + QStringLiteral(" \r") + texts.andReadsItBack + QStringLiteral("\r\r") + texts.loadNowQuestion;
}

} // namespace kx::duplicates
