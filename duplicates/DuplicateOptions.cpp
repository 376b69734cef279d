/*
 * Builds a DuplicateOptions by copying seven flags from the settings, so a search works on the
 * values held when from is called, not on later changes.
 */
#include "DuplicateOptions.h"

#include "Options.h"

namespace kx::duplicates {

DuplicateOptions DuplicateOptions::from(const kx::settings::Options &options)
{
    // All seven fields are assigned below, so the struct's defaults only matter where
    // DuplicateOptions is built without from.
    DuplicateOptions result;
    result.requireSameSize = options.ADV_ReqSameSize;
    result.sameDateTime = options.REQ_SameDateTime;
    result.sameName = options.REQ_SameName;
    result.skipZero = options.REQ_SkipZero;
    result.skipSysBackup = options.ADV_SkipSysBackup;
    result.skipDesktopIni = options.ADV_SkipDesktopINI;
    result.floppyAsMaster = options.ADV_FloppyAsMaster;
    return result;
}

} // namespace kx::duplicates
