/*
 * Builds a phase's command state by starting from the struct's defaults and overriding only the
 * fields that phase changes; EndedWithoutFiles differs from the defaults only in the no-files
 * note.
 */
#include "TmpCommandState.h"

namespace kx::app {

TmpCommandState TmpCommandState::forPhase(TmpPhase phase)
{
    TmpCommandState state;
    switch (phase) {
    case TmpPhase::Scanning:
        state.scanButtonStops = true;
        state.driveListEnabled = false;
        state.modeButtonsEnabled = false;
        state.animationKind = 2;
        state.trayAnimated = true;
        break;
    case TmpPhase::EndedWithFiles:
        state.selectAllEnabled = true;
        state.printEnabled = true;
        break;
    case TmpPhase::EndedWithoutFiles:
        state.showsNoFilesNote = true;
        break;
    }
    return state;
}

} // namespace kx::app
