// Program entry: the splash first, then every window hidden and once (main window
// first), then the message loop until the main window has closed.

#include "CommandLine.h"
#include "HostNames.h"
#include "KestrixApplication.h"
#include "ProgramWindows.h"
#include "QtDialogPresenter.h"
#include "SettingsStore.h"
#include "Shells/TfrmSplash.h"
#include "TfrmMain.h"

#include <QApplication>

namespace {

// The arguments after the program's name, decoded losslessly.
QStringList commandLineArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(kx::platform::decodeHostName(QByteArray(argv[i])));
    return arguments;
}

// An "-autodel" run whose deletion left files behind.
constexpr int FilesLeftExitCode = 2;

} // namespace

int main(int argc, char *argv[])
{
    // QApplication takes its own options (-reverse, -style, ...) out of argv: the
    // program's arguments are read before, so the first one stays the folder mask.
    const kx::app::CommandLine commandLine(commandLineArguments(argc, argv));
    kx::app::KestrixApplication app(argc, argv);
    // Released by the main window at the end of its creation.
    auto *splash = new TfrmSplash;
    splash->showAndPaint();

    QApplication::setApplicationName(QStringLiteral("Kestrix 99"));
    kx::platform::installQtDialogPresenter();
    kx::settings::SettingsStore settings;
    const kx::app::ProgramWindows windows(settings, commandLine, splash);
    windows.mainWindow().show();
    const int exitCode = app.exec();
    const kx::app::MainState &state = windows.mainWindow().state();
    if (exitCode == 0 && state.AutoDelete && state.DeletionLeftFiles)
        return FilesLeftExitCode;
    return exitCode;
}
