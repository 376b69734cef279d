// walk FOLDER [--masks normal|extra|COMMATEXT] [--count]
//
// Walks FOLDER and its sub-folders the way the junk search does (one read per folder,
// never leaving its file system, never through a symlinked folder) and prints the host
// path of every entry that is not a folder and matches one of the masks, one per line,
// as raw bytes. With --count only the number of matches is printed. The time of the
// walk alone goes to stderr.

#include "BenchCommand.h"

#include "CommaText.h"
#include "DefaultMaskTexts.h"
#include "DosMaskMatcher.h"
#include "FolderWalker.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <cstdio>

namespace kx::bench {

namespace {

QStringList masksFromArgument(const QString &value)
{
    if (value.compare(QLatin1String("normal"), Qt::CaseInsensitive) == 0)
        return readCommaText(QString::fromLatin1(settings::NormalMasksText));
    if (value.compare(QLatin1String("extra"), Qt::CaseInsensitive) == 0)
        return readCommaText(QString::fromLatin1(settings::ExtraMasksText));
    return readCommaText(value);
}

} // namespace

int walkCommand(const QStringList &arguments)
{
    QString folder;
    QString masks = QStringLiteral("normal");
    bool countOnly = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--masks") && i + 1 < arguments.size())
            masks = arguments[++i];
        else if (arguments[i] == QLatin1String("--count"))
            countOnly = true;
        else
            folder = arguments[i];
    }
    if (folder.isEmpty()) {
        QTextStream(stderr) << "usage: kestrix-bench walk FOLDER [--masks normal|extra|COMMATEXT] [--count]\n";
        return 2;
    }

    platform::FolderReader reader;
    platform::FolderWalker walker(reader);
    const platform::NameMatcher matcher = platform::dosMaskMatcher(masksFromArgument(masks));
    std::FILE *out = stdout;
    qint64 found = 0;
    QElapsedTimer timer;
    timer.start();
    const bool complete = walker.walk(folder, matcher, [&](const QByteArray &hostFolder, platform::FolderListing &listing) {
        for (const platform::FolderEntry &entry : listing.matches) {
            if (entry.isFolder())
                continue;
            ++found;
            if (countOnly)
                continue;
            std::fwrite(hostFolder.constData(), 1, size_t(hostFolder.size()), out);
            if (!hostFolder.endsWith('/'))
                std::fputc('/', out);
            std::fwrite(entry.rawName.constData(), 1, size_t(entry.rawName.size()), out);
            std::fputc('\n', out);
        }
        return true;
    });
    const qint64 elapsed = timer.nsecsElapsed();
    if (countOnly)
        std::fprintf(out, "%lld\n", static_cast<long long>(found));
    std::fflush(out);
    QTextStream(stderr) << "walk: " << found << " files in " << elapsed / 1000000 << " ms\n";
    return complete ? 0 : 1;
}

} // namespace kx::bench
