#pragma once
// The duplicate finder's options as one search reads them at its start.

namespace kx::settings {
struct Options;
}

namespace kx::duplicates {

struct DuplicateOptions
{
    bool requireSameSize = true;  // ADV.ReqSameSize: size mode (on) or name mode (off)
    bool sameDateTime = false;    // REQ.SameDateTime: the run key is the time stamp
    bool sameName = false;        // REQ.SameName: members must have the head's name
    bool skipZero = false;        // REQ.SkipZero: empty files are no candidates
    bool skipSysBackup = false;   // ADV.SkipSysBackup
    bool skipDesktopIni = false;  // ADV.SkipDesktopINI
    bool floppyAsMaster = false;  // ADV.FloppyAsMaster

    static DuplicateOptions from(const kx::settings::Options &options);
};

} // namespace kx::duplicates
