#pragma once
// The figures of the last search that the counters s_lbl_size, s_lbl_found and
// s_lbl_scdirs show; CounterLabels puts them on the labels.

#include <cstdint>

namespace kx::app {

struct FoundCounters
{
    // The listed files' size in KB; 0 while the counter shows no KB total (the
    // duplicate finder shows bytes).
    std::int64_t foundKB = 0;
    int foundFiles = 0;
    std::int64_t scannedFolders = 0;
};

} // namespace kx::app
