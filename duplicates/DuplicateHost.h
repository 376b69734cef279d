#pragma once
// What the duplicate finder needs from the window that hosts it: the status bar panels,
// the progress bar, the counters, one message box, the Scan/Stop button's looks, and
// word of its progress (where the window may handle its events, and a Stop arrives).
// The window implements it; tests implement it to record and to press Stop at a chosen
// moment.

#include "DupFields.h"

#include <QString>

#include <cstdint>

namespace kx::duplicates {

class DuplicateHost
{
public:
    virtual ~DuplicateHost() = default;

    virtual void setStatusText(int panel, const QString &text) = 0;
    virtual void repaintStatus() {}
    // The search passed a boundary of its work: a folder walked, a chunk of keys read, a
    // run compared, a block of a long run read. The host decides whether to handle the
    // window's pending events here (a Stop command runs then); the search never does.
    virtual void workProgressed() = 0;

    // The "scanned dirs" counter.
    virtual void showScannedFolders(std::int64_t count) = 0;
    // The size and found counters, as texts ready to show.
    virtual void showCounters(const QString &sizeText, const QString &foundText) = 0;

    virtual void setProgressVisible(bool visible) = 0;
    virtual void setProgressMaximum(int maximum) = 0;
    virtual void setProgressPosition(int position) = 0;

    // The Dup panel's fields after their normalisation, before the walk begins.
    virtual void showFields(const DupFields &fields) { (void)fields; }

    // A message box with an OK button.
    virtual void showMessage(const QString &text) = 0;

    // The Scan button becomes Stop (and the animations run) / returns to Scan.
    virtual void searchStarted() = 0;
    virtual void searchEnded() = 0;

    // The found-files list: columns to fit once duplicates are listed, repaint per group.
    virtual void fitListColumns() {}
    virtual void repaintList() {}
};

} // namespace kx::duplicates
