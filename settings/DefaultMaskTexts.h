#pragma once
// The built-in masks of the Normal and Extra filters, as comma text: the defaults of
// FilesToFind and ExtraFilesToFind, the hints of their Options buttons, and what
// choosing Extra puts back into the Extra list.

namespace kx::settings {

// 19 masks of temporary, backup and left-over files.
inline constexpr char NormalMasksText[] =
    "*.tmp,~*.*,*.~*,*.?~?,*.bak,*.bk?,*.bsc,*.dmp,*.chk,*.ilk,*.pch,*.rws,*.sbr,"
    "backup*.wbk,*.$$$,*.---,*.old,chklist*.*,mscreate.dir";

inline constexpr char ExtraMasksText[] = "*.fts,*.gid,*.ftg";

} // namespace kx::settings
