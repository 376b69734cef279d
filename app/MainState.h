#pragma once
// The state the main window owns for the whole run: the mode, the flags that the scans
// and the quit flow share, and the file lists filled from the command line.
// Everything runs on the user-interface thread, so the flags are plain booleans.

#include "ScanMode.h"
#include "SortedStringList.h"

#include <QSize>

namespace kx::app {

struct MainState
{
    kx::app::ScanMode ScanMode = kx::app::ScanMode::Tmp;

    // Window creation ran to its last step; when still false at the first activation,
    // the window closes itself.
    bool StartupComplete = false;
    // Set by Stop and by every close request; the junk-file search polls it.
    bool StopRequested = false;
    // The command line holds "-autodel".
    bool AutoDelete = false;
    // The last deletion left files behind that it was to delete; an "-autodel" run
    // then ends with a failure code.
    bool DeletionLeftFiles = false;
    // The Reg mode holds its registry access object (exactly while this is true).
    bool RegistryModeActive = false;

    // Full file names from "-ignore=": never listed by the junk-file search.
    // Names that differ only in case are two files: expandFileSpecs keeps both and
    // drops only exact repeats.
    SortedStringList IgnoreFileList{SortedStringList::Duplicates::Accept};
    // Full file names from "-delete=": put into the list at the start of every junk scan.
    SortedStringList DeleteFileList{SortedStringList::Duplicates::Accept};

    // The window's size at the end of start-up: it cannot be dragged smaller.
    QSize MinTrackSize{0, 0};
};

} // namespace kx::app
