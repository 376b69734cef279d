/*
 * Search callbacks only record the latest folder and counts and set dirty flags. When the throttle
 * says it is due, processEvents calls show(), which writes only what changed to the window, then
 * lets the throttle handle pending events. show() can also be called directly to put the final
 * state on screen.
 */
#include "JunkScanStatus.h"

#include "CounterLabels.h"
#include "UiTextTable.h"

using kx::settings::UiTextKey;
using kx::settings::uiText;

namespace kx::app {

JunkScanStatus::JunkScanStatus(CounterLabels &counters, StatusSetter setStatus, const bool &stopRequested)
    : m_counters(counters), m_setStatus(std::move(setStatus)), m_stopRequested(stopRequested)
{
}

void JunkScanStatus::folderEntered(const QString &folder, int scannedFolders)
{
    m_folder = folder;
    m_scannedFolders = scannedFolders;
    m_folderChanged = true;
}

void JunkScanStatus::foundFilesChanged(int foundFiles, std::int64_t foundKB)
{
    m_foundFiles = foundFiles;
    m_foundKB = foundKB;
    m_foundChanged = true;
}

void JunkScanStatus::processEvents()
{
    if (!m_events.due())
        return;
    // Texts are updated before events are handled, so a repaint among those events already shows
    // the new values.
    show();
    m_events.handleEvents();
}

void JunkScanStatus::show()
{
    if (m_folderChanged) {
        m_setStatus(0, uiText(UiTextKey::lng_lbl_scan));
        m_setStatus(1, u' ' + m_folder + QStringLiteral(".."));
        m_counters.showScannedFolders(m_scannedFolders);
        m_folderChanged = false;
    }
    if (m_foundChanged) {
        m_counters.showFound(m_foundFiles, m_foundKB, uiText(UiTextKey::lng_lbl_files));
        m_foundChanged = false;
    }
}

} // namespace kx::app
