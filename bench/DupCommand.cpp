// dup [--drives LETTERS] [--find MASKS] [--in ROOTS] [--skip FRAGMENTS]
//
// Runs the real Scan of the main window's Dup panel, headless: the drive list filled as
// at start (with the drives of LETTERS selected instead of the pre-selected ones, when
// given), the three fields of the Dup panel set as a user would type them, every option
// from the settings of the environment. Prints the found-files list in the entry format
// of README.md, in the list's order (each group's head, then its duplicates). The time
// of the search alone goes to stderr.

#include "BenchCommand.h"

#include "DupController.h"
#include "DuplicateComparer.h"
#include "DuplicateSearch.h"
#include "MainWindowHarness.h"
#include "TDiskListView.h"
#include "TFileListView.h"
#include "TfrmMain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTextStream>

#include <optional>

namespace kx::bench {

namespace {

struct DupArguments
{
    std::optional<QString> drives;
    std::optional<QString> find;
    std::optional<QString> in;
    std::optional<QString> skip;
};

std::optional<DupArguments> parse(const QStringList &arguments)
{
    DupArguments parsed;
    for (qsizetype i = 0; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size())
            return std::nullopt;
        const QString &name = arguments[i];
        const QString &value = arguments[i + 1];
        if (name == QLatin1String("--drives"))
            parsed.drives = value.toUpper();
        else if (name == QLatin1String("--find"))
            parsed.find = value;
        else if (name == QLatin1String("--in"))
            parsed.in = value;
        else if (name == QLatin1String("--skip"))
            parsed.skip = value;
        else
            return std::nullopt;
    }
    return parsed;
}

void setField(TfrmMain &window, const char *name, const std::optional<QString> &text)
{
    if (text)
        window.findChild<QLineEdit *>(QLatin1String(name))->setText(*text);
}

} // namespace

int dupCommand(const QStringList &arguments)
{
    const std::optional<DupArguments> parsed = parse(arguments);
    if (!parsed) {
        QTextStream(stderr) << "usage: kestrix-bench dup [--drives LETTERS] [--find MASKS] [--in ROOTS] "
                               "[--skip FRAGMENTS]\n";
        return 2;
    }
    MainWindowHarness harness;
    TfrmMain &window = harness.window();
    harness.runPostStartSteps();
    const TDiskListView *drives = harness.chooseDrives("dup", parsed->drives);
    if (!drives)
        return 2;
    setField(window, "edtFileMask", parsed->find);
    setField(window, "edtRootDir", parsed->in);
    setField(window, "edtSkipFolder", parsed->skip);

    QElapsedTimer timer;
    timer.start();
    window.duplicates().searchOrStop();
    const qint64 elapsedMs = timer.elapsed();

    const auto *list = window.findChild<TFileListView *>(QStringLiteral("FileListView1"));
    MainWindowHarness::printFoundFiles(*list);
    const kx::duplicates::DuplicateComparer &comparer = window.duplicates().duplicateSearch()->comparer();
    QTextStream(stderr) << "dup: " << list->count() << " entries, " << comparer.DupFoundCount()
                        << " duplicates, " << comparer.ComparedBytes() << " bytes compared on drives "
                        << drives->GetSelectedDrives() << " in " << elapsedMs << " ms (search alone)\n";
    return 0;
}

} // namespace kx::bench
