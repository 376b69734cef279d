#pragma once
// Which commands of the main window are available: one function of the mode, the phase
// of the work running and the found-files selection. The buttons and their menu twins
// follow it together (see CommandStateView).

#include "ScanMode.h"

namespace kx::app {

enum class Phase {
    Idle,
    Scanning,  // the junk-file search fills the list
    Searching, // the duplicate finder collects and compares
    Cleaning,  // the registry cleaner scans or cleans
};

struct CommandFacts
{
    ScanMode mode = ScanMode::Tmp;
    Phase phase = Phase::Idle;
    int selectedFiles = 0;
    // Select All and Print are offered once a junk scan listed files (Select All also
    // on entering the Tmp mode) and withdrawn when the list is emptied by a deletion.
    bool selectAllOffered = false;
    bool printOffered = false;
    // The Options dialog is open: no scan starts meanwhile.
    bool optionsOpen = false;
    // Entries the registry cleaner listed.
    int registryEntries = 0;
    // Rows selected in the drive list.
    int selectedDrives = 0;
    // A junk scan started since the mode was entered (the tray menu's Scan reaches
    // every mode).
    bool junkScanSinceModeEntered = false;
};

struct CommandState
{
    bool scan = false;            // btnFind (the Tmp mode's Scan)
    bool duplicateScan = false;   // btnSearch
    bool selectAll = false;       // btnSelectAll, mnu_SelectAll
    bool deleteFiles = false;     // btnDelete, mnu_Delete
    bool properties = false;      // mnu_Prop
    bool print = false;           // Printfoundfiles1
    bool options = false;         // Options1, Options2: the Options dialog
    bool modeButtons = false;     // Tmp, Dup, Reg: a mode switch would empty the list a scan fills
    bool driveList = false;       // DiskListView1
    bool diskInformation = false; // Diskinformation1 of the drive list's menu
    bool registryStart = false;   // RxSpeedButton5
    bool registryStop = false;    // RxSpeedButton6
    bool registryClean = false;   // RxSpeedButton7
    bool registryRestore = false; // mnu_RegRestore
    // Which command buttons are seen: each mode's own, and Select All and Delete beside
    // the Tmp and Dup modes' Scan, and in the Reg mode once a junk scan ran there.
    bool showScan = false;             // btnFind
    bool showDuplicateScan = false;    // btnSearch
    bool showFileCommands = false;     // btnSelectAll, btnDelete
    bool showRegistryCommands = false; // RxSpeedButton5 .. 7, mnu_RegRestore

    static CommandState of(const CommandFacts &facts);
};

} // namespace kx::app
