// kestrix-bench-dialogs properties PATH | sysinfo: the dialogs' commands of kestrix-bench,
// for as long as the main window's library holds windows of the same names.

#include "BenchCommand.h"

#include <QApplication>
#include <QMap>
#include <QTextStream>

using namespace kx::bench;

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QMap<QString, BenchCommand> commands = {
        {"properties", propertiesCommand},
        {"sysinfo", sysinfoCommand},
    };
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty() || !commands.contains(arguments.first())) {
        QTextStream(stderr) << "usage: kestrix-bench-dialogs properties PATH | sysinfo\n";
        return 2;
    }
    return commands.value(arguments.first())(arguments.mid(1));
}
