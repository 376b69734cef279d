#pragma once
// Creates the real main window on the offscreen platform, with the settings of the
// environment ($XDG_CONFIG_HOME/kestrix99/user.reg) and drives of the environment
// (WINEPREFIX or the mounts), for the sub-commands that drive a scan headless. The
// window is never shown; its post-start steps run only when asked. Print's status window
// is made with it, so that the real print command runs.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QIODevice;
class TDiskListView;
class TFileListView;
class TfrmMain;
class TfrmPrintStatus;

namespace kx::settings {
class SettingsStore;
}

namespace kx::bench {

class MainWindowHarness
{
public:
    // arguments: the program's command line without the program name.
    explicit MainWindowHarness(const QStringList &arguments = {});
    ~MainWindowHarness();

    TfrmMain &window() { return *m_window; }

    // Runs the post-start steps at once (help file, drive list, command-line scan)
    // instead of 100 ms after the message loop starts.
    void runPostStartSteps();

    // One output line of an entry: the texts of its columns, then its exact host path,
    // tab-separated (see bench/README.md for the escapes).
    static QByteArray entryLine(const QStringList &columns, const QString &hostPath);
    static void writeEntry(QIODevice &out, const QStringList &columns, const QString &hostPath);
    // Prints every entry of the found-files list to stdout, in list order.
    static void printFoundFiles(const TFileListView &list);

    // The window's drive list with exactly the rows of letters ("CD") selected, or
    // with the pre-selected rows when no letters are given; nullptr, after a message
    // on stderr that names command, when a letter has no row.
    TDiskListView *chooseDrives(const char *command, const std::optional<QString> &letters);

private:
    static bool selectDrives(TDiskListView &list, const QString &letters);

    std::unique_ptr<settings::SettingsStore> m_settings;
    std::unique_ptr<TfrmMain> m_window;
    // Print's status window, as the program makes it after the main window.
    std::unique_ptr<TfrmPrintStatus> m_printStatus;
};

} // namespace kx::bench
