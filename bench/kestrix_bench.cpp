/*
 * Runs one named benchmark command. It forces the offscreen Qt platform unless one is already set,
 * builds the QApplication, and looks the first argument up in a table of command functions. It
 * then hands the remaining arguments to that function and returns its result as the exit code.
 */
#include "BenchCommand.h"

#include <QApplication>
#include <QMap>
#include <QTextStream>

using namespace kx::bench;

int main(int argc, char *argv[])
{
    // Headless always: the harness creates real windows but never shows them.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QMap<QString, BenchCommand> commands = {
        {"hive", hiveCommand},
        {"walk", walkCommand},
        {"screenshot", screenshotCommand},
        {"filelist", fileListCommand},
        {"junk", junkCommand},
        {"dup", dupCommand},
        {"reg", regCommand},
        {"reg-restore", regRestoreCommand},
        {"properties", propertiesCommand},
        {"sysinfo", sysinfoCommand},
        {"error-report", errorReportCommand},
        {"dialogshot", dialogShotCommand},
    };
    // mid(1) drops the program name.
    const QStringList arguments = app.arguments().mid(1);
    // A missing or unknown command prints the usage and exits with 2. The names are listed in QMap
    // key order, which is sorted.
    if (arguments.isEmpty() || !commands.contains(arguments.first())) {
        QTextStream(stderr) << "usage: kestrix-bench COMMAND ARGUMENTS...\ncommands: "
                            << commands.keys().join(' ') << '\n';
        return 2;
    }
    return commands.value(arguments.first())(arguments.mid(1));
}
