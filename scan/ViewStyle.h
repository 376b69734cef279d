#pragma once
// The four looks of the found-files list, chosen from the view-style menu.

namespace kx::scan {

enum class ViewStyle {
    Icon,      // large icons, names below
    SmallIcon, // small icons in rows
    List,      // small icons in columns
    Report,    // one line per entry with all columns (the start view)
};

} // namespace kx::scan
