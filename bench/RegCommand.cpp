// reg [--clean-all]
//
// Runs the real Start of the main window's Reg mode, headless, on the registry of the
// environment (the Wine prefix of WINEPREFIX, else the program's own) with the settings
// of the environment. Prints the registry list as JSON lines, one object per entry in
// list order: {"key": caption, "time": ..., "name": ..., "data": ...}, written as
// Python's json.dumps(..., ensure_ascii=False) writes them, so that the output of
// reg_reference.py compares byte for byte. With --clean-all it then selects every
// entry, presses Clean, answers the backup folder question with Yes, prints the
// entries that are left and closes the window as the program's exit does, so that the
// settings (the backup folder the Clean fell back to among them) are written back.
// Message boxes are answered by script (their default button); the time of the scan
// alone goes to stderr.

#include "BenchCommand.h"

#include "FileReportView.h"
#include "MainWindowHarness.h"
#include "ScriptedAnswerer.h"
#include "TfrmMain.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <QToolButton>

namespace kx::bench {

namespace {

void appendJsonString(QString &out, const QString &text)
{
    out += u'"';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t code = c.unicode();
        switch (code) {
        case u'"': out += QLatin1String("\\\""); break;
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        case u'\b': out += QLatin1String("\\b"); break;
        case u'\f': out += QLatin1String("\\f"); break;
        default:
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                out += c;
                out += text[++i];
            } else if (code < 0x20 || c.isSurrogate()) {
                // Control characters, and halves of a pair standing alone (UTF-8
                // cannot hold them).
                out += QStringLiteral("\\u%1").arg(unsigned(code), 4, 16, QLatin1Char('0'));
            } else {
                out += c;
            }
        }
    }
    out += u'"';
}

void printEntries(const QAbstractItemModel &model, QFile &out)
{
    const char *fields[] = {"key", "time", "name", "data"};
    for (int row = 0; row < model.rowCount(); ++row) {
        QString line = QStringLiteral("{");
        for (int column = 0; column < 4; ++column) {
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
    const bool cleanAll = arguments == QStringList{QStringLiteral("--clean-all")};
    if (!arguments.isEmpty() && !cleanAll) {
        QTextStream(stderr) << "usage: kestrix-bench reg [--clean-all]\n";
        return 2;
    }
    kx::platform::ScriptedAnswerer answers;
    MainWindowHarness harness;
    TfrmMain &window = harness.window();
    window.RxSpeedButton4Click();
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
    window.close();
    return 0;
}

} // namespace kx::bench
