// Program entry: the splash first, then every window hidden and once (main window
// first), then the message loop until the main window has closed.

#include "CommandLine.h"
#include "HostNames.h"
#include "KestrixApplication.h"
#include "ProgramWindows.h"
#include "QtDialogPresenter.h"
#include "SettingsStore.h"
#include "TfrmMain.h"
#include "TfrmSplash.h"

#include <QApplication>
#include <QIcon>

#include <algorithm>
#include <cstdio>

namespace {

// The arguments after the program's name, decoded losslessly.
QStringList commandLineArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(kx::platform::decodeHostName(QByteArray(argv[i])));
    return arguments;
}

// The splash holds the screen only where somebody watches it: not on the offscreen or
// minimal platforms of tests and the harness, nor in an unattended "-autodel" run.
bool splashIsWatched(const kx::app::CommandLine &commandLine)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
    const auto &options = commandLine.options();
    return std::none_of(options.begin(), options.end(), [](const kx::app::CommandLineOption &option) {
        return option.kind == kx::app::CommandLineOption::Kind::AutoDelete;
    });
}

// An "-autodel" run whose deletion left files behind.
constexpr int FilesLeftExitCode = 2;
// No window system to start on.
constexpr int NoDisplayExitCode = 1;

// The name of the desktop entry and of the icons; docks match the windows to the entry
// by it (the window class on X11, the application id on Wayland).
const QString DesktopId = QStringLiteral("org.norvale.kestrix99");

// True means Qt has a window system to start on; without one it would abort.
bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Answers "--help" and "--version" on standard output; true means the program ends here.
bool answeredRequest(const kx::app::CommandLine &commandLine)
{
    using Request = kx::app::CommandLine::Request;
    switch (commandLine.request()) {
    case Request::Usage:
        std::fputs(kx::app::CommandLine::usage().toLocal8Bit().constData(), stdout);
        return true;
    case Request::Version:
        std::fputs(kx::app::CommandLine::version().toLocal8Bit().constData(), stdout);
        return true;
    case Request::Run:
        break;
    }
    return false;
}

// Our icon from the installed icon theme, else the copies built into the program.
QIcon programIcon()
{
    QIcon builtIn;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        builtIn.addFile(QStringLiteral(":/icons/kestrix99-%1.png").arg(size), QSize(size, size));
    return QIcon::fromTheme(DesktopId, builtIn);
}

// Set before the first window, which fixes the window class.
void setDesktopIdentity()
{
    QApplication::setApplicationName(QStringLiteral("Kestrix 99"));
    QGuiApplication::setDesktopFileName(DesktopId);
    QApplication::setWindowIcon(programIcon());
}

} // namespace

int main(int argc, char *argv[])
{
    const kx::app::CommandLine commandLine(commandLineArguments(argc, argv));
    if (answeredRequest(commandLine))
        return 0;
    if (!hasDisplay()) {
        std::fputs("no display: set DISPLAY or use QT_QPA_PLATFORM=offscreen\n", stderr);
        return NoDisplayExitCode;
    }
    // Qt's own options (-platform, -style, ...) would take arguments away from the
    // program's command line, whose first argument is always the folder mask: Qt sees
    // the program's name only and is set up through its environment variables.
    int qtArgc = std::min(argc, 1);
    kx::app::KestrixApplication app(qtArgc, argv);
    setDesktopIdentity();
    // Released by the main window at the end of its creation.
    auto *splash = new TfrmSplash;
    if (splashIsWatched(commandLine))
        splash->setHoldMs(TfrmSplash::StartupHoldMs);
    splash->showAndPaint();

    kx::platform::installQtDialogPresenter();
    kx::settings::SettingsStore settings;
    kx::app::ProgramWindows windows(settings, commandLine, splash);
    windows.endProgramWithMainWindow();
    windows.mainWindow().show();
    const int exitCode = app.exec();
    const kx::app::MainState &state = windows.mainWindow().state();
    if (exitCode == 0 && state.AutoDelete && state.DeletionLeftFiles)
        return FilesLeftExitCode;
    return exitCode;
}
