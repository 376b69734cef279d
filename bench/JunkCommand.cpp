// junk [--drives LETTERS] [--mask FOLDERMASK] [--filter normal|extra|1..5] [--print FILE]
//
// Runs the real Scan of the main window, headless: the drive list filled as at start
// (with the drives of LETTERS selected instead of the pre-selected ones, when given),
// the folder mask and the filter set as a user would set them, every other option from
// the settings of the environment. Prints the found-files list in the entry format of
// README.md, in the list's order. The time of the scan alone goes to stderr.
//
// With --print, the real print command runs after the scan with its dialogs answered:
// FILE ending in .pdf is printed to through QPrinter, FILE ending in .klg is written by
// the print-to-file path. A message the command shows goes to stderr and exits 1.

#include "BenchCommand.h"

#include "FilterState.h"
#include "ScriptedAnswerer.h"
#include "MainWindowHarness.h"
#include "TDiskListView.h"
#include "TFileListView.h"
#include "TfrmMain.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QFile>
#include <QLineEdit>
#include <QTextStream>

#include <optional>

namespace kx::bench {

namespace {

struct JunkArguments
{
    std::optional<QString> drives;
    std::optional<QString> folderMask;
    settings::Filter filter = settings::Filter::Normal;
    std::optional<QString> printFile;
};

std::optional<settings::Filter> filterFromArgument(const QString &value)
{
    if (value.compare(QLatin1String("normal"), Qt::CaseInsensitive) == 0)
        return settings::Filter::Normal;
    if (value.compare(QLatin1String("extra"), Qt::CaseInsensitive) == 0)
        return settings::Filter::Extra;
    bool ok = false;
    const int number = value.toInt(&ok);
    if (ok && number >= 1 && number <= settings::UserFilterCount)
        return settings::userFilter(number - 1);
    return std::nullopt;
}

std::optional<JunkArguments> parse(const QStringList &arguments)
{
    JunkArguments parsed;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &name = arguments[i];
        if (i + 1 >= arguments.size())
            return std::nullopt;
        const QString &value = arguments[++i];
        if (name == QLatin1String("--drives")) {
            parsed.drives = value.toUpper();
        } else if (name == QLatin1String("--mask")) {
            parsed.folderMask = value;
        } else if (name == QLatin1String("--filter")) {
            const std::optional<settings::Filter> filter = filterFromArgument(value);
            if (!filter)
                return std::nullopt;
            parsed.filter = *filter;
        } else if (name == QLatin1String("--print")) {
            parsed.printFile = QFileInfo(value).absoluteFilePath();
        } else {
            return std::nullopt;
        }
    }
    return parsed;
}

// Print of the main window with its dialogs answered; true when it showed no message.
bool printFoundFiles(TfrmMain &window, const QString &fileName)
{
    platform::ScriptedAnswerer answers;
    answers.queueDialog([&fileName](const platform::DialogRequest &request) {
        qobject_cast<QPrintDialog *>(request.dialog)->printer()->setOutputFileName(fileName);
        return platform::DialogAnswer{true, fileName};
    });
    if (fileName.endsWith(QLatin1String(".klg"), Qt::CaseInsensitive))
        answers.queueDialog(platform::DialogAnswer{true, fileName});
    QAction *print = window.findChild<QAction *>(QStringLiteral("Printfoundfiles1"));
    if (!print->isEnabled()) {
        QTextStream(stderr) << "junk: Print is disabled (no files found)\n";
        return false;
    }
    print->trigger();
    for (const platform::MessageRequest &message : answers.messages())
        QTextStream(stderr) << "junk: " << message.title << ": " << message.text << '\n';
    return answers.messages().isEmpty();
}

} // namespace

int junkCommand(const QStringList &arguments)
{
    const std::optional<JunkArguments> parsed = parse(arguments);
    if (!parsed) {
        QTextStream(stderr) << "usage: kestrix-bench junk [--drives LETTERS] [--mask FOLDERMASK] "
                               "[--filter normal|extra|1..5] [--print FILE.pdf|FILE.klg]\n";
        return 2;
    }
    MainWindowHarness harness;
    TfrmMain &window = harness.window();
    harness.runPostStartSteps();
    const TDiskListView *drives = harness.chooseDrives("junk", parsed->drives);
    if (!drives)
        return 2;
    if (parsed->folderMask)
        window.findChild<QLineEdit *>(QStringLiteral("edtDirectory"))->setText(*parsed->folderMask);
    if (!window.filters().choose(parsed->filter)) {
        QTextStream(stderr) << "junk: the filter could not be chosen\n";
        return 2;
    }

    QElapsedTimer timer;
    timer.start();
    window.scanOrStopJunkSearch();
    const qint64 elapsedMs = timer.elapsed();

    const auto *list = window.findChild<TFileListView *>(QStringLiteral("FileListView1"));
    MainWindowHarness::printFoundFiles(*list);
    QTextStream(stderr) << "junk: " << list->count() << " files on drives " << drives->GetSelectedDrives()
                        << " in " << elapsedMs << " ms (scan alone)\n";
    if (parsed->printFile && !printFoundFiles(window, *parsed->printFile))
        return 1;
    return 0;
}

} // namespace kx::bench
