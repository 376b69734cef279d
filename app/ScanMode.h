#pragma once
// The three modes of the main window, chosen by the grouped mode buttons.

namespace kx::app {

enum class ScanMode {
    Tmp, // junk-file scan (the mode at start)
    Dup, // duplicate finder
    Reg, // registry cleaner
};

} // namespace kx::app
