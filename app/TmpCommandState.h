#pragma once
// Which commands of the Tmp mode are available while a junk-file scan runs and after it
// ended, and what the Scan button, the scan indicator and the status bar show then.
// (After start-up the window's creation disables the same commands as a scan does.)

namespace kx::app {

enum class TmpPhase {
    Scanning,
    EndedWithFiles,
    EndedWithoutFiles,
};

struct TmpCommandState
{
    bool scanButtonStops = false;     // Scan shows the stop glyph and the stop texts
    bool selectAllEnabled = false;    // btnSelectAll, mnu_SelectAll
    bool deleteEnabled = false;       // btnDelete, mnu_Delete (a selection enables them later)
    bool propertiesEnabled = false;   // mnu_Prop (a selection of one enables it later)
    bool printEnabled = false;        // Printfoundfiles1
    bool driveListEnabled = true;     // DiskListView1
    bool modeButtonsEnabled = true;   // Tmp, Dup, Reg: no mode switch under a running scan
    int animationKind = 1;            // scan indicator: 1 idle, 2 searching
    bool trayAnimated = false;
    bool showsNoFilesNote = false;    // status panel 1 reads lng_lbl_nofiles

    static TmpCommandState forPhase(TmpPhase phase);
};

} // namespace kx::app
