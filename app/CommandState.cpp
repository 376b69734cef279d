#include "CommandState.h"

namespace kx::app {

// While a junk scan or a duplicate search fills the list, nothing may act on it:
// deleting then would act on a list that is still growing. The Options dialog is modal:
// opened during a duplicate search it would hold the search until it closes. While the
// registry cleaner works, the mode and the options stay as they are: leaving the mode
// would take the registry from under it. Disk information is about one drive: it is
// offered whenever exactly one is selected, the pre-selection at start included.
CommandState CommandState::of(const CommandFacts &facts)
{
    const bool listFilling = facts.phase == Phase::Scanning || facts.phase == Phase::Searching;
    const bool registryBusy = facts.phase == Phase::Cleaning;
    CommandState state;
    state.scan = facts.mode != ScanMode::Dup && !facts.optionsOpen;
    state.duplicateScan = facts.mode == ScanMode::Dup;
    state.selectAll = facts.selectAllOffered && !listFilling;
    state.deleteFiles = facts.selectedFiles > 0 && !listFilling;
    state.properties = facts.selectedFiles == 1 && !listFilling;
    state.print = facts.printOffered && !listFilling;
    state.modeButtons = !listFilling && !registryBusy;
    state.driveList = !listFilling;
    state.diskInformation = facts.selectedDrives == 1;
    state.registryStart = !registryBusy;
    state.registryStop = registryBusy;
    state.registryClean = facts.phase == Phase::Idle && facts.registryEntries > 0;
    state.registryRestore = facts.mode == ScanMode::Reg && facts.phase == Phase::Idle;
    state.options = !registryBusy && facts.phase != Phase::Searching;
    state.showScan = facts.mode == ScanMode::Tmp;
    state.showDuplicateScan = facts.mode == ScanMode::Dup;
    state.showFileCommands = facts.mode != ScanMode::Reg || facts.junkScanSinceModeEntered;
    state.showRegistryCommands = facts.mode == ScanMode::Reg;
    return state;
}

} // namespace kx::app
