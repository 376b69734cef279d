#pragma once
// The figures of the status bar's selection summary: how many entries are selected and
// how many bytes they hold, and the text "N Kb in M " + the word for selected files,
// where N is the byte sum in kilobytes rounded up ((sum + 1023) div 1024).

#include <QString>

#include <cstdint>

namespace kx::scan {

struct SelectionSummary
{
    std::int64_t bytes = 0;
    int count = 0;

    std::int64_t kilobytes() const;
    // "2 Kb in 2 " + selectedFilesText (the lng_lbl_selectedfiles text).
    QString text(const QString &selectedFilesText) const;
};

} // namespace kx::scan
