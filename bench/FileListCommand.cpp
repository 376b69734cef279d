// filelist N: fills the found-files list with N synthetic entries (no files behind
// them), sorts them by size once, selects all and computes the selection summary,
// printing the time of each step and the peak resident memory of the process.

#include "BenchCommand.h"

#include "TFileListView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <charconv>
#include <cstdint>

namespace kx::bench {

namespace {

// Peak resident set size in kilobytes (VmHWM of /proc/self/status); -1 when unknown.
qint64 peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// A small deterministic generator, so that every run lists the same entries.
class Numbers
{
public:
    std::uint64_t next()
    {
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        return m_state >> 17;
    }

private:
    std::uint64_t m_state = 42;
};

void addEntries(TFileListView &list, int count)
{
    static const char *const extensions[] = {"tmp", "bak", "txt", "log", "old", "chk", "gid", "~mp"};
    constexpr int filesPerFolder = 200;
    constexpr std::int64_t year2000Ns = 946684800ll * 1000000000;
    constexpr std::int64_t twentyYearsNs = 20ll * 365 * 86400 * 1000000000;
    Numbers numbers;
    kx::scan::FoundFile file;
    file.attributes = 0x20; // archive
    for (int n = 0; n < count; ++n) {
        if (n % filesPerFolder == 0) {
            const QString folder = QString::number(n / filesPerFolder);
            file.dosFolder = QStringLiteral("C:\\Data\\Folder") + folder;
            file.hostFolder = QStringLiteral("/bench/data/Folder") + folder;
        }
        // Built in one reused string: the list keeps a copy, so what is timed is the list.
        char digits[16];
        const char *digitsEnd = std::to_chars(digits, digits + sizeof digits, n).ptr;
        file.name.resize(0);
        file.name.append(QLatin1StringView("File"))
            .append(QLatin1StringView(digits, digitsEnd - digits))
            .append(u'.')
            .append(QLatin1StringView(extensions[numbers.next() % std::size(extensions)]));
        file.size = std::int64_t(numbers.next() % (10 * 1024 * 1024));
        file.modified = platform::FileTime::fromNs(year2000Ns + std::int64_t(numbers.next() % std::uint64_t(twentyYearsNs)));
        list.AddFile(file);
    }
}

} // namespace

int fileListCommand(const QStringList &arguments)
{
    QTextStream out(stdout);
    bool ok = false;
    const int count = arguments.value(0).toInt(&ok);
    if (!ok || count < 0) {
        QTextStream(stderr) << "usage: kestrix-bench filelist N\n";
        return 2;
    }
    TFileListView list;
    list.resize(632, 300);
    list.show();
    QCoreApplication::processEvents();

    QElapsedTimer timer;
    const auto step = [&](const char *name, const auto &work) {
        timer.start();
        work();
        out << name << ": " << timer.elapsed() << " ms\n";
        out.flush();
    };
    step("add", [&] { addEntries(list, count); });
    step("show added", [&] {
        QCoreApplication::processEvents();
        list.grab();
    });
    step("sort by size", [&] { list.sortPass(); });
    step("show sorted", [&] {
        QCoreApplication::processEvents();
        list.grab();
    });
    step("select all", [&] { list.selectAll(); });
    step("show selected", [&] {
        QCoreApplication::processEvents();
        list.grab();
    });
    QString summary;
    step("selection summary", [&] { summary = list.selectionSummaryText(QStringLiteral("files selected")); });
    step("sort by name", [&] { list.ColumnClicked(0); });
    step("show sorted", [&] {
        QCoreApplication::processEvents();
        list.grab();
    });
    step("list style, first showing", [&] {
        list.setViewStyle(kx::scan::ViewStyle::List);
        QCoreApplication::processEvents();
        list.grab(); // lays out and paints what is visible
    });
    step("icon style, first showing", [&] {
        list.setViewStyle(kx::scan::ViewStyle::Icon);
        QCoreApplication::processEvents();
        list.grab(); // lays out and paints what is visible
    });
    step("report style, first showing", [&] {
        list.setViewStyle(kx::scan::ViewStyle::Report);
        QCoreApplication::processEvents();
        list.grab(); // lays out and paints what is visible
    });
    const int entries = list.count();
    step("remove the selected entries", [&] { list.removeEntries(list.selectedRows()); });
    out << "entries: " << entries << '\n'
        << "summary: " << summary << '\n'
        << "peak RSS: " << peakResidentKb() / 1024 << " MB\n";
    return 0;
}

} // namespace kx::bench
