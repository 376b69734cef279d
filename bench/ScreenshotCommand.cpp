// screenshot FILE [tmp|dup|reg]: the main window, as the program starts it, in one of
// its modes, saved as a PNG picture.

#include "BenchCommand.h"
#include "MainWindowHarness.h"
#include "TfrmMain.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QToolButton>

namespace kx::bench {

int screenshotCommand(const QStringList &arguments)
{
    static const QStringList modes = {QStringLiteral("tmp"), QStringLiteral("dup"), QStringLiteral("reg")};
    const QString mode = arguments.value(1, QStringLiteral("tmp"));
    if (arguments.isEmpty() || !modes.contains(mode)) {
        QTextStream(stderr) << "usage: kestrix-bench screenshot FILE [tmp|dup|reg]\n";
        return 2;
    }
    MainWindowHarness harness;
    TfrmMain &window = harness.window();
    harness.runPostStartSteps();
    if (mode == QLatin1String("dup"))
        window.switchMode(kx::app::ScanMode::Dup);
    else if (mode == QLatin1String("reg"))
        window.switchMode(kx::app::ScanMode::Reg);
    window.show();
    QCoreApplication::processEvents();
    if (!window.grab().save(arguments.first(), "PNG")) {
        QTextStream(stderr) << "cannot write " << arguments.first() << '\n';
        return 1;
    }
    return 0;
}

} // namespace kx::bench
