// reg [--deep] [--clean-all]
//
// Runs the real Start of the main window's Reg mode, headless, on the registry of the
// environment (the Wine prefix of WINEPREFIX, else the program's own) with the settings
// of the environment. Prints the registry list as JSON lines, one object per entry in
// list order: {"key": caption, "time": ..., "name": ..., "data": ...}, with --deep (the
// deep scan, whatever the settings say) also "missing": the path that is missing; written as
// Python's json.dumps(..., ensure_ascii=False) writes them, so that the output of
// reg_reference.py compares byte for byte. With --clean-all it then selects every
// entry, presses Clean, answers the backup folder question with Yes, prints the
// entries that are left and closes the window as the program's exit does, so that the
// settings (the backup folder the Clean fell back to among them) are written back.
// Message boxes are answered by script (their default button); the time of the scan
// alone goes to stderr.

#include "BenchCommand.h"
#include "JsonText.h"

#include "FileReportView.h"
#include "MainWindowHarness.h"
#include "Options.h"
#include "ScriptedAnswerer.h"
#include "SettingsStore.h"
#include "TfrmMain.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QToolButton>

#include <algorithm>

namespace kx::bench {

namespace {

void printEntries(const QAbstractItemModel &model, QFile &out)
{
    const char *fields[] = {"key", "time", "name", "data", "missing"};
    const int columns = std::min(model.columnCount(), 5);
    for (int row = 0; row < model.rowCount(); ++row) {
        QString line = QStringLiteral("{");
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                line += QLatin1String(", ");
            line += u'"' + QLatin1String(fields[column]) + QLatin1String("\": ");
            appendJsonString(line, model.index(row, column).data().toString());
        }
        line += QLatin1String("}\n");
        out.write(line.toUtf8());
    }
    out.flush();
}

QToolButton *button(TfrmMain &window, const char *name)
{
    return window.findChild<QToolButton *>(QLatin1String(name));
}

} // namespace

int regCommand(const QStringList &arguments)
{
    const bool cleanAll = arguments.contains(QStringLiteral("--clean-all"));
    const bool deep = arguments.contains(QStringLiteral("--deep"));
    if (arguments.size() != int(cleanAll) + int(deep)) {
        QTextStream(stderr) << "usage: kestrix-bench reg [--deep] [--clean-all]\n";
        return 2;
    }
    kx::platform::ScriptedAnswerer answers;
    MainWindowHarness harness;
    TfrmMain &window = harness.window();
    // --deep is for this run: the settings the window writes at its close keep theirs.
    bool &deepOption = window.settings().options().DeepScan;
    const bool savedDeep = std::exchange(deepOption, deepOption || deep);
    window.switchMode(kx::app::ScanMode::Reg);
    auto *list = window.findChild<kx::scan::FileReportView *>(QStringLiteral("RegList"));

    QElapsedTimer timer;
    timer.start();
    button(window, "RxSpeedButton5")->click();
    const qint64 elapsedMs = timer.elapsed();

    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 1;
    printEntries(*list->model(), out);
    QTextStream(stderr) << "reg: " << list->model()->rowCount() << " entries in " << elapsedMs
                        << " ms (scan alone)\n";
    if (!cleanAll)
        return 0;

    list->selectAll();
    answers.queueButton(kx::platform::DialogButton::Yes);
    button(window, "RxSpeedButton7")->click();
    printEntries(*list->model(), out);
    for (const kx::platform::MessageRequest &message : answers.messages())
        QTextStream(stderr) << "reg: message: " << message.text << '\n';
    QTextStream(stderr) << "reg: " << list->model()->rowCount() << " entries left after Clean\n";
    deepOption = savedDeep;
    window.close();
    return 0;
}

} // namespace kx::bench
