#pragma once
// The Tmp mode of the main window: Scan and Stop of the junk-file search over the
// selected drives and the folder mask, the report header, the scan's looks (Scan
// button, indicator, tray) and the counters it shows.

#include "MainState.h"

#include "ModeController.h"

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class TDiskListView;
class TFileListView;

namespace kx::settings {
class FilterState;
struct Options;
}
namespace kx::scan {
struct JunkSearchRules;
}

namespace kx::app {

class CounterLabels;
class MainCommands;

class TmpController : public ModeController
{
    Q_OBJECT
public:
    struct Widgets
    {
        QToolButton *btnFind = nullptr;
        QAction *Scan1 = nullptr; // the tray menu's Scan, captioned as btnFind
        QLineEdit *edtDirectory = nullptr;
        QPlainTextEdit *Memo1 = nullptr; // the report
        TDiskListView *DiskListView1 = nullptr;
        TFileListView *FileListView1 = nullptr;
        CounterLabels *counters = nullptr;
    };

    TmpController(const Widgets &widgets, MainState &state, settings::Options &options,
                  settings::FilterState &filters, MainCommands &commands, QObject *parent = nullptr);

    // Starts a junk-file scan, or asks the running one to stop.
    void scanOrStop();
    // The mode switch: entering the Tmp mode empties the list and the counters.
    void enter() override;
    // Command state and looks of a scan: its start, its end with or without files.
    void enterScanningState();
    void leaveScanningState(bool filesListed);
    // An emptied folder mask box gets "\" back at once.
    void folderMaskChanged(const QString &text);

private:
    void runJunkSearch();
    void showScanLooks(bool scanning);
    void writeReportHeader();
    scan::JunkSearchRules junkSearchRules() const;

    Widgets m_widgets;
    MainState &m_state;
    settings::Options &m_options;
    settings::FilterState &m_filters;
    MainCommands &m_commands;
};

} // namespace kx::app
