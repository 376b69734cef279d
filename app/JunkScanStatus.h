#pragma once
// Shows a running junk-file search on the main window: the folder being searched in
// the status bar, the three counters, and the Stop request. Texts are kept as the
// search reports them and put on the window when it handles its messages (the only
// moments it repaints), and once more when the search ends.
//
// The search offers to handle messages once per mask and folder; they are handled as
// the EventThrottle allows.

#include "EventThrottle.h"
#include "JunkSearchHost.h"

#include <QString>

#include <functional>

namespace kx::app {

class CounterLabels;

class JunkScanStatus final : public kx::scan::JunkSearchHost
{
public:
    using StatusSetter = std::function<void(int panel, const QString &text)>;

    JunkScanStatus(CounterLabels &counters, StatusSetter setStatus, const bool &stopRequested);

    void folderEntered(const QString &folder, int scannedFolders) override;
    void foundFilesChanged(int foundFiles, std::int64_t foundKB) override;
    void processEvents() override;
    bool stopRequested() const override { return m_stopRequested; }

    // Puts what the search reported last on the window.
    void show();

private:
    CounterLabels &m_counters;
    StatusSetter m_setStatus;
    const bool &m_stopRequested;
    EventThrottle m_events;
    QString m_folder;
    int m_scannedFolders = 0;
    int m_foundFiles = 0;
    std::int64_t m_foundKB = 0;
    bool m_folderChanged = false;
    bool m_foundChanged = false;
};

} // namespace kx::app
