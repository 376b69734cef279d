#pragma once
// Which matching files the junk-file search passes over: files carrying any of the
// ignored attribute bits, empty files when asked, and the full DOS names of the
// command line's ignore list.

#include "SortedStringList.h"

#include <QtGlobal>

namespace kx::scan {

struct JunkSearchRules
{
    // FileAttribute bits: read-only, hidden and system as the ignore options say.
    quint32 IgnoreAttributeMask = 0;
    bool IgnoreZeroLengthFiles = false;
    // Full DOS names never to list (case-insensitive); null for none. Not owned.
    const SortedStringList *IgnoreFileList = nullptr;

    static quint32 attributeMask(bool ignoreReadOnly, bool ignoreHidden, bool ignoreSystem);
};

} // namespace kx::scan
